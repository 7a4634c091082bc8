// The elevation axes and the base line of a section, into an HP-GL disk file with a
// small test font.
#include <gtest/gtest.h>

#include "borelib/testing/font_fixture.h"
#include "qvbore/plots/section_frame.h"
#include "qvbore/tests/plots/section_fixture.h"

namespace qvbore {
namespace {

using borelib::testing::hpglLines;
using borelib::testing::HpglStroke;

class Frame : public qvtest::SectionFolder {
 protected:
  Frame() : pc_(platform::makeScriptedPc("")), state_(*pc_) {
    state_.font = borelib::testing::fixtureFont(*pc_);
    state_.plot = {"D", {1016, 50, 12}, 0, {0, 20, 0, 20}, {}};
    SectionSettings& s = state_.section;
    s.xOffset = 1;
    s.yOffset = 1;
    s.endElevation = 0;
    s.verticalScale = 100;
    s.labelWidthUnits = 102;
    s.labelHeightUnits = 152;
  }

  // Both axes of a frame whose right axis stands 10 inches right of the left one.
  std::string drawFrame(float base, float tick) {
    pc_->files.open(borelib::kHpglChannel, "FRAME.HPG", platform::FileMode::Output);
    SectionFrame frame{base, tick, 0.15f, 1};
    drawLeftAxis(state_, frame);
    drawBaseLineAndRightAxis(state_, frame, 11);
    pc_->files.close(borelib::kHpglChannel);
    std::string text = readText("FRAME.HPG");
    borelib::testing::expectValidHpgl(text);
    return text;
  }

