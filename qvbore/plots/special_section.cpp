// Option 10: the special section view. The user names the device, the section plot
// control file (whose row 10 names a section well list file), whether the wells are
// drawn and how beds are joined. The frame and axes come first; then each well of the
// list stands as an upright column at its listed distance, and the beds of equal
// identifier in neighbouring wells are joined, by lines (top to top and bottom to
// bottom, in the frame's pen) or by fills (between the two column centres, hatched and
// outlined as the bed's columns are), so that each unit can be followed across the
// section. F9 pauses the drawing; Q at the pause ends it.
#include <optional>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "borelib/clipping.h"
#include "qvbore/options.h"
#include "qvbore/plots/section_column.h"
#include "qvbore/plots/section_connections.h"
#include "qvbore/plots/section_plot.h"
#include "qvbore/plots/section_well_list.h"
#include "qvcommon/checked_items.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

class SpecialSection : public SectionPlot {
 public:
  using SectionPlot::SectionPlot;

 private:
  void draw() override {
    // On the screen the frame, the identifiers and the lines are bright white.
    if (!start(15)) return;
    askDevice();
    if (!readControlFile() || !readList()) return;
    if (!setUpDevice(list_.sectionLength)) return;
    drawLegendAndLeftAxis();
    // The whole frame before the wells: the section's length is known from the list.
    drawBaseLineAndRightAxis(state_, frame_, s_.xOffset + list_.sectionLength);
    startColumns();
    if (connectType_ == "L")
      drawWithLines();
    else
      drawWithFills();
  }

  // The control file with the two questions of this view, asked again with its name.
  bool readControlFile() {
    std::string name = openSectionControlFile(state_, [&] {
      std::string typed = qvcommon::inputString(pc_, 0, 0, "ENTER PLOT CONTROL FILENAME: ", "", true);
      plotWells_ = qvcommon::upperCase(qvcommon::inputString(pc_, 0, 0, "PLOT WELLS?(Y/n): ", "Y", true));
      connectType_ =
          qvcommon::upperCase(qvcommon::inputString(pc_, 0, 0, "ENTER CONNECT TYPE LINE OR FILL?(l/F): ", "F", true));
      return typed;
    });
    return readControl(name, SectionView::Special);
  }

  bool readList() {
    pc_.screen.line("SORTING LIST OF WELL IDS");
    auto refusal = readSectionWellList(pc_, kSectionControlChannel, control_.listFile, list_);
    for (const auto& line : refusal) session_->say(line);
    return refusal.empty();
  }

  // Lines: one pass; F9 is looked at after every well from the second well read on,
  // drawn or not.
  void drawWithLines() {
    LineConnections connections(state_.bedIds);
    bool started = false;
    for (const SectionWellEntry& entry : list_.entries) {
      std::optional<ConnectionWell> well = readWell(entry);
      if (well) drawLines(connections.next(*well));
      if (started && session_->aborted()) return;
      started = started || well.has_value();
    }
  }

  // Fills: a pass over the wells for each entry of the bed identifier table, in table
  // order. The first pass reads the wells and draws their columns, and without a table
  // it is made for the columns alone. F9 is looked at after every well drawn from the
  // second on.
  void drawWithFills() {
    const std::size_t entries = state_.bedIds.entries.size();
    std::vector<ConnectionWell> wells;
    std::optional<FillConnections> firstPass;
    if (entries > 0) firstPass.emplace(state_.bedIds, 0);
    for (const SectionWellEntry& entry : list_.entries) {
      std::optional<ConnectionWell> well = readWell(entry);
      if (!well) continue;
      if (firstPass) drawFill(firstPass->next(*well));
      wells.push_back(std::move(*well));
      if (wells.size() > 1 && session_->aborted()) return;
    }
    for (std::size_t k = 1; k < entries; ++k) {
      FillConnections pass(state_.bedIds, k);
      for (std::size_t w = 0; w < wells.size(); ++w) {
        drawFill(pass.next(wells[w]));
        if (w > 0 && session_->aborted()) return;
      }
    }
  }

