// Option 9: the standard section view. The user names the projection file, the device,
// an optional numeric trace control file and the section plot control file; the wells
// of the section (a corridor of the data base, the wells the control file lists, or
// those of a section well list file) are placed along it and drawn as columns of their
// beds between elevation axes, with a legend, and a section well list can be written
// for a later section. F9 pauses the drawing; Q at the pause ends it.
#include <optional>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "qvbore/options.h"
#include "qvbore/plots/section_column.h"
#include "qvbore/plots/section_control.h"
#include "qvbore/plots/section_frame.h"
#include "qvbore/plots/section_geometry.h"
#include "qvbore/plots/section_plot.h"
#include "qvbore/plots/section_well_list.h"
#include "qvbore/projection_file.h"
#include "qvcommon/checked_items.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

std::string trimmed(const std::string& id) { return qvcommon::trimBlanks(id); }

class StandardSection : public SectionPlot {
 public:
  using SectionPlot::SectionPlot;

 private:
  void draw() override {
    if (!start(7)) return;
    variableCount_ = plottedVariableCount(header_);
    loadProjectionFile(state_);
    askDevice();

    if (!readTraceFile() || !readControlFile() || !placeSection()) return;
    if (!setUpDevice(lengthInches_)) return;
    drawLegendAndLeftAxis();
    startColumns();
    if (!drawWells()) return;

    s_.columnX = lengthInches_ + s_.xOffset;
    if (listOpen_) pc_.files.output(kSectionListOutputChannel).line(sectionClosingLine(lengthInches_));
    drawBaseLineAndRightAxis(state_, frame_, s_.columnX);
  }

  // The numeric variables, when the user wants them, and their trace file.
  bool readTraceFile() {
    s_.numericFlag = qvcommon::upperCase(
        qvcommon::inputString(pc_, 0, 0, "DO YOU WANT TO PLOT THE NUMERIC VARIABLES?(y/N): ", "N", true));
    if (s_.numericFlag != "Y") return true;
    std::string name = openControlFile("ENTER PLOT CONTROL FILE FOR NUMERIC TRACE: ");
    return refuseIf(readNumericTraceFile(state_, name, variableCount_));
  }

  bool readControlFile() {
    return readControl(openControlFile("ENTER PLOT CONTROL FILENAME: "), SectionView::Standard);
  }

  // Asks for a control file until one opens on channel 1; there is no way back.
  std::string openControlFile(std::string_view prompt) {
    return openSectionControlFile(state_, [&] { return qvcommon::inputString(pc_, 0, 0, prompt, "", true); });
  }

  // The section's length: from the list for type 3, from the end points otherwise,
  // with the list file to write.
  bool placeSection() {
    if (s_.sectionType == 3) {
      auto refusal = readSectionWellList(pc_, kSectionListInputChannel, control_.listFile, list_);
      for (const auto& line : refusal) session_->say(line);
      if (!refusal.empty()) return false;
      lengthInches_ = list_.sectionLength;
    } else {
      auto start = projectToFeet(state_, control_.start.latitude, control_.start.longitude);
      auto end = start ? projectToFeet(state_, control_.end.latitude, control_.end.longitude) : std::nullopt;
      if (!start || !end) {
        session_->say(std::string("THE ") + (start ? "END" : "START") + " POINT OF THE SECTION CANNOT BE PROJECTED");
        return false;
      }
      line_ = sectionLine(*start, *end);
      if (!(line_.length > 0)) {
        session_->say("THE SECTION HAS NO LENGTH: ITS START AND END POINTS ARE THE SAME");
        return false;
      }
      s_.sectionAzimuth = *sectionAzimuth(line_);
      lengthInches_ = sectionInches(line_.length, s_.horizontalScale);
      openListFile();
    }
    return true;
  }

  void openListFile() {
    std::string answer = qvcommon::upperCase(qvcommon::inputString(
        pc_, 0, 0, "CREATE AN ASCII FILE CONTAINING WELL #, DISTANCE DOWN SECTION?(y/N): ", "N", true));
    if (answer != "Y") return;
    // An empty name writes no list after all.
    for (;;) {
      std::string name = qvcommon::inputString(pc_, 0, 0, "ENTER FILENAME: ", "", true);
      if (name.empty()) return;
      try {
        pc_.files.open(kSectionListOutputChannel, name, platform::FileMode::Output);
        session_->writes(kSectionListOutputChannel, name);
        listOpen_ = true;
        return;
      } catch (const platform::BasicError& e) {
        pc_.screen.line("FILE " + name + " CANNOT BE OPENED: " + e.what());
      }
    }
  }

