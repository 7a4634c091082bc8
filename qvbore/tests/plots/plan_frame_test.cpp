// The frame of the plan view: the size limit, the bounds and nodes of the graticule.
#include <gtest/gtest.h>

#include "qvbore/plots/plan_frame.h"

namespace qvbore {
namespace {

TEST(MapSize, SixtyInchesPassAndAThousandthMoreDoesNot) {
  struct Case {
    float x, y;
    bool tooLarge;
  } cases[] = {{60, 60, false}, {60.001f, 10, true}, {10, 60.001f, true}, {59.999f, 0, false}, {-70, 60, false}};
  for (const auto& c : cases) EXPECT_EQ((MapSize{c.x, c.y}.tooLarge()), c.tooLarge) << c.x << " " << c.y;
  EXPECT_EQ(mapTooLargeLines({60.001f, 12.5f})[0], "MAP SIZE(X,Y)=  60.001000  12.500000");
  EXPECT_EQ(mapSizeLine({60, 12.345f}), "MAP SIZE(X,Y)=  60.00  12.35");
}

std::array<LatLon, 6> corners(double south, double north, double west, double east) {
  return {LatLon{north, west}, {south, west}, {south, east}, {north, east}, {}, {}};
}

TEST(TickBounds, AreWholeStepsTowardsMinusInfinityAndOneBeyond) {
  struct Case {
    const char* name;
    std::array<LatLon, 6> map;
    double delta;
    TickBounds bounds;
    double latitudes, longitudes;
  } cases[] = {
      // INT(-469.2) is -470.
      {"west of Greenwich", corners(34.5, 35.0, -117.3, -117.0), 0.25, {34.5, 35.25, -117.5, -116.75 + 0.00002}, 4, 4},
      {"south and east", corners(-35.1, -34.9, 20.05, 20.3), 0.25, {-35.25, -34.75, 20.0, 20.5 + 0.00002}, 3, 3},
      // The top row lies on the map's edge; counted rather than summed, it is not lost
      // to the rounding of 34.5 + 0.1 + 0.1 + ...
      {"tenths", corners(34.55, 35.25, -117.25, -117.05), 0.1, {34.5, 35.3, -117.3, -117.0 + 0.00002}, 9, 4},
      {"a step wider than the map", corners(39.0, 39.125, -104.875, -104.75), 1, {39, 40, -105, -104 + 0.00002}, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TickNodes nodes = tickNodes(c.map, c.delta);
    EXPECT_NEAR(nodes.bounds.minLatitude, c.bounds.minLatitude, 1e-12);
    EXPECT_NEAR(nodes.bounds.maxLatitude, c.bounds.maxLatitude, 1e-12);
    EXPECT_NEAR(nodes.bounds.minLongitude, c.bounds.minLongitude, 1e-12);
    EXPECT_NEAR(nodes.bounds.maxLongitude, c.bounds.maxLongitude, 1e-12);
    EXPECT_EQ(nodes.latitudes, c.latitudes);
    EXPECT_EQ(nodes.longitudes, c.longitudes);
    EXPECT_NEAR(nodes.latitude(static_cast<long>(c.latitudes) - 1), c.bounds.maxLatitude, 1e-9);
  }
}

// The bounds take the lower of the two southern corners and the higher of the two
// northern ones, the western of the two western corners and the eastern of the eastern.
TEST(TickBounds, TakeTheOuterCornersOfAnUnevenMap) {
  std::array<LatLon, 6> map = {LatLon{35.2, -117.4}, {34.6, -117.2}, {34.4, -116.9}, {35.1, -117.1}, {}, {}};
  TickBounds b = tickBounds(map, 0.5);
  EXPECT_DOUBLE_EQ(b.minLatitude, 34.0);
  EXPECT_DOUBLE_EQ(b.maxLatitude, 35.5);
  EXPECT_DOUBLE_EQ(b.minLongitude, -117.5);
  EXPECT_DOUBLE_EQ(b.maxLongitude, -116.5 + 0.00002);
}

// The box the HP-GL check takes: the window with its offsets, widened by what is drawn
// about the wells inside it: the posting symbol, and a row of labels right of it.
TEST(PlanExtent, IsTheWindowWithTheReachOfSymbolsAndLabels) {
  auto pc = platform::makeScriptedPc("");
  SharedState state(*pc);
  // Symbol 1 a circle of diameter 1; no tick symbol.
  state.symbols.headers = {{1, 1, 0, 0, 0, 1}, {}};
  state.symbols.instructions = {{3, 1, 0}};
  PlanMap map;
  map.window = {0, 10, 0, 8};
  map.xOffset = map.yOffset = 1;
  PlanControl control;
  control.postingOption = kTopElevation;
  control.postingSymbol = 1;
  control.symbolScale = 40;
  control.labelWidthUnits = 102;
  control.labelHeightUnits = 152;
  borelib::PlotSettings plot{"D", {1016, 50, 12}, 0, map.window, {}};
  DeviceBox box = planExtent(state, plot, map, control);
  // Inches 1 to 11 and 1 to 9, 50 units in; the circle's radius of 20 left, the symbol
  // scale and 13 characters of 1.5 widths right, 1.5 heights below, a height above.
  EXPECT_DOUBLE_EQ(box.minX, 1066 - 20);
  EXPECT_DOUBLE_EQ(box.maxX, 11226 + 40 + 1.5 * 102 * 13);
  EXPECT_DOUBLE_EQ(box.minY, 1066 - 1.5 * 152);
  EXPECT_DOUBLE_EQ(box.maxY, 9194 + 152);
  // The slice option draws boxes clipped to the window: the window alone.
  control.postingOption = kSlice;
  box = planExtent(state, plot, map, control);
  EXPECT_DOUBLE_EQ(box.minX, 1066);
  EXPECT_DOUBLE_EQ(box.maxX, 11226);
}

}  // namespace
}  // namespace qvbore
