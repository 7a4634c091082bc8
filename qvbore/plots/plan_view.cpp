// Option 11: the plan view. The user names the projection file, the device and a plan
// plot control file; the map of its corners is drawn at its scales with every live
// well of the data base as a symbol and the value the posting option asks for (or, for
// the slice option, a box hatched as the unit at the slice elevation), then corner
// braces and graticule tick marks on request. Each posted value can also go to an
// X,Y,Z file. F9 pauses the drawing; Q at the pause ends it.
#include <cmath>
#include <optional>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "borelib/device.h"
#include "borelib/font_selection.h"
#include "platform/error.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvbore/plots/plan_control.h"
#include "qvbore/plots/plan_frame.h"
#include "qvbore/plots/plan_posting.h"
#include "qvbore/plots/plan_xyz.h"
#include "qvbore/plots/plot_device.h"
#include "qvbore/plots/section_control.h"
#include "qvbore/projection_file.h"
#include "qvcommon/checked_items.h"
#include "qvcommon/console.h"
#include "qvcommon/failure_report.h"

namespace qvbore {
namespace {

constexpr std::string_view kPlanDevicePrompt = "SCREEN,PLOTTER,DISK? (S,p,d,pr): ";
constexpr std::string_view kPlanDevices[] = {"S", "P", "D", "PR"};
// The answer that would plot onto a map already on the plotter's paper.
constexpr std::string_view kRegistrationDevice = "PR";
constexpr qvcommon::ItemKind kOneString[] = {qvcommon::ItemKind::String};
constexpr qvcommon::ItemKind kDelta[] = {qvcommon::ItemKind::Number, qvcommon::ItemKind::Number,
                                         qvcommon::ItemKind::Number};

std::string trimmed(const std::string& id) { return qvcommon::trimBlanks(id); }

class PlanView {
 public:
  PlanView(SharedState& state, const std::string& dataBaseName)
      : state_(state), pc_(state.pc), dataBaseName_(dataBaseName), db_(state.pc.files) {}

  void run() {
    PlotSession session(state_);
    session_ = &session;
    bool closing = true;
    try {
      closing = draw();
    } catch (const platform::BasicError& e) {
      session.say("THE PLOT CANNOT GO ON: " + qvcommon::failureText(e));
    }
    if (closing) session.finish();
  }

 private:
  // False when the option ends without the closing's key: the user has declined the
  // map, or the key after a projection error has been taken.
  bool draw() {
    state_.plot.device.clear();
    state_.plot.screenLineStyle = 0;
    int currentFont = -1;

    if (!openForOption(state_, db_, dataBaseName_, Access::Read, header_)) return true;
    pc_.screen.clear();
    loadProjectionFile(state_);
    askDevice();
    int wantedFont = 0;
    borelib::selectFont(pc_, state_.qvDir, currentFont, wantedFont, state_.font, state_.errorFlag,
                        session_->messageRow());

    std::string name = openSectionControlFile(
        state_, [this] { return qvcommon::inputString(pc_, 0, 0, "ENTER PLOT CONTROL FILENAME: ", "", true); });
    PlanWarning warn = [this](const std::string& line) { session_->say(line); };
    if (!refuseIf(readPlanMap(state_, name, borelib::isScreen(state_.plot.device), control_, warn))) return true;
    switch (makePlanMap(state_, control_, map_)) {
      case MapOutcome::NotProjected: return false;
      case MapOutcome::NoArea:
        session_->say("THE MAP HAS NO WIDTH OR NO HEIGHT: ITS CORNERS PROJECT ONTO A LINE");
        return true;
      case MapOutcome::Ready: break;
    }
    MapSize size = mapSize(map_);
    if (size.tooLarge()) {
      pc_.speaker.beep();
      pc_.speaker.beep();
      for (const auto& line : mapTooLargeLines(size)) session_->say(line);
      return true;
    }
    pc_.screen.line(mapSizeLine(size));
    if (qvcommon::upperCase(askLine("DO YOU WANT TO CONTINUE?(Y/N): ", "Y")) == "N") return false;
    if (!refuseIf(readPlanPosting(state_, name, control_, warn))) return true;
    openXyzFile();

    state_.plot.window = map_.window;
    auto extent = [this](const borelib::PlotSettings& plot) { return planExtent(state_, plot, map_, control_); };
    PlotterRequest request{control_.rotateFlag, control_.penVelocity, control_.penForce};
    if (setUpPlotDevice(state_, *session_, request, extent) != DeviceSetUp::Ready) return true;
    state_.plot.placement.xOffset = map_.xOffset;
    state_.plot.placement.yOffset = map_.yOffset;

    const std::string& device = state_.plot.device;
    state_.plot.screenLineStyle = borelib::selectLineType(pc_, device, 0, state_.lineTypes);
    if (control_.postsWithSymbol()) {
      if (borelib::isPlotter(device) && (control_.postingPen < 1 || control_.postingPen > 8))
        session_->say("WARNING PEN # OUTSIDE 1 THROUGH 8");
      colour_ = borelib::selectPen(pc_, device, control_.postingPen);
    }
    session_->offerPause();
    postWells();
    borelib::selectPen(pc_, device, 0);
    pc_.keyboard.setTrap(platform::Keyboard::Trap::Off);
    drawFrame();
    return true;
  }

