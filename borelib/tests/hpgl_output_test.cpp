// The HP-GL text of the drawing operations and of clipped polylines, on the disk file
// device, byte for byte; every output also passes the grammar check and hp2xx.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "borelib/clipping.h"
#include "borelib/device.h"
#include "borelib/testing/hpgl_check.h"
#include "platform/error.h"

namespace borelib {
namespace {

using testing::expectValidHpgl;
using testing::HpglFile;
using testing::hpglLines;
using testing::kPlotter;
using testing::kWindow;

// Compares the text that the drawing calls leave in an HP-GL disk file with literal expected
// lines. A test draws through the machine of HpglFile and then calls text(), which closes the
// channel before reading the file back, so the drawing has to be finished by then. The clipping
// cases share one parameterised test, while the later tests call the pen, line type and circle
// functions directly, with ordinary values, values out of range, unknown devices and a full disk.
// Line styles are checked through return values, because they are not part of the text.
struct ClipCase {
  const char* name;
  std::vector<float> x, y;
  PlotPlacement placement;
  PlotWindow window;
  std::string expected;
};

// Names the case in test reports; without this overload googletest would fall back to dumping the
// bytes of the struct.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClippedPolyline : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClippedPolyline, WritesTheVisibleParts) {
  const ClipCase& c = GetParam();
  HpglFile file;
  // A coordinate is scaled by 1016 and moved by 50, so x = 1 becomes 1066. The plot's offset goes
  // in before scaling and its origin comes off afterwards: (0 + 2) * 1016 + 50 - 100 = 1982. The
  // last argument is the colour, which leaves no trace in HP-GL text.
  drawClippedPolyline(file.pc(), testing::diskPlot(c.window, c.placement), c.x, c.y, 1);
  std::string text = file.text();
  // The expected text ends with PU; even for an empty or wholly hidden line, so the pen is left
  // up.
  EXPECT_EQ(text, c.expected);
  expectValidHpgl(text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ClippedPolyline,
    ::testing::Values(
        ClipCase{"TwoSegmentsInside", {1, 2, 2}, {1, 1, 2}, {}, kWindow,
                 hpglLines({"PU;", "PA 1066,1066;", "PD;", "PA 2082,1066;", "PD;", "PA 2082,2082;", "PU;"})},
        // Out at the right edge, along outside, back in: a new move at the entry point.
        ClipCase{"OutAndBackIn", {1, 12, 12, 1}, {1, 1, 5, 5}, {}, kWindow,
                 hpglLines({"PU;", "PA 1066,1066;", "PD;", "PA 10210,1066;", "PU;", "PA 10210,5130;", "PD;",
                            "PA 1066,5130;", "PU;"})},
        ClipCase{"AlongTheEdges", {0, 10, 10}, {0, 0, 8}, {}, kWindow,
                 hpglLines({"PU;", "PA 50,50;", "PD;", "PA 10210,50;", "PD;", "PA 10210,8178;", "PU;"})},
        // Across the whole window from outside to outside, in the direction of the list.
        ClipCase{"AcrossFromOutsideToOutside", {11, -1}, {4, 4}, {}, kWindow,
                 hpglLines({"PU;", "PA 10210,4114;", "PD;", "PA 50,4114;", "PU;"})},
        ClipCase{"DiagonalThroughACorner", {-2, 12}, {-2, 12}, {}, kWindow,
                 hpglLines({"PU;", "PA 50,50;", "PD;", "PA 8178,8178;", "PU;"})},
        ClipCase{"AllOutside", {-1, -2, -1, 11, 12}, {-1, 5, 9, 9, 9}, {}, kWindow, hpglLines({"PU;"})},
        ClipCase{"OnePoint", {5}, {5}, {}, kWindow, hpglLines({"PU;"})},
        ClipCase{"NoPoint", {}, {}, {}, kWindow, hpglLines({"PU;"})},
        // A centred plot: device values below the origin carry their minus signs.
        ClipCase{"NegativeDeviceCoordinates", {-1, 1}, {0, 0}, {0, 0, {500, 380}}, PlotWindow{-2, 2, -2, 2},
                 hpglLines({"PU;", "PA-1466,-330;", "PD;", "PA 566,-330;", "PU;"})},
        // The window clips the points as given; the offsets shift what is left.
        ClipCase{"OffsetsShiftTheClippedLine", {-1, 11}, {4, 4}, {2, -1, {100, 0}}, kWindow,
                 hpglLines({"PU;", "PA 1982,3098;", "PD;", "PA 12142,3098;", "PU;"})}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(RegionCode, TellsTheSidesAndCountsEdgesAsInside) {
  // The sides are bits that add up: 1 left, 2 right, 4 below, 8 above. With a window of 0 to 10 by
  // 0 to 8, (11, 9) gives 2 + 8 = 10.
  struct Case {
    float x, y;
    int code;
  } cases[] = {{5, 4, 0}, {0, 0, 0},   {10, 8, 0},  {-0.001f, 4, 1}, {10.001f, 4, 2}, {5, -1, 4},
               {5, 9, 8}, {-1, -1, 5}, {11, 9, 10}, {-1, 9, 9},      {11, -1, 6}};
  for (const auto& c : cases) EXPECT_EQ(regionCode(c.x, c.y, kWindow), c.code) << c.x << "," << c.y;
}

TEST(HpglInstructions, PensLineTypesCirclesAndPositions) {
  // Line type n is described by entry n - 1, so these three entries serve types 1, 6 and 18.
  LineTypeTable table{};
  table[0] = {2, 0, 1.5f};
  table[5] = {6, 0, 38.68f};
  table[17] = {-3, 0, 0.25f};
  HpglFile file;
  auto& pc = file.pc();
  EXPECT_EQ(selectPen(pc, "P", 3), 3);
  selectPen(pc, "D", 0);
  // Wider pens are written in full rather than as an overflowing one-digit field.
  selectPen(pc, "D", 12);
  selectPen(pc, "D", -1);
  EXPECT_EQ(selectLineType(pc, "D", 0, table), 0);
  // The screen style is returned for "D" as well, although the file receives the pattern number
  // and percentage instead.
  EXPECT_EQ(selectLineType(pc, "D", 1, table), 0xF0F0);
  EXPECT_EQ(selectLineType(pc, "D", 6, table), 0xFFFE);
  // Pattern -3 has no screen style, hence 0, yet it is still written to the file as an LT
  // instruction.
  EXPECT_EQ(selectLineType(pc, "D", 18, table), 0);
  penMove(pc, "D", -40, 12, 0);
  penDraw(pc, "D", 1250, -7, 0, 0);
  // The centre 999,999 does not reach the file: CI draws around the current pen position, so on a
  // plotter the caller must move to the centre first.
  drawCircle(pc, "D", 999, 999, 50, 0);
  setPenState(pc, "D", true);
  setPenState(pc, "D", false);
  std::string text = file.text();
  EXPECT_EQ(text, hpglLines({"SP 3;", "SP 0;", "SP 12;", "SP -1;", "LT;", "LT   2   1.500;", "LT   6  38.680;",
                             "LT  -3   0.250;", "PU;", "PA-40,12;", "PD;", "PA 1250,-7;", "CI 50 ,5;", "PD;", "PU;"}));
  expectValidHpgl(text);
}

TEST(HpglInstructions, ScreenStylesFollowThePatternNumber) {
  struct Case {
    int pattern;
    int style;
  } cases[] = {{1, 0xCCCC}, {2, 0xF0F0}, {3, 0xFF00}, {4, 0xFF10}, {5, 0xFFF0}, {6, 0xFFFE}, {0, 0}, {7, 0}, {-1, 0}};
  // Patterns outside 1 to 6 fall back to 0, the solid style.
  for (const auto& c : cases) EXPECT_EQ(screenStyleForPattern(c.pattern), c.style) << c.pattern;
  // Line type 0 is solid whatever the table holds.
  LineTypeTable table{};
  table[0].number = 1;
  auto pc = platform::makeScriptedPc("");
  EXPECT_EQ(selectLineType(*pc, "S", 0, table), 0);
  EXPECT_EQ(selectLineType(*pc, "S", 1, table), 0xCCCC);
  try {
    // Type 18, held in entry 17, is the last one; 19 must raise an error instead of reading past
    // the table.
    selectLineType(*pc, "S", 19, table);
    FAIL() << "line type 19 was taken";
  } catch (const platform::BasicError& e) {
    EXPECT_EQ(e.number(), platform::err::SubscriptOutOfRange);
  }
}

TEST(HpglInstructions, APointBeyondSixteenBitsIsRefusedAndNothingOfItWritten) {
  struct Case {
    std::int32_t x, y, radius;
  } cases[] = {{32768, 0, 1}, {0, -32769, 1}, {0, 0, 40000}};
  // A radius of 1 marks the cases that test penDraw; the remaining one tests the radius limit of
  // drawCircle.
  for (const auto& c : cases) {
    HpglFile file;
    // Both extremes of the 16-bit range are still accepted, so the refusals below start exactly
    // one step further out.
    penMove(file.pc(), "D", 32767, -32768, 0);
    try {
      if (c.radius == 1)
        penDraw(file.pc(), "P", c.x, c.y, 0, 0);
      else
        drawCircle(file.pc(), "D", c.x, c.y, c.radius, 0);
      // Unlike FAIL(), this does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << "not refused: " << c.x << "," << c.y << " r " << c.radius;
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), platform::err::Overflow);
    }
    // The range check has to come before the PD; is written, otherwise a refused draw would leave
    // the pen down in the file.
    EXPECT_EQ(file.text(), hpglLines({"PU;", "PA 32767,-32768;"}));
  }
}

TEST(HpglInstructions, AnUnknownDeviceDrawsNothing) {
  HpglFile file;
  LineTypeTable table{};
  penMove(file.pc(), "X", 1, 1, 0);
  // Device letters are case-sensitive: "p" is not the plotter.
  penDraw(file.pc(), "p", 1, 1, 0, 0);
  selectPen(file.pc(), "", 1);
  selectLineType(file.pc(), "X", 0, table);
  drawCircle(file.pc(), "X", 0, 0, 5, 1);
  setPenState(file.pc(), "X", true);
  EXPECT_EQ(file.text(), "");
}

TEST(HpglInstructions, AFailedWriteIsReported) {
  auto pc = platform::makeScriptedPc("");
  // On Linux this device can be opened, but writes to it fail as if the disk were full.
  pc->files.open(kHpglChannel, "/dev/full", platform::FileMode::Output);
  // These draws stand outside the try block, so the test also relies on the error surfacing at the
  // close and not here.
  for (int i = 0; i < 100; ++i) penDraw(*pc, "D", i, i, 0, 0);
  try {
    pc->files.close(kHpglChannel);
    FAIL() << "the lost output was not reported";
  } catch (const platform::BasicError& e) {
    EXPECT_EQ(e.number(), platform::err::DiskFull);
  }
}

// A small plot of everything at once, rendered by hp2xx into the build folder
// (sample_plot.png) for a person to look at.
TEST(HpglInstructions, ASamplePlotOfEveryOperation) {
  HpglFile file;
  auto& pc = file.pc();
  LineTypeTable table{};
  table[0] = {2, 0, 2.0f};
  const PlotWindow window{0, 8, 0, 6};
  selectPen(pc, "D", 1);
  selectLineType(pc, "D", 0, table);
  std::vector<float> fx{0, 8, 8, 0, 0}, fy{0, 0, 6, 6, 0};
  const PlotSettings plot = testing::diskPlot(window);
  drawClippedPolyline(pc, plot, fx, fy, 1);
  // A star whose points reach beyond the window: cut at the frame.
  std::vector<float> sx, sy;
  // Eleven points in steps of 36 degrees, the last repeating the first to close the outline. The
  // first lies at the top, y = 3 + 4.5 = 7.5, above the window's edge at 6.
  for (int k = 0; k <= 10; ++k) {
    float r = k % 2 ? 1.5f : 4.5f;
    float a = 1.5707963f + 3.1415927f * k / 5;
    sx.push_back(4 + r * std::cos(a));
    sy.push_back(3 + r * std::sin(a));
  }
  selectPen(pc, "D", 2);
  drawClippedPolyline(pc, plot, sx, sy, 2);
  selectLineType(pc, "D", 1, table);
  std::vector<float> dx{-1, 9}, dy{1, 5};
  drawClippedPolyline(pc, plot, dx, dy, 3);
  // The line type stays in force in the plotter until changed, so solid is restored before the
  // circle.
  selectLineType(pc, "D", 0, table);
  // Places the pen at the circle's centre, (4114, 3098) in plotter units, since the 0, 0 given to
  // drawCircle is not written.
  penMove(pc, "D", qvcommon::toPlotUnits(kPlotter, 4, 0), qvcommon::toPlotUnits(kPlotter, 3, 0), 0);
  drawCircle(pc, "D", 0, 0, 1016, 0);
  selectPen(pc, "D", 0);
  std::string text = file.text();
  auto errors = testing::hpglGrammarErrors(text);
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  testing::expectReadableByHp2xx(text, std::string(QV_BINARY_DIR) + "/borelib/sample_plot.png");
}

}  // namespace
}  // namespace borelib
