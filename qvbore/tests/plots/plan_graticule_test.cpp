// The corner braces and graticule tick marks of option 11: where they stand against
// PROJ's projection of the same nodes, the node on a corner, the step asked again, F9
// then Q among the marks, and a node that cannot be projected.
#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>

#include "qvbore/tests/plots/plan_fixture.h"

namespace qvbore {
namespace {

using borelib::testing::HpglStroke;
using qvtest::PlanKeys;
using qvtest::PlanRows;

const std::string kF9 = "\x1b[20~";

// The two-point strokes of pen 1 a length long, across (a tick's bar, a brace's arm)
// or in any direction.
std::vector<HpglStroke> barsOf(const std::string& hpgl, int length, bool across) {
  std::vector<HpglStroke> out;
  for (const auto& s : borelib::testing::hpglStrokes(hpgl)) {
    if (s.pen != 1 || s.points.size() != 2) continue;
    int dx = s.points[1].x - s.points[0].x, dy = s.points[1].y - s.points[0].y;
    if (std::lround(std::hypot(dx, dy)) != length) continue;
    if (across && dy != 0) continue;
    out.push_back(s);
  }
  return out;
}

// The centres of the tick marks: the middle of each bar 100 units across.
std::vector<std::array<double, 2>> tickCentres(const std::string& hpgl) {
  std::vector<std::array<double, 2>> out;
  for (const auto& s : barsOf(hpgl, 100, true))
    out.push_back({(s.points[0].x + s.points[1].x) / 2.0, static_cast<double>(s.points[0].y)});
  return out;
}

class Graticule : public qvtest::PlanFolder {
 protected:
  void SetUp() override {
    PlanFolder::SetUp();
    writeText("M.PRJ", qvtest::kMercatorProjection);
    qvtest::writeDataBase("DB", {.wells = {{.id = "W-1",
                                            .latitude = 39.01,
                                            .longitude = -104.81,
                                            .topElevation = 5900,
                                            .totalDepth = 100,
                                            .beds = {{"A", 0, 100}}}}});
  }
};

// PROJ places the nodes of the test projection; each tick stands where the node falls
// on the map at its scale and offsets, within a plotter unit, and no tick elsewhere.
TEST_F(Graticule, TickMarksStandWherePROJProjectsTheirNodes) {
  PlanRows rows;
  writeControl(rows);
  ASSERT_EQ(planView(PlanKeys{.ticks = "Y\n0,0,30\n"}.text()), 0) << screens;
  std::string text = hpgl();
  borelib::testing::expectValidHpgl(text);
  auto ticks = tickCentres(text);

  PJ_CONTEXT* context = proj_context_create();
  PJ* tm = proj_create(context,
                       "+proj=tmerc +lat_0=0 +lon_0=-104.8125 +k_0=0.9996 +x_0=0 +y_0=0 "
                       "+a=6378206.4 +b=6356583.8 +units=m");
  ASSERT_NE(tm, nullptr);
  auto feet = [&](double lat, double lon) {
    PJ_COORD c = proj_trans(tm, PJ_FWD, proj_coord(proj_torad(lon), proj_torad(lat), 0, 0));
    return std::array<double, 2>{c.xy.x / 1000 * qvcommon::kFeetPerKilometre,
                                 c.xy.y / 1000 * qvcommon::kFeetPerKilometre};
  };
  // The map's extent: its corners, and the central meridian at its lowest and highest
  // latitudes where that lies within them.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (auto [lat, lon] : {std::pair{39 + 2 / 60.0, -(104 + 50 / 60.0)},
                          {39.0, -(104 + 50 / 60.0)},
                          {39.0, -(104 + 47 / 60.0)},
                          {39 + 2 / 60.0, -(104 + 47 / 60.0)}}) {
    auto p = feet(lat, lon);
    minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
    minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
  }
  for (double lat : {39.0, 39 + 2 / 60.0}) {
    auto p = feet(lat, -104.8125);
    if (p[0] >= minX && p[0] <= maxX) minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
  }
  double width = (maxX - minX) * 12 / 12000, height = (maxY - minY) * 12 / 12000;
  std::vector<std::array<double, 2>> expected;
  for (int i = 0; i <= 5; ++i) {
    for (int j = 0; j <= 7; ++j) {
      auto p = feet(39 + i * 30 / 3600.0, -(104 + 50 / 60.0) + j * 30 / 3600.0);
      double x = (p[0] - minX) * 12 / 12000, y = (p[1] - minY) * 12 / 12000;
      if (x < -1e-9 || y < -1e-9 || x > width + 1e-9 || y > height + 1e-9) continue;
      expected.push_back({(x + 1) * 1016 + 50, (y + 1) * 1016 + 50});
    }
  }
  proj_destroy(tm);
  proj_context_destroy(context);

  // The grid of 30 seconds: 5 rows of 7 inside the sheared quadrangle's window at the
  // least, the corner nodes among them.
  EXPECT_GE(expected.size(), 35u);
  ASSERT_EQ(ticks.size(), expected.size());
  for (const auto& e : expected) {
    bool found = false;
    for (const auto& t : ticks) found = found || (std::fabs(t[0] - e[0]) <= 1 && std::fabs(t[1] - e[1]) <= 1);
    EXPECT_TRUE(found) << e[0] << "," << e[1];
  }
}

