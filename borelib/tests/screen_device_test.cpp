// The drawing operations on the screen device, set up the way the screen plots do it:
// a viewport and a world window in plotter units centred on the plot window.
#include <gtest/gtest.h>

#include <cmath>

#include "borelib/clipping.h"
#include "borelib/device.h"

namespace borelib {
namespace {

class ScreenPlot : public ::testing::Test {
 protected:
  void SetUp() override {
    pc_ = platform::makeScriptedPc("");
    pc_->video.setMode(12);
    // A 6 by 4.5 inch window shown from pixel (10, 10) to (610, 460).
    picture().setViewport(10, 10, 610, 460);
    picture().setWindow(-3 * 1016, -2.25 * 1016, 3 * 1016, 2.25 * 1016);
  }
  platform::GraphicsScreen& picture() { return pc_->video.picture(); }
  std::unique_ptr<platform::Pc> pc_;
  // Screen units: no device offset; the window is centred by the origin arguments.
  const qvcommon::PlotUnits units_{1016, 0, 12};
  const PlotWindow window_{0, 6, 0, 4.5f};
};

TEST_F(ScreenPlot, MovesAreUnseenAndDrawsFollowTheStyle) {
  auto& g = picture();
  penMove(*pc_, "S", -3048, -2286, 0);
  penDraw(*pc_, "S", 3048, 2286, 15, 0);
  EXPECT_EQ(g.pixel(10, 460), 15);
  EXPECT_EQ(g.pixel(610, 10), 15);
  EXPECT_EQ(g.pixel(310, 235), 15);
  // A dashed line of pattern 2 (F0F0): four pixels on, four off.
  LineTypeTable table{};
  table[0].number = 2;
  int style = selectLineType(*pc_, "S", 1, table);
  int colour = selectPen(*pc_, "S", 4);
  penMove(*pc_, "S", -3048, 0, 0);
  penDraw(*pc_, "S", 3048, 0, colour, style);
  int row = static_cast<int>(std::lround(g.toPixelY(0))) + 10;
  for (int x = 11; x < 40; ++x) EXPECT_EQ(g.pixel(x, row), ((x - 10) % 8) < 4 ? 4 : 0) << x;
  // The move itself leaves a dot in its colour, which callers make 0.
  penMove(*pc_, "S", 0, 1000, 0);
  EXPECT_EQ(g.pixel(310, static_cast<int>(std::lround(g.toPixelY(1000))) + 10), 0);
}

TEST_F(ScreenPlot, ClippedPolylinesStayInsideThePlotWindow) {
  auto& g = picture();
  // A line from far left of the window to far right, through its middle.
  std::vector<float> x{-5, 11}, y{2.25f, 2.25f};
  drawClippedPolyline(*pc_, PlotSettings{"S", units_, 0, window_, {0, 0, {3048, 2286}}}, x, y, 15);
  for (int px = 0; px < 640; ++px) EXPECT_EQ(g.pixel(px, 235) != 0, px >= 10 && px <= 610) << px;
  drawCircle(*pc_, "S", 0, 0, 508, 2);
  // Half an inch is 50 pixels across: the circle reaches 50 pixels left and right.
  EXPECT_EQ(g.pixel(260, 235), 2);
  EXPECT_EQ(g.pixel(360, 235), 2);
  EXPECT_EQ(g.pixel(310, 185), 2);
}

TEST_F(ScreenPlot, ClippedPolylinesDrawInThePlotsLineStyle) {
  auto& g = picture();
  // Pattern 3 (FF00): eight pixels on, eight off, from the left edge of the window.
  PlotSettings plot{"S", units_, 0xFF00, window_, {0, 0, {3048, 2286}}};
  std::vector<float> x{-1, 7}, y{1, 1};
  drawClippedPolyline(*pc_, plot, x, y, 15);
  int row = static_cast<int>(std::lround(g.toPixelY(1 * 1016 - 2286))) + 10;
  for (int px = 10; px < 60; ++px) EXPECT_EQ(g.pixel(px, row), ((px - 10) % 16) < 8 ? 15 : 0) << px;
}

}  // namespace
}  // namespace borelib