  // The wells by section type. False when the user stopped the drawing.
  bool drawWells() {
    if (s_.sectionType == 1) return drawCorridor();
    if (s_.sectionType == 2) {
      for (const std::string& id : control_.wellIds) {
        if (!drawListed(id, std::nullopt)) return false;
      }
      return true;
    }
    for (const SectionWellEntry& entry : list_.entries) {
      if (!drawListed(entry.id, entry.distance)) return false;
    }
    return true;
  }

  long wellCount() const { return static_cast<long>(qvcommon::roundHalfEven(header_.wellCount)); }

  bool drawCorridor() {
    for (long r = 1; r <= wellCount(); ++r) {
      biolib::WellRecord well = db_.readWell(static_cast<float>(r + 1));
      if (well.firstBedRecord > 0) {
        if (auto feet = projectWell(well)) {
          SectionPlace place = placeOnSection(line_, *feet);
          if (inCorridor(line_, place, control_.corridorHalfWidth)) {
            if (well.totalDepth == 0)
              session_->say("DEPTH OF ZERO FOR WELL  " + well.wellId);
            else
              drawWell(well, sectionInches(place.along, s_.horizontalScale) + s_.xOffset);
          }
        }
      }
      if (session_->aborted()) return false;
    }
    return true;
  }

  // A well of the control file (types 2) or of the list (type 3, at its distance): the
  // first usable record of the identifier; deleted records and records without data
  // are reported and the search goes on, for a well entered again later.
  bool drawListed(const std::string& id, std::optional<float> listedDistance) {
    bool reported = false;
    for (long r = 1; r <= wellCount(); ++r) {
      biolib::WellRecord well = db_.readWell(static_cast<float>(r + 1));
      bool found = false;
      if (well.wellId == id) {
        if (!biolib::isDeleted(well) && (well.topElevation != 0 || well.totalDepth != 0)) {
          found = true;
          placeListed(well, listedDistance);
        } else if (well.topElevation == 0 && well.totalDepth == 0) {
          session_->say("NO DATA FOR WELL " + id);
          reported = true;
        } else {
          session_->say(id + " - WELL HAS BEEN DELETED");
          session_->say("CONTINUING TO SEARCH FOR POSSIBLE REENTRY");
          reported = true;
        }
      }
      if (session_->aborted()) return false;
      if (found) return true;
    }
    if (!reported) session_->say("WELL NUMBER " + id + " NOT FOUND IN FILE");
    return true;
  }

  void placeListed(biolib::WellRecord& well, std::optional<float> listedDistance) {
    float columnX;
    if (listedDistance) {
      columnX = *listedDistance + s_.xOffset;
    } else {
      auto feet = projectWell(well);
      if (!feet) return;
      columnX = sectionInches(placeOnSection(line_, *feet).along, s_.horizontalScale) + s_.xOffset;
    }
    const borelib::PlotWindow& w = state_.plot.window;
    if (columnX < w.minX || columnX > w.maxX) {
      session_->say("WELL " + trimmed(well.wellId) + " LIES OUTSIDE THE PLOT WINDOW - LEFT OUT");
      return;
    }
    drawWell(well, columnX);
  }

  std::optional<FeetPoint> projectWell(const biolib::WellRecord& well) {
    auto feet = projectToFeet(state_, well.latitude, well.longitude);
    if (!feet) session_->say("WELL " + trimmed(well.wellId) + " CANNOT BE PROJECTED - LEFT OUT");
    return feet;
  }

  void drawWell(biolib::WellRecord& well, float columnX) {
    state_.currentWellId = well.wellId;
    state_.currentLatitude = well.latitude;
    state_.currentLongitude = well.longitude;
    s_.columnX = columnX;
    ColumnOutcome outcome;
    try {
      outcome = drawSectionColumn(state_, db_, well, variableCount_);
    } catch (const biolib::BadBedRun& bad) {
      // A run too long for the arrays, or one past the end of the bed file: the well
      // is told and left out.
      session_->say(bad.message(trimmed(well.wellId)));
      return;
    }
    if (outcome == ColumnOutcome::Level)
      session_->say("WELL " + trimmed(well.wellId) + " HAS NO VERTICAL EXTENT - NO COLUMN IS DRAWN");
    if (listOpen_) writeListLine(well.wellId, columnX - s_.xOffset);
    selectFramePen();
  }

  void writeListLine(const std::string& id, float distance) {
    std::optional<std::string> line = sectionWellLine(id, distance);
    if (line)
      pc_.files.output(kSectionListOutputChannel).line(*line);
    else
      session_->say("WELL " + trimmed(id) + " IS LEFT OUT OF THE LIST FILE: ITS IDENTIFIER CANNOT BE READ BACK");
  }

  int variableCount_ = 0;
  SectionLine line_;
  SectionWellList list_;
  float lengthInches_ = 0;
  bool listOpen_ = false;
};

}  // namespace

void plotStandardSection(SharedState& state, const std::string& dataBaseName) {
  StandardSection(state, dataBaseName).run();
}

}  // namespace qvbore