  // The device; the plotter with registration onto paper that already carries the
  // map is not built yet, and the user is asked again.
  void askDevice() {
    for (;;) {
      state_.plot.device = askPlotDevice(state_, kPlanDevicePrompt, kPlanDevices);
      if (state_.plot.device != kRegistrationDevice) return;
      pc_.screen.line("PLOTTING ONTO A MAP ALREADY ON THE PLOTTER (PR) IS NOT AVAILABLE YET");
    }
  }

  bool refuseIf(const std::optional<std::string>& refusal) {
    if (!refusal) return true;
    session_->say(*refusal);
    return false;
  }

  // One string typed after the prompt (no question mark); an empty answer is the
  // default. While the drawing is on the screen, the cursor stays on the line.
  std::string askLine(std::string_view prompt, std::string_view defaultAnswer, bool newLine = true) {
    std::string answer = qvcommon::inputItems(pc_, prompt, kOneString, newLine, false).front().text;
    return answer.empty() ? std::string(defaultAnswer) : answer;
  }

  // A question on the plot's message line, the line cleared first.
  std::string askOnMessageLine(std::string_view prompt, std::string_view defaultAnswer) {
    clearMessageLine();
    return qvcommon::upperCase(askLine(prompt, defaultAnswer, false));
  }

  void clearMessageLine() {
    int row = session_->messageRow();
    qvcommon::clearArea(pc_, row, state_.promptFirstColumn, row, state_.promptLastColumn);
  }

  void openXyzFile() {
    if (qvcommon::upperCase(askLine("DO YOU WANT TO CREATE AN ASCII FILE X,Y,Z?(y/N) ", "N")) != "Y") return;
    // An empty name writes no file after all.
    for (;;) {
      std::string name = askLine("ENTER FILENAME: ", "");
      if (name.empty()) return;
      try {
        pc_.files.open(kXyzChannel, name, platform::FileMode::Output);
        session_->writes(kXyzChannel, name);
        break;
      } catch (const platform::BasicError& e) {
        pc_.screen.line("FILE " + name + " CANNOT BE OPENED: " + e.what());
      }
    }
    exporting_ = true;
    xyz_.units = qvcommon::upperCase(askLine("GEODETIC OR CARTESIAN UNITS IN ASCII FILE?(G/c): ", "G"));
    xyz_.destination = askLine("DESTINATION?(1=QVPIN,2=GRIDDING): ", "2");
  }

  long wellCount() const { return static_cast<long>(qvcommon::roundHalfEven(header_.wellCount)); }

  void postWells() {
    outside_ = 0;
    for (long r = 1; r <= wellCount(); ++r) {
      biolib::WellRecord well = db_.readWell(static_cast<float>(r + 1));
      if (!biolib::isDeleted(well)) postWell(well);
      if (session_->aborted()) break;
    }
    if (outside_ > 0)
      session_->say(std::to_string(outside_) + (outside_ == 1 ? " WELL LIES" : " WELLS LIE") +
                    " OUTSIDE THE MAP WINDOW - LEFT OUT");
  }

  void postWell(const biolib::WellRecord& well) {
    state_.currentWellId = well.wellId;
    state_.currentLatitude = well.latitude;
    state_.currentLongitude = well.longitude;
    projlib::GeoPoint geo{well.longitude, well.latitude};
    int err = 0;
    state_.projector.projectPoint(geo, state_.mapPoint, state_.setupCode, state_.projectionCode, projlib::kForward,
                                  state_.projectionParameters, err);
    if (err != 0) {
      session_->say("WELL " + trimmed(well.wellId) + " CANNOT BE PROJECTED - LEFT OUT");
      return;
    }
    WellBeds beds{&state_.bedArrays, 0, well.topElevation, 0};
    try {
      beds.count = db_.readBeds(well.firstBedRecord, well.lastBedRecord, state_.bedArrays, true, true, well.plunge,
                                beds.topElevation, beds.datumShift, state_.datum());
    } catch (const biolib::BadBedRun& bad) {
      // A run too long for the arrays, or one past the end of the bed file.
      session_->say(bad.message(trimmed(well.wellId)));
      return;
    }
    if (beds.count == 0) return;
    wellOutside_ = false;
    Located at{well,
               beds,
               qvcommon::kmToFeet(state_.mapPoint[0]),
               qvcommon::kmToFeet(state_.mapPoint[1]),
               {well.wellId, well.latitude, well.longitude, state_.mapPoint}};
    if (control_.postingOption == kSlice)
      postSlice(at);
    else
      postValues(at);
    if (wellOutside_) ++outside_;
  }

  // A well with its beds read and its location in feet.
  struct Located {
    const biolib::WellRecord& well;
    const WellBeds& beds;
    double xFeet;
    double yFeet;
    XyzWell xyz;
  };