  // A well of the list: its record, its beds as elevations hung on the datum, and its
  // column when the wells are drawn. Nothing for a well that is not drawn: not in the
  // data base, deleted, without beds or depth, dropped by the hanging, outside the plot
  // window, or with beds that cannot be read (the last two are told).
  std::optional<ConnectionWell> readWell(const SectionWellEntry& entry) {
    const float columnX = entry.distance + s_.xOffset;
    std::optional<biolib::WellRecord> found = findSectionWell(entry.id);
    if (!found) return std::nullopt;
    biolib::WellRecord& well = *found;
    const std::string name = qvcommon::trimBlanks(well.wellId);
    const borelib::PlotWindow& w = state_.plot.window;
    if (columnX < w.minX || columnX > w.maxX) {
      session_->say("WELL " + name + " LIES OUTSIDE THE PLOT WINDOW - LEFT OUT");
      return std::nullopt;
    }
    const float storedTop = well.topElevation;
    float shift = 0;
    int count = 0;
    auto& beds = state_.bedArrays;
    try {
      // Depths as stored, made elevations: the joins and the columns stand upright.
      count = db_.readBeds(well.firstBedRecord, well.lastBedRecord, beds, false, true, well.plunge, well.topElevation,
                           shift, state_.datum());
    } catch (const biolib::BadBedRun& bad) {
      session_->say(bad.message(name));
      return std::nullopt;
    }
    if (count == 0 || well.totalDepth == 0) return std::nullopt;
    state_.currentWellId = well.wellId;
    state_.currentLatitude = well.latitude;
    state_.currentLongitude = well.longitude;

    ConnectionWell connection;
    connection.columnX = columnX;
    // Worked out in the order the bed elevations were, so that the bottom of a bed that
    // reaches the end of the hole equals it exactly, hung on a datum or not.
    connection.holeEnd = (storedTop - well.totalDepth) + shift;
    connection.beds.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
      connection.beds.push_back({beds.bedIds[i], beds.bedTops[i], beds.bedBottoms[i]});
    if (plotWells_ == "Y") {
      s_.columnX = columnX;
      drawColumnOfBeds(state_, well, beds, count, ColumnStyle{}, 0);
    }
    return connection;
  }

  // The first usable record of the identifier: not deleted, with a top elevation or a
  // total depth; later records are searched for a well entered again.
  std::optional<biolib::WellRecord> findSectionWell(const std::string& id) {
    const long records = static_cast<long>(qvcommon::roundHalfEven(header_.wellCount));
    for (long r = 1; r <= records; ++r) {
      biolib::WellRecord well = db_.readWell(static_cast<float>(r + 1));
      if (well.wellId == id && !biolib::isDeleted(well) && (well.topElevation != 0 || well.totalDepth != 0))
        return well;
    }
    return std::nullopt;
  }

  float yOf(float elevation) const { return (elevation - s_.endElevation) / s_.verticalScale; }

  // The lines of a well's joins, in the frame's pen, solid.
  void drawLines(const std::vector<BedJoin>& joins) {
    if (joins.empty()) return;
    int colour = selectFramePen();
    for (const BedJoin& join : joins) {
      for (auto [from, to] : {std::pair{join.from.top, join.to.top}, std::pair{join.from.bottom, join.to.bottom}}) {
        const float x[] = {join.from.x, join.to.x};
        const float y[] = {yOf(from), yOf(to)};
        borelib::drawClippedPolyline(pc_, state_.plot, x, y, colour);
      }
    }
  }

  // The quadrilateral of a join, from the earlier column's centre down its bed and
  // across to the later one, in the bed's drawing.
  void drawFill(const std::optional<BedJoin>& join) {
    if (!join) return;
    const BedEnd& a = join->from;
    const BedEnd& b = join->to;
    PlotRing ring{{a.x, a.x, b.x, b.x, a.x}, {yOf(a.top), yOf(a.bottom), yOf(b.bottom), yOf(b.top), yOf(a.top)}};
    drawBedRing(state_, ring, state_.bedIds.entries[join->entry]);
    selectFramePen();
  }

  std::string plotWells_;
  std::string connectType_;
  SectionWellList list_;
};

}  // namespace

void plotSpecialSection(SharedState& state, const std::string& dataBaseName) {
  SpecialSection(state, dataBaseName).run();
}

}  // namespace qvbore