// On a map whose corners are nodes, the braces stand at the corners, each turned a
// quarter further, and the nodes there are left to them.
TEST_F(Graticule, BracesTakeTheCornerNodes) {
  writeControl(PlanRows{});
  struct Case {
    const char* braces;
    std::size_t braceArms;
    std::size_t ticks;
  } cases[] = {{"Y\n", 8, 12 - 4}, {"N\n", 0, 12}, {"\n", 0, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.braces);
    ASSERT_EQ(planView(PlanKeys{.projection = "M.PRJ", .braces = c.braces, .ticks = "Y\n0,1,0\n"}.text()), 0)
        << screens;
    std::string text = hpgl();
    borelib::testing::expectValidHpgl(text);
    auto arms = barsOf(text, 250, false);
    EXPECT_EQ(arms.size(), c.braceArms);
    EXPECT_EQ(tickCentres(text).size(), c.ticks);
    if (arms.size() != 8) continue;
    // NW: right and down; SW: up and right; SE: left and up; NE: down and left.
    int directions[8][2] = {{1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 0}};
    for (std::size_t k = 0; k < 8; ++k) {
      int dx = arms[k].points[1].x - arms[k].points[0].x, dy = arms[k].points[1].y - arms[k].points[0].y;
      EXPECT_EQ(dx, directions[k][0] * 250) << k;
      EXPECT_EQ(dy, directions[k][1] * 250) << k;
    }
    // The arms of each brace start at a corner of the window.
    std::vector<std::array<int, 2>> corners;
    for (const auto& a : arms) corners.push_back({a.points[0].x, a.points[0].y});
    EXPECT_EQ(corners[0], corners[1]);
    EXPECT_EQ(corners[0][0], corners[2][0]);
    EXPECT_EQ(corners[2][1], corners[4][1]);
    EXPECT_EQ(corners[4][0], corners[6][0]);
    EXPECT_EQ(corners[6][1], corners[0][1]);
  }
}

// A step of 0 or less is asked again, as is one that gives more marks than a map
// takes; the question stays on the plot's message line.
TEST_F(Graticule, AStepThatCannotBeDrawnIsAskedAgain) {
  writeControl(PlanRows{});
  ASSERT_EQ(planView(PlanKeys{.projection = "M.PRJ", .ticks = "Y\n0,0,0\n-1,0,0\n0,0,0.1\n0,1,0\n"}.text()), 0)
      << screens;
  EXPECT_NE(screens.find("DELTA MUST BE ABOVE 0 - ENTER DELTA(DD,MM,SS): -1,0,0"), std::string::npos) << screens;
  EXPECT_NE(screens.find("DELTA GIVES MORE THAN 100000 TICK MARKS - ENTER DELTA(DD,MM,SS): 0,1,0"), std::string::npos)
      << screens;
  EXPECT_EQ(tickCentres(hpgl()).size(), 12u);
}

// F9 then Q among the tick marks stops them; the option ends as always.
TEST_F(Graticule, FNineThenQStopsTheTickMarks) {
  writeControl(PlanRows{});
  bool open = true;
  ASSERT_EQ(planView(PlanKeys{.projection = "M.PRJ", .ticks = "Y\n0,0,6\n" + kF9 + "Q"}.text(),
                     [&](SharedState& s) {
                       open = false;
                       for (int channel = 1; channel <= 7; ++channel) open = open || s.pc.files.isOpen(channel);
                       EXPECT_EQ(s.pc.keyboard.trap(), platform::Keyboard::Trap::Off);
                     }),
            0)
      << screens;
  EXPECT_FALSE(open);
  std::string text = hpgl();
  borelib::testing::expectValidHpgl(text);
  // Of the 21 by 31 nodes at 6 seconds, a few.
  EXPECT_LT(tickCentres(text).size(), 20u);
  EXPECT_EQ(text.substr(text.size() - 7), "SP 0;\r\n");
}

// A node at the pole cannot be projected on a Mercator map: the marks end there, the
// user is told which, and the option ends through its closing.
TEST_F(Graticule, ANodeThatCannotBeProjectedEndsTheTickMarks) {
  writeControl(PlanRows{.nw = "89,30,0,N,104,50,0,W",
                        .sw = "89,0,0,N,104,50,0,W",
                        .se = "89,0,0,N,104,30,0,W",
                        .ne = "89,30,0,N,104,30,0,W",
                        .scales = "20000000,20000000",
                        .rest = {"2,1,40"}});
  bool open = true;
  ASSERT_EQ(planView(PlanKeys{.projection = "M.PRJ", .ticks = "Y\n1,0,0\n", .after = "\n"}.text(),
                     [&](SharedState& s) {
                       open = false;
                       for (int channel = 1; channel <= 7; ++channel) open = open || s.pc.files.isOpen(channel);
                       EXPECT_EQ(s.hangFlag, "N");
                     }),
            0)
      << screens;
  EXPECT_FALSE(open);
  EXPECT_NE(screens.find("TRANSFORMATION CANNOT BE COMPUTED AT THE POLES"), std::string::npos) << screens;
  EXPECT_NE(screens.find("THE NODE AT 90  0  0     N 105 0  0     W CANNOT BE PROJECTED\nTHE TICK MARKS END THERE"),
            std::string::npos)
      << screens;
  borelib::testing::expectValidHpgl(hpgl());
}

}  // namespace
}  // namespace qvbore