  std::optional<MapPlace> placeAt(const Located& at, float level) {
    MapPlace place =
        projectOffsetPoint(map_, at.xFeet, at.yFeet, at.beds.topElevation, at.well.plunge, at.well.bearing, level);
    if (place.inside) return place;
    wellOutside_ = true;
    return std::nullopt;
  }

  void postValues(const Located& at) {
    int row = 0;
    for (const Posting& posting : wellPostings(control_, at.well, at.beds)) {
      std::optional<MapPlace> place = placeAt(at, posting.level);
      if (!place) continue;
      bool found = drawPosting(state_, control_, borelib::deviceX(state_.plot, place->x),
                               borelib::deviceY(state_.plot, place->y), posting, row++, colour_);
      if (!found && !symbolMissingTold_) {
        session_->say("SYMBOL " + std::to_string(control_.postingSymbol) +
                      " IS NOT IN CONFIG8.SYM: THE WELLS ARE POSTED WITHOUT IT");
        symbolMissingTold_ = true;
      }
      if (exporting_ && posting.exported) pc_.files.output(kXyzChannel).line(xyzLine(xyz_, at.xyz, posting.value));
    }
  }

  void postSlice(const Located& at) {
    std::optional<SliceUnit> unit = sliceUnit(control_, at.well, at.beds, state_.bedIds);
    if (!unit) return;
    if (std::optional<MapPlace> place = placeAt(at, control_.sliceElevation)) {
      drawSliceBox(state_, control_, place->x, place->y, *unit->entry);
      if (exporting_) {
        const auto& values = at.beds.beds->bedValues[static_cast<std::size_t>(unit->bed)];
        if (auto line = sliceXyzLine(xyz_, at.xyz, values)) pc_.files.output(kXyzChannel).line(*line);
      }
    }
  }

  // The corner braces and the tick marks, each on request.
  void drawFrame() {
    bool braces = askOnMessageLine("DO YOU WANT TO DRAW CORNER BRACES?(y/N): ", "N") == "Y";
    if (braces && !drawCornerBraces(state_, map_)) {
      session_->say("SYMBOL 50 IS NOT IN CONFIG8.SYM: THE MAP HAS NO CORNER BRACES");
      braces = false;
    }
    bool ticks = askOnMessageLine("DO YOU WANT INTERNAL TICK MARKS?(y/N): ", "N") == "Y";
    state_.abortFlag = 0;
    if (!ticks) {
      pc_.keyboard.setTrap(platform::Keyboard::Trap::On);
      return;
    }
    // A press of F9 while the step is typed waits for the first tick mark.
    pc_.keyboard.setTrap(platform::Keyboard::Trap::Held);
    TickNodes nodes = askTickNodes();
    // What the marks have to say starts at the beginning of the line.
    clearMessageLine();
    auto stop = [this] {
      pc_.keyboard.setTrap(platform::Keyboard::Trap::On);
      return session_->aborted();
    };
    LatLon node;
    switch (drawGraticule(state_, map_, nodes, braces, stop, node)) {
      case TickOutcome::NotProjected:
        session_->say("THE NODE AT " + qvcommon::formatLatitude(node.latitude) + " " +
                      qvcommon::formatLongitude(node.longitude) + " CANNOT BE PROJECTED");
        session_->say("THE TICK MARKS END THERE");
        break;
      case TickOutcome::NoSymbol: session_->say("SYMBOL 9 IS NOT IN CONFIG8.SYM: THE MAP HAS NO TICK MARKS"); break;
      case TickOutcome::Drawn:
      case TickOutcome::Stopped: break;
    }
  }

  // The step of the tick marks, asked until it is above 0 and gives no more marks
  // than a map takes.
  TickNodes askTickNodes() {
    std::string reason;
    for (;;) {
      clearMessageLine();
      auto items = qvcommon::inputItems(pc_, reason + "ENTER DELTA(DD,MM,SS): ", kDelta, false, false);
      double delta = items[0].number + items[1].number / 60 + items[2].number / 3600;
      if (!(delta > 0) || !std::isfinite(delta)) {
        reason = "DELTA MUST BE ABOVE 0 - ";
        continue;
      }
      TickNodes nodes = tickNodes(map_.corners, delta);
      if (nodes.count() <= kMaxTickNodes) return nodes;
      reason = "DELTA GIVES MORE THAN " + std::to_string(static_cast<long>(kMaxTickNodes)) + " TICK MARKS - ";
    }
  }

  SharedState& state_;
  platform::Pc& pc_;
  const std::string& dataBaseName_;
  biolib::DataBase db_;
  biolib::DataBaseHeader header_;
  PlotSession* session_ = nullptr;
  PlanControl control_;
  PlanMap map_;
  XyzRequest xyz_;
  bool exporting_ = false;
  int colour_ = 0;
  bool symbolMissingTold_ = false;
  // Wells with a posting outside the map window, and whether the current one has one.
  long outside_ = 0;
  bool wellOutside_ = false;
};

}  // namespace

void plotPlanView(SharedState& state, const std::string& dataBaseName) { PlanView(state, dataBaseName).run(); }

}  // namespace qvbore
