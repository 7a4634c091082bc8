// Hatching and fills: the scan lines, and the HP-GL of hatched polygons, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "borelib/hatching.h"
#include "borelib/testing/hpgl_check.h"

namespace borelib {
namespace {

using testing::expectValidHpgl;
using testing::HpglFile;
using testing::hpglLines;
using testing::kWindow;

struct Polygon {
  std::vector<float> x, y;
};

const Polygon kUnitSquare{{1, 2, 2, 1, 1}, {1, 1, 2, 2, 1}};
// A square with a square hole: the outer ring closed, then the inner one.
const Polygon kRing{{0, 4, 4, 0, 0, 1, 3, 3, 1, 1}, {0, 0, 4, 4, 0, 1, 1, 3, 3, 1}};

// n points zigzagging between y = low and y = high from x = start by step: n - 1 edges
// that every line between them crosses.
void zigzag(Polygon& p, int n, float start, float step, float low, float high) {
  for (int k = 0; k < n; ++k) {
    p.x.push_back(start + step * static_cast<float>(k));
    p.y.push_back(k % 2 ? high : low);
  }
}

struct HatchCase {
  const char* name;
  Polygon polygon;
  float angle, spacing;
  PlotWindow window;
  std::string expected;
};

void PrintTo(const HatchCase& c, std::ostream* os) { *os << c.name; }

class Hatch : public ::testing::TestWithParam<HatchCase> {};

TEST_P(Hatch, DrawsItsLinesBackAndForthClippedToTheWindow) {
  const HatchCase& c = GetParam();
  HpglFile file;
  hatchPolygon(file.pc(), testing::diskPlot(c.window), c.polygon.x, c.polygon.y, c.angle, c.spacing, 1);
  std::string text = file.text();
  EXPECT_EQ(text, c.expected);
  if (!text.empty()) expectValidHpgl(text);
}

// A polygon whose band from y = 0 to 1 is plain and whose band from 1 to 3 is crossed
// 102 times by every line: the first two lines are drawn, the third ends the hatch.
Polygon combOf102() {
  Polygon p{{0, 20}, {0, 0}};
  zigzag(p, 102, 20, -0.1f, 1, 3);
  p.x.insert(p.x.end(), {0, 0});
  p.y.insert(p.y.end(), {3, 0});
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Hatch,
    ::testing::Values(HatchCase{"SquareAtZeroDegrees", kUnitSquare, 0, 0.25f, kWindow,
                                hpglLines({"PU;", "PA 1066,1193;", "PD;", "PA 2082,1193;", "PU;",  //
                                           "PU;", "PA 2082,1447;", "PD;", "PA 1066,1447;", "PU;",  //
                                           "PU;", "PA 1066,1701;", "PD;", "PA 2082,1701;", "PU;",  //
                                           "PU;", "PA 2082,1955;", "PD;", "PA 1066,1955;", "PU;"})},
                      // Vertical lines, taken from the right (the hatch frame's y is the page's -x).
                      HatchCase{"SquareAtNinetyDegrees", kUnitSquare, 90, 0.25f, kWindow,
                                hpglLines({"PU;", "PA 1955,1066;", "PD;", "PA 1955,2082;", "PU;",  //
                                           "PU;", "PA 1701,2082;", "PD;", "PA 1701,1066;", "PU;",  //
                                           "PU;", "PA 1447,1066;", "PD;", "PA 1447,2082;", "PU;",  //
                                           "PU;", "PA 1193,2082;", "PD;", "PA 1193,1066;", "PU;"})},
                      HatchCase{"RingWithAHole", kRing, 0, 1, kWindow,
                                hpglLines({"PU;", "PA 50,558;",    "PD;", "PA 4114,558;",  "PU;",  //
                                           "PU;", "PA 4114,1574;", "PD;", "PA 3098,1574;", "PU;",  //
                                           "PU;", "PA 1066,1574;", "PD;", "PA 50,1574;",   "PU;",  //
                                           "PU;", "PA 50,2590;",   "PD;", "PA 1066,2590;", "PU;",  //
                                           "PU;", "PA 3098,2590;", "PD;", "PA 4114,2590;", "PU;",  //
                                           "PU;", "PA 4114,3606;", "PD;", "PA 50,3606;",   "PU;"})},
                      // Cut at the window's left edge; the lines below the window are not even tried
                      // (each would leave a "PU;").
                      HatchCase{"HalfOutsideTheWindow", Polygon{{-2, 2, 2, -2, -2}, {-4, -4, 2, 2, -4}}, 0, 1, kWindow,
                                hpglLines({"PU;", "PA 50,558;", "PD;", "PA 2082,558;", "PU;",  //
                                           "PU;", "PA 2082,1574;", "PD;", "PA 50,1574;", "PU;"})},
                      HatchCase{"MoreThan100CrossingsEndTheHatch", combOf102(), 0, 0.5f, PlotWindow{0, 20, 0, 8},
                                hpglLines({"PU;", "PA 50,304;", "PD;", "PA 20370,304;", "PU;",  //
                                           "PU;", "PA 20370,812;", "PD;", "PA 50,812;", "PU;"})},
                      HatchCase{"SpacingZeroDrawsNothing", kUnitSquare, 0, 0, kWindow, ""},
                      HatchCase{"NegativeSpacingDrawsNothing", kUnitSquare, 30, -0.25f, kWindow, ""},
                      HatchCase{"SpacingBelowADeviceUnitIsRefused", kUnitSquare, 0, 0.0005f, kWindow, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HatchPolygon, TellsWhyItStops) {
  struct Case {
    Polygon polygon;
    float spacing;
    const char* message;  // nullptr: none
  } cases[] = {
      {combOf102(), 0.5f, "MORE THAN 100 INTERSECTIONS-ABORTING HATCH"},
      {kUnitSquare, 0.0005f, "HATCH SPACING TOO SMALL-ABORTING HATCH"},
      {kUnitSquare, 0, nullptr},
      {kUnitSquare, -1, nullptr},
      // One device unit apart is still drawn.
      {kUnitSquare, 0.001f, nullptr},
  };
  for (const auto& c : cases) {
    HpglFile file;
    std::string printed;
    file.pc().screen.setTeeHook([&](std::string_view t) { printed += t; });
    hatchPolygon(file.pc(), testing::diskPlot(PlotWindow{0, 20, 0, 8}), c.polygon.x, c.polygon.y, 0, c.spacing, 1);
    EXPECT_EQ(printed, c.message ? std::string(c.message) + "\n" : "") << c.spacing;
    if (c.spacing == 0.001f) {
      std::string text = file.text();
      // Five lines of HP-GL for each hatch line of the inch (the sum of the steps may
      // leave out or add the last one).
      EXPECT_NEAR(static_cast<double>(std::count(text.begin(), text.end(), '\n')) / 5, 1000, 1);
    }
  }
}

TEST(ScanLineIntersections, CountEachEdgeFromItsStartToItsEnd) {
  Polygon hundred, hundredAndOne;
  zigzag(hundred, 101, 0, 0.1f, 0, 2);
  zigzag(hundredAndOne, 102, 0, 0.1f, 0, 2);
  struct Case {
    const char* name;
    Polygon polygon;
    float lineY;
    std::vector<float> crossings;
    bool ok;
  } cases[] = {
      // A vertex that is a local minimum or maximum is counted once.
      {"local minimum", {{0, 2, 4, 0}, {2, 0, 2, 2}}, 0, {2}, true},
      {"local maximum", {{0, 2, 4, 0}, {0, 2, 0, 0}}, 2, {2}, true},
      {"vertex on a side", {{0, 2, 0, 0}, {0, 2, 4, 0}}, 2, {0, 2}, true},
      // The step from the outer ring's closing point to the hole is no edge.
      {"ring with a hole", kRing, 0.5f, {0, 4}, true},
      {"hole", kRing, 2, {0, 1, 3, 4}, true},
      // A ring that does not come back to its first point has no closing edge.
      {"open ring", {{0, 4, 4, 0}, {0, 0, 4, 4}}, 2, {4}, true},
      {"horizontal edges never cross", {{0, 4, 4, 0, 0}, {0, 0, 4, 4, 0}}, 4, {}, true},
      {"100 crossings", hundred, 1, {}, true},
      {"101 crossings", hundredAndOne, 1, {}, false},
  };
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc("");
    std::string printed;
    pc->screen.setTeeHook([&](std::string_view t) { printed += t; });
    Intersections xs{};
    int count = -1;
    EXPECT_EQ(scanLineIntersections(*pc, c.lineY, c.polygon.x, c.polygon.y, xs, count), c.ok) << c.name;
    EXPECT_EQ(printed, c.ok ? "" : "MORE THAN 100 INTERSECTIONS-ABORTING HATCH\n") << c.name;
    if (!c.ok || c.crossings.empty()) continue;
    EXPECT_EQ(std::vector<float>(xs.begin(), xs.begin() + count), c.crossings) << c.name;
  }
  // The zigzag's crossings come out sorted however the edges run.
  Polygon back;
  zigzag(back, 101, 10, -0.1f, 0, 2);
  auto pc = platform::makeScriptedPc("");
  Intersections xs{};
  int count = 0;
  ASSERT_TRUE(scanLineIntersections(*pc, 1, back.x, back.y, xs, count));
  ASSERT_EQ(count, 100);
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
}

TEST(FillPolygonDevice, OnTheScreenDrawsOnlyWhatTheViewportShows) {
  // A window of 7620 by 5715 plotter units on a viewport of 601 by 451 pixels, and
  // polygons far larger than it: the lines of the fill above and below the screen are
  // not tried, and those on it are drawn across the viewport only, with the pixels and
  // in the directions of the whole fill.
  auto picture = [](const Polygon& p) {
    auto pc = platform::makeScriptedPc("");
    pc->video.setMode(12);
    pc->video.picture().setViewport(10, 10, 610, 460);
    pc->video.picture().setWindow(-3810, -2857.5, 3810, 2857.5);
    const auto& g = pc->video.picture();
    const std::uint64_t before = g.version();
    fillPolygonDevice(*pc, "S", p.x, p.y, 15);
    // The picture, then the number of drawing operations: two a line tried.
    std::vector<std::uint64_t> pixels;
    for (int y = 0; y < g.height(); ++y)
      for (int x = 0; x < g.width(); ++x) pixels.push_back(g.pixel(x, y));
    pixels.push_back(g.version() - before);
    return pixels;
  };
  // Twelve million units below and above the screen, 3 million lines; the same fill
  // begun 1.5 million lines later and ended just above the screen; one far beyond
  // every edge, beyond 32 bits even, and one whose right edge is on the screen.
  const Polygon tall{{-1000, 1000, 1000, -1000, -1000}, {-12e6f, -12e6f, 12e6f, 12e6f, -12e6f}};
  const Polygon cut{{-1000, 1000, 1000, -1000, -1000}, {-4000, -4000, 4000, 4000, -4000}};
  const Polygon wide{{-3e9f, 3e9f, 3e9f, -3e9f, -3e9f}, {-3e9f, -3e9f, 3e9f, 3e9f, -3e9f}};
  const Polygon edge{{-12e6f, 1000, 1000, -12e6f, -12e6f}, {-4000, -4000, 4000, 4000, -4000}};
  const Polygon cutEdge{{-4000, 1000, 1000, -4000, -4000}, {-4000, -4000, 4000, 4000, -4000}};
  ASSERT_EQ(std::fmod(-4000.0 - -12e6, 16), 0);
  std::vector<std::uint64_t> seen = picture(tall);
  EXPECT_EQ(seen, picture(cut));
  EXPECT_LT(seen.back(), 2000u);
  // Every row of the viewport is filled in the middle of the screen, nothing above or
  // below it.
  for (int y = 0; y < 480; ++y)
    EXPECT_EQ(seen[static_cast<std::size_t>(y * 640 + 310)], y >= 10 && y <= 460 ? 15u : 0u) << y;
  // The whole viewport filled, and nothing else; then lines cut at the screen's edge.
  std::vector<std::uint64_t> all = picture(wide);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(all[static_cast<std::size_t>(y * 640 + x)], x >= 10 && x <= 610 && y >= 10 && y <= 460 ? 15u : 0u)
          << x << "," << y;
  EXPECT_EQ(picture(edge), picture(cutEdge));
}

}  // namespace
}  // namespace borelib
