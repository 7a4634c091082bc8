/*
 * Turns the control file's corners, scales and offsets into a map window in plot inches, measures
 * it for the device and draws its corner braces and tick marks. makePlanMap must succeed first,
 * because the size checks, planExtent and both drawing functions build on the PlanMap it fills.
 * Feet become inches through inchesX and inchesY, and inches become device units through the plot
 * settings, where the offsets come in. tickNodes lays out the graticule from the geographic
 * corners; drawGraticule then projects its nodes one by one and marks those inside the window.
 */
#include "qvbore/plots/plan_frame.h"

#include <algorithm>
#include <cmath>

#include "borelib/clipping.h"
#include "borelib/device.h"
#include "borelib/symbols.h"
#include "qvcommon/numeric_helpers.h"
#include "qvcommon/print_using.h"
#include "qvcommon/text_items.h"

namespace qvbore {
namespace {

constexpr int kBraceSymbol = 50;
constexpr int kTickSymbol = 9;
// Used both for drawing and for measuring in planExtent, so the reach allowed for a tick mark is
// that of the mark as drawn.
constexpr float kFrameSymbolScale = 100;
// Braces and tick marks are drawn in pen 1; on the screen, whose colour 1 is a dark
// blue that hardly shows on black, in the light grey of the section frames.
constexpr int kPlotterFramePen = 1;
constexpr int kScreenFramePen = 7;
constexpr float kQuarterTurn = -1.5707963268f;
// A node this close to a window corner, in inches both ways, stands on the brace.
constexpr double kCornerTolerance = 0.0001;
constexpr double kLongitudeAllowance = 0.00002;
// The longest text a label of a number or an identifier takes, in characters.
constexpr float kLongestLabel = 13;

const qvcommon::PlotUnits kMapUnits{};

int framePen(std::string_view device) { return borelib::isScreen(device) ? kScreenFramePen : kPlotterFramePen; }

// The farthest the symbol's strokes and label reach from its reference point, in
// device units at the scale; 0 when the table does not hold it.
float symbolReach(const borelib::SymbolTables& tables, int symbol, float scale) {
  for (const auto& header : tables.headers) {
    // An entry whose number and count are both 0 ends the table, so the search stops there.
    if (header.number == 0 && header.count == 0) break;
    if (header.number != static_cast<float>(symbol)) continue;
    double x = 0, y = 0, reach = 0;
    // header.first counts from 1; raising lower values to 1 keeps first - 1 from wrapping round
    // below zero. The loop also stops at the end of the instructions, whatever the count says.
    auto first = static_cast<std::size_t>(std::max(1.0, qvcommon::roundHalfEven(header.first)));
    auto count = static_cast<std::size_t>(std::max(0.0, qvcommon::roundHalfEven(header.count)));
    for (std::size_t i = first - 1; i < first - 1 + count && i < tables.instructions.size(); ++i) {
      const auto& step = tables.instructions[i];
      // Code 3 reaches half of step.x to every side of the current point without moving it; other
      // codes except 4 are relative moves. Moves of (3, 0) and (0, 4) end 5 from the reference
      // point, and a code 3 with step.x 2 there makes the reach 6.
      if (step.code == 3) {
        reach = std::max(reach, std::hypot(x, y) + std::fabs(step.x) / 2);
      } else if (step.code != 4) {
        x += step.x;
        y += step.y;
        reach = std::max(reach, std::hypot(x, y));
      }
    }
    reach *= std::fabs(scale);
    // A label of two characters about its offset, which the scale does not change.
    if (header.labelX != 0 || header.labelY != 0 || header.labelHeight != 0) {
      double height = std::fabs(header.labelHeight) * 1016.0;
      reach = std::max(reach, std::hypot(header.labelX * 100.0, header.labelY * 100.0) + 3 * 0.7 * height + height);
    }
    return static_cast<float>(reach);
  }
  return 0;
}

// Whole steps of delta from a value, towards minus infinity.
double wholeSteps(double value, double delta) { return std::floor(value / delta); }

// Both ends count: 40.0 to 40.5 by 0.25 is 2 steps and 3 nodes. A quotient that comes out as
// 1.9999999 still gives 2 steps through the added 1e-6.
double nodeCount(double from, double to, double delta) {
  // The bounds are whole steps apart (the longitudes a little more): rounding of the
  // division must not lose the last node.
  return std::floor((to - from) / delta + 1e-6) + 1;
}

}  // namespace

// extent[0] holds the minimum and extent[1] the maximum, x before y, so the minimum becomes 0
// inches. At scale 1200 a point 500 feet beyond it lies at 500 * 12 / 1200 = 5 inches.
double PlanMap::inchesX(double feet) const {
  return qvcommon::scaleCoordinate(kMapUnits, feet, extent[0][0], scaleX, 0);
}
double PlanMap::inchesY(double feet) const {
  return qvcommon::scaleCoordinate(kMapUnits, feet, extent[0][1], scaleY, 0);
}

MapOutcome makePlanMap(SharedState& state, const PlanControl& control, PlanMap& map) {
  map.corners = control.corners;
  map.scaleX = control.mapScaleX;
  map.scaleY = control.mapScaleY;
  map.xOffset = control.xOffset;
  map.yOffset = control.yOffset;
  computeMapExtent(state, map.corners, map.cornerFeet, map.extent);
  // A failed projection shows in errorFlag, so this test must come before the extent is used for
  // the window.
  if (state.errorFlag != 0) return MapOutcome::NotProjected;
  map.window = {0, static_cast<float>(map.inchesX(map.extent[1][0])), 0,
                static_cast<float>(map.inchesY(map.extent[1][1]))};
  // Negated comparisons refuse a NaN size along with zero and negative ones; a plain <= 0 would
  // let NaN through.
  if (!(map.window.maxX > 0) || !(map.window.maxY > 0)) return MapOutcome::NoArea;
  return MapOutcome::Ready;
}

// The window starts at 0, so its maximum is also its width or height. A map of 50 inches with an
// offset of 12 counts as 62, which tooLarge rejects.
MapSize mapSize(const PlanMap& map) { return {map.window.maxX + map.xOffset, map.window.maxY + map.yOffset}; }

std::vector<std::string> mapTooLargeLines(const MapSize& size) {
  // Six decimals keep a slight excess visible: 60.004 would read 60.00 in the format of
  // mapSizeLine.
  return {qvcommon::formatUsing("MAP SIZE(X,Y)= ###.###### ###.######", {size.x, size.y}),
          "",
          "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED",
          "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES",
          "CHANGE SCALE OR OFFSETS TO REDUCE SIZE",
          "HIT ANY KEY TO RETURN TO MAIN MENU"};
}

std::string mapSizeLine(const MapSize& size) {
  return qvcommon::formatUsing("MAP SIZE(X,Y)= ###.## ###.##", {size.x, size.y});
}

DeviceBox planExtent(const SharedState& state, const borelib::PlotSettings& plot, const PlanMap& map,
                     const PlanControl& control) {
  // The offsets go into a copy, because the caller puts them into the real plot settings only
  // after the device has been set up.
  borelib::PlotSettings placed = plot;
  placed.placement.xOffset = map.xOffset;
  placed.placement.yOffset = map.yOffset;
  DeviceBox box;
  box.includeInches(placed, map.window.minX, map.window.minY);
  box.includeInches(placed, map.window.maxX, map.window.maxY);
  // The tick mark's reach is the least margin on each side, and the posting margins can only widen
  // it. It is counted whether or not tick marks follow, since the user is asked about them after
  // the wells are drawn.
  double around = symbolReach(state.symbols, kTickSymbol, kFrameSymbolScale);
  double right = around, below = around, above = around;
  if (control.postsWithSymbol()) {
    double symbol = symbolReach(state.symbols, control.postingSymbol, control.symbolScale);
    double width = control.labelWidthUnits, height = control.labelHeightUnits;
    around = std::max(around, symbol);
    // Room for the longest label at 1.5 widths a character, starting symbolScale right of the
    // point as in drawPosting. Width 100 and scale 200 give 200 + 1.5 * 100 * 13 = 2150 units.
    right = std::max({around, std::fabs(control.symbolScale) + 1.5 * width * kLongestLabel});
    below = std::max(around, 1.5 * height);
    above = std::max(around, height);
  }
  box.include(box.minX - around, box.minY - below);
  box.include(box.maxX + right, box.maxY + above);
  return box;
}

bool drawCornerBraces(SharedState& state, const PlanMap& map) {
  platform::Pc& pc = state.pc;
  const std::string& device = state.plot.device;
  state.plot.screenLineStyle = borelib::selectLineType(pc, device, 0, state.lineTypes);
  int colour = borelib::selectPen(pc, device, framePen(device));
  for (std::size_t k = 0; k < 4; ++k) {
    // The brace goes to the projected corner itself, which need not coincide with a corner of the
    // rectangular window.
    std::int32_t x = borelib::deviceX(state.plot, static_cast<float>(map.inchesX(map.cornerFeet[k][0])));
    std::int32_t y = borelib::deviceY(state.plot, static_cast<float>(map.inchesY(map.cornerFeet[k][1])));
    borelib::penMove(pc, device, x, y, colour);
    float angle = static_cast<float>(k) * kQuarterTurn;
    // A missing symbol ends the loop at once. The caller then clears its braces flag, so
    // drawGraticule no longer leaves out the nodes at the window corners.
    if (!borelib::drawSymbol(pc, device, x, y, kBraceSymbol, state.symbols, state.font, kFrameSymbolScale, angle,
                             colour, 0))
      return false;
  }
  return true;
}

TickBounds tickBounds(const std::array<LatLon, 6>& corners, double delta) {
  using qvcommon::maxDouble;
  using qvcommon::minDouble;
  const LatLon& nw = corners[kNorthWest];
  const LatLon& sw = corners[kSouthWest];
  const LatLon& se = corners[kSouthEast];
  const LatLon& ne = corners[kNorthEast];
  TickBounds b;
  // Corner latitudes of 40.1 and 40.4 with delta 0.25 give 160 steps below and 161 + 1 above, so
  // the bounds are 40.0 and 40.5. Flooring also widens negative values outwards: -100.3 becomes
  // -402 steps, or -100.5, where truncation would stop at -100.25, inside the corner.
  b.minLatitude = wholeSteps(minDouble(sw.latitude, se.latitude), delta) * delta;
  b.maxLatitude = (wholeSteps(maxDouble(nw.latitude, ne.latitude), delta) + 1) * delta;
  b.minLongitude = wholeSteps(minDouble(nw.longitude, sw.longitude), delta) * delta;
  b.maxLongitude = (wholeSteps(maxDouble(se.longitude, ne.longitude), delta) + 1) * delta + kLongitudeAllowance;
  return b;
}

TickNodes tickNodes(const std::array<LatLon, 6>& corners, double delta) {
  TickNodes nodes;
  nodes.bounds = tickBounds(corners, delta);
  nodes.delta = delta;
  // The counts stay doubles so that a tiny delta cannot overflow them: one degree at 1e-12 is
  // about 1e12 nodes, which the caller can still compare with kMaxTickNodes before any loop runs.
  nodes.latitudes = nodeCount(nodes.bounds.minLatitude, nodes.bounds.maxLatitude, delta);
  nodes.longitudes = nodeCount(nodes.bounds.minLongitude, nodes.bounds.maxLongitude, delta);
  return nodes;
}

TickOutcome drawGraticule(SharedState& state, const PlanMap& map, const TickNodes& nodes, bool braces,
                          const std::function<bool()>& stop, LatLon& node) {
  platform::Pc& pc = state.pc;
  const std::string& device = state.plot.device;
  int colour = borelib::selectPen(pc, device, framePen(device));
  state.plot.screenLineStyle = borelib::selectLineType(pc, device, 0, state.lineTypes);
  const borelib::PlotWindow& w = map.window;
  auto onCorner = [&](double x, double y) {
    for (double cx : {w.minX, w.maxX}) {
      for (double cy : {w.minY, w.maxY}) {
        if (std::fabs(x - cx) <= kCornerTolerance && std::fabs(y - cy) <= kCornerTolerance) return true;
      }
    }
    return false;
  };
  for (long i = 0; i < nodes.latitudes; ++i) {
    for (long j = 0; j < nodes.longitudes; ++j) {
      // Set before projecting, so that on NotProjected the caller holds the node that failed.
      node = {nodes.latitude(i), nodes.longitude(j)};
      projlib::GeoPoint geo{node.longitude, node.latitude};
      int err = 0;
      // The result lands in the shared state.mapPoint, replacing what the last well left there,
      // and is in kilometres; inchesX and inchesY need feet.
      state.projector.projectPoint(geo, state.mapPoint, state.setupCode, state.projectionCode, projlib::kForward,
                                   state.projectionParameters, err);
      if (err != 0) return TickOutcome::NotProjected;
      auto x = static_cast<float>(map.inchesX(qvcommon::kmToFeet(state.mapPoint[0])));
      auto y = static_cast<float>(map.inchesY(qvcommon::kmToFeet(state.mapPoint[1])));
      if (borelib::regionCode(x, y, w) == 0 && !(braces && onCorner(x, y))) {
        if (!borelib::drawSymbol(pc, device, borelib::deviceX(state.plot, x), borelib::deviceY(state.plot, y),
                                 kTickSymbol, state.symbols, state.font, kFrameSymbolScale, 0, colour, 0))
          return TickOutcome::NoSymbol;
      }
      // Asked for skipped nodes too, so a long run outside the window can still be interrupted.
      // The caller's stop also switches the F9 trap on, which is why it must be called from the
      // first node onwards.
      if (stop()) return TickOutcome::Stopped;
    }
  }
  return TickOutcome::Drawn;
}

}  // namespace qvbore