  std::unique_ptr<platform::Pc> pc_;
  SharedState state_;
};

// From 0 to 100 in ticks of 50: labels at 0 and 100, where the elevation is a whole
// number of vertical scales. The test font draws "1" and has no "0": a blank or a
// missing glyph only moves on, 1.5 widths (153 units).
TEST_F(Frame, TheAxesOfAShortFrame) {
  EXPECT_EQ(drawFrame(100, 50),
            hpglLines({// the left axis: ticks 100 units long ending at the axis
                       "PU;", "PA 966,1066;", "PD;", "PA 1066,1066;",
                       // " 0" starts 2 * 0.15 * 1016 + 100 = 405 units left of the tick
                       "PU;", "PA 714,1066;", "PU;", "PA 867,1066;",   //
                       "PU;", "PA 966,1574;", "PD;", "PA 1066,1574;",  //
                       "PU;", "PA 966,2082;", "PD;", "PA 1066,2082;",
                       // " 100": 4 * 0.15 * 1016 + 100 = 710 units left
                       "PU;", "PA 409,2082;", "PU;", "PA 447,2082;", "PD;", "PA 447,2234;", "PU;", "PA 715,2082;",
                       "PU;", "PA 868,2082;",
                       // the axis line from the top tick down
                       "PU;", "PA 1066,2082;", "PD;", "PA 1066,1066;",
                       // the base line, then the right axis with its labels 200 units out
                       "PU;", "PA 1066,1066;", "PD;", "PA 11226,1066;",   //
                       "PU;", "PA 11226,1066;", "PD;", "PA 11326,1066;",  //
                       "PU;", "PA 11579,1066;", "PU;", "PA 11732,1066;",  //
                       "PU;", "PA 11226,1574;", "PD;", "PA 11326,1574;",  //
                       "PU;", "PA 11226,2082;", "PD;", "PA 11326,2082;",  //
                       "PU;", "PA 11579,2082;", "PU;", "PA 11617,2082;", "PD;", "PA 11617,2234;", "PU;",
                       "PA 11885,2082;", "PU;", "PA 12038,2082;",  //
                       "PU;", "PA 11226,2082;", "PD;", "PA 11226,1066;"}));
}

// The extent of the short frame reaches where its labels were drawn: the start of
// " 100" on the left, the last advance of " 100" on the right, a label's height above
// the top tick. (The window is made small here, so that the labels decide.)
TEST_F(Frame, TheExtentReachesAsFarAsTheLabels) {
  SectionFrame frame{100, 50, 0.15f, 1};
  state_.plot.window = {1, 2, 0, 0.5f};
  DeviceBox box = sectionExtent(state_, state_.plot, frame, 10, false);
  EXPECT_NEAR(box.minX, 256, 1);
  EXPECT_NEAR(box.maxX, 12038, 1);
  EXPECT_NEAR(box.minY, 1066, 1);
  EXPECT_NEAR(box.maxY, 2082 + 152, 1);
  // A legend above and right of the frame widens it by its identifiers.
  state_.bedIds = qvtest::sectionBedTable();
  state_.section.legendX = 14;
  state_.section.legendY = 5;
  state_.section.columnWidth = 0.2f;
  DeviceBox withLegend = sectionExtent(state_, state_.plot, frame, 10, true);
  EXPECT_NEAR(withLegend.maxX, (14 + 0.2 + 0.1) * 1016 + 50 + 8 * 1.5 * 102, 1);
  EXPECT_NEAR(withLegend.maxY, 5 * 1016 + 50 + 152, 1);
  EXPECT_NEAR(withLegend.minY, 1066, 1);
}

std::vector<HpglStroke> ticksAt(const std::vector<HpglStroke>& strokes, int x1, int x2) {
  std::vector<HpglStroke> ticks;
  for (const auto& s : strokes) {
    if (s.points.size() == 2 && s.points[0].x == x1 && s.points[1].x == x2 && s.points[0].y == s.points[1].y)
      ticks.push_back(s);
  }
  return ticks;
}

// Labels are found by the move a leading blank makes: 153 units right of its start.
std::vector<int> labelMovesAt(const std::vector<HpglStroke>& strokes, int x) {
  std::vector<int> ys;
  for (const auto& s : strokes) {
    if (s.points.size() == 1 && s.points[0].x == x) ys.push_back(s.points[0].y);
  }
  return ys;
}

int unitsOf(double elevation) { return static_cast<int>((elevation / 100 + 1) * 1016 + 50); }

TEST_F(Frame, TicksLabelsAndAxisLinesOfTheTwoIntervals) {
  // 0 to 1000 by 50: 21 ticks a side, a label at every second one, the axis from the top.
  auto strokes = borelib::testing::hpglStrokes(drawFrame(1000, 50));
  EXPECT_EQ(ticksAt(strokes, 966, 1066).size(), 21u);
  EXPECT_EQ(ticksAt(strokes, 11226, 11326).size(), 21u);
  // " 1000" starts 5 * 0.15 * 1016 + 100 = 862 units left of the tick's outer end.
  EXPECT_EQ(labelMovesAt(strokes, 966 - 862 + 153), std::vector<int>{unitsOf(1000)});
  EXPECT_EQ(labelMovesAt(strokes, 11426 + 153).size(), 11u);
  int axes = 0;
  for (const auto& s : strokes) {
    if (s.points.size() == 2 && s.points[0].x == s.points[1].x && s.points[0].y == unitsOf(1000) &&
        s.points[1].y == unitsOf(0))
      ++axes;
  }
  EXPECT_EQ(axes, 2);

  // By 30: ticks at 0, 30, ... 990; labels only at 0, 300, 600 and 900; the axis lines
  // run from the tick at 990 down.
  strokes = borelib::testing::hpglStrokes(drawFrame(1000, 30));
  EXPECT_EQ(ticksAt(strokes, 966, 1066).size(), 34u);
  EXPECT_EQ(labelMovesAt(strokes, 11426 + 153),
            (std::vector<int>{unitsOf(0), unitsOf(300), unitsOf(600), unitsOf(900)}));
  axes = 0;
  for (const auto& s : strokes) {
    if (s.points.size() == 2 && s.points[0].x == s.points[1].x && s.points[1].y == unitsOf(0)) {
      EXPECT_EQ(s.points[0].y, unitsOf(990));
      ++axes;
    }
  }
  EXPECT_EQ(axes, 2);
}

// An elevation that the interval no longer moves ends the ticks.
TEST_F(Frame, TicksTooFineForASingleEndAtTheLastOneThatMoves) {
  state_.section.endElevation = 16777216;
  state_.section.verticalScale = 1;
  auto strokes = borelib::testing::hpglStrokes(drawFrame(16777300, 1));
  EXPECT_EQ(ticksAt(strokes, 966, 1066).size(), 1u);
}

}  // namespace
}  // namespace qvbore
