// Option 11 as the user drives it: what each posting option draws and exports for the
// wells of a small data base, every way the option ends, the screen, F9 then Q, the
// device answers, the corner braces and tick marks, and the option through the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "borelib/font_selection.h"
#include "borelib/stroke_font.h"
#include "platform/testing/run_program.h"
#include "qvbore/tests/plots/plan_fixture.h"
#include "qvcommon/checked_items.h"

namespace qvbore {
namespace {

using borelib::testing::HpglStroke;
using qvtest::Bed;
using qvtest::PlanKeys;
using qvtest::PlanRows;
using qvtest::Well;

const std::string kF9 = "\x1b[20~";
// Posting symbol 1 at scale 40: a circle of radius 20; labels 0.1 by 0.15 inch.
constexpr int kSymbolRadius = 20;
constexpr int kLabelWidth = 102;
constexpr int kLabelHeight = 152;

// The wells of the tests. W-4 is inclined 30 degrees from the horizontal towards the
// east: it reaches 100 feet down 173 feet east of its top.
std::vector<Well> planWells() {
  return {
      {.id = "W-1",
       .latitude = 39.005,
       .longitude = -104.82,
       .topElevation = 5900,
       .totalDepth = 300,
       .beds = {{"A", 0, 100, {1.5f, 2}}, {"B", 100, 250, {3, 4}}, {"C", 250, 280}, {"A", 280, 300}}},
      {.id = "W-2",
       .latitude = 39.010,
       .longitude = -104.81,
       .topElevation = 6000,
       .totalDepth = 300,
       .beds = {{"A", 0, 50}, {"B", 50, 80}, {"A", 80, 120}, {"B", 120, 300, {9, 8}}}},
      {.id = "W-3",
       .latitude = 39.015,
       .longitude = -104.80,
       .topElevation = 5900,
       .totalDepth = 300,
       .beds = {{"A", 0, 100}, {"B", 100.01f, 300}}},
      {.id = "W-4",
       .latitude = 39.020,
       .longitude = -104.825,
       .topElevation = 5900,
       .totalDepth = 400,
       .bearing = 90,
       .plunge = 30,
       .beds = {{"A", 0, 200, {5, 6}}, {"B", 200, 400}}},
      // North of the map.
      {.id = "W-5",
       .latitude = 39.05,
       .longitude = -104.81,
       .topElevation = 5900,
       .totalDepth = 100,
       .beds = {{"A", 0, 100}}},
      {.id = "W-6", .latitude = 39.012, .longitude = -104.79, .topElevation = 5900, .totalDepth = 100},
      {.id = "W-7",
       .latitude = 39.013,
       .longitude = -104.805,
       .topElevation = 5900,
       .totalDepth = 100,
       .deleted = true,
       .beds = {{"A", 0, 100}}},
  };
}

class PlanView : public qvtest::PlanFolder {
 protected:
  void SetUp() override {
    PlanFolder::SetUp();
    qvtest::writeDataBase("DB", {.title = "PLAN TESTS", .variableCount = 2, .wells = planWells()});
  }

  struct Left {
    bool channelOpen = true;
    platform::Keyboard::Trap trap = platform::Keyboard::Trap::On;
    std::string hangFlag;
    int beeps = 0;
  };
  int planAndLook(const std::string& keys, Left& left) {
    return planView(keys, [&](SharedState& s) {
      left.channelOpen = false;
      for (int channel = 1; channel <= 7; ++channel) left.channelOpen = left.channelOpen || s.pc.files.isOpen(channel);
      left.trap = s.pc.keyboard.trap();
      left.hangFlag = s.hangFlag;
      for (const auto& sound : s.pc.speaker.log()) left.beeps += sound == "BEEP" ? 1 : 0;
    });
  }

  std::string lastScreen() const {
    auto list = screenList();
    return list.empty() ? std::string() : list.back();
  }

  // The device point of a well on the map of the rows, posted at level.
  std::array<double, 2> wellPoint(const qvbore::PlanMap& map, const Well& well, float level) {
    auto feet = feetAt(well.latitude, well.longitude);
    double east = 0, north = 0;
    if (well.plunge != 90) {
      double across = (well.topElevation - level) / std::tan(well.plunge * M_PI / 180);
      east = across * std::sin(well.bearing * M_PI / 180);
      north = across * std::cos(well.bearing * M_PI / 180);
    }
    auto p = diskPoint(map, feet[0] + east, feet[1] + north);
    return {static_cast<double>(p[0]), static_cast<double>(p[1])};
  }

  // The HP-GL of a label drawn as the option draws it, with the font of the build.
  std::string labelHpgl(const std::string& text, int x, int y) {
    borelib::testing::HpglFile file;
    borelib::FontArray font;
    int current = -1, wanted = 0, error = 0;
    borelib::selectFont(file.pc(), std::string(QV_BINARY_DIR) + "/qvfiles/", current, wanted, font, error, 25);
    borelib::drawText(file.pc(), "D", x, y, text, font, {0, 0, kLabelWidth, kLabelHeight}, 2);
    return file.text();
  }
};

Well wellNamed(const std::string& id) {
  for (const auto& w : planWells()) {
    if (w.id == id) return w;
  }
  ADD_FAILURE() << id;
  return {};
}

// Each posting option on the wells: the symbols where each value is posted (an
// inclined hole where it reaches the posted level), the labels beside them, one under
// the other for a well with several, and the X,Y,Z line of each value. Wells left out:
// W-5 beyond the map, W-6 without beds, W-7 deleted.
TEST_F(PlanView, EachPostingOptionPostsAndExportsItsValues) {
  struct Post {
    const char* well;
    const char* text;  // the label, none for the symbol alone
    float value;       // in the X,Y,Z file
    float level;       // where it is posted
  };
  struct Case {
    const char* name;
    const char* option;
    const char* datum;
    std::vector<std::string> rest;
    std::vector<Post> posts;
    bool outside;  // W-5 has a posting, beyond the map
    bool exported = true;
  } cases[] = {
      {"0: the symbol alone",
       "0",
       "NOSTRAT,,0",
       {"2,1,40"},
       {{"W-1", "", 0, 5900}, {"W-2", "", 0, 6000}, {"W-3", "", 0, 5900}, {"W-4", "", 0, 5900}},
       true,
       false},
      {"1: the identifiers, exported as 0",
       "1",
       "NOSTRAT,,0",
       {"2,1,40"},
       {{"W-1", "W-1", 0, 5900}, {"W-2", "W-2", 0, 6000}, {"W-3", "W-3", 0, 5900}, {"W-4", "W-4", 0, 5900}},
       true},
      {"2: the tops",
       "2",
       "NOSTRAT,,0",
       {"2,1,40"},
       {{"W-1", " 5900", 5900, 5900},
        {"W-2", " 6000", 6000, 6000},
        {"W-3", " 5900", 5900, 5900},
        {"W-4", " 5900", 5900, 5900}},
       true},
      {"3: the hole bottoms, at the tops",
       "3",
       "NOSTRAT,,0",
       {"2,1,40"},
       {{"W-1", " 5600", 5600, 5900},
        {"W-2", " 5700", 5700, 6000},
        {"W-3", " 5600", 5600, 5900},
        {"W-4", " 5700", 5700, 5900}},
       true},
      {"4: the total depths",
       "4",
       "NOSTRAT,,0",
       {"2,1,40"},
       {{"W-1", " 300", 300, 5900}, {"W-2", " 300", 300, 6000}, {"W-3", " 300", 300, 5900}, {"W-4", " 400", 400, 5900}},
       true},
      {"5: a unit met twice posts twice",
       "5",
       "NOSTRAT,,0",
       {"2,1,40", "A,\"\""},
       {{"W-1", " 5900", 5900, 5900},
        {"W-1", " 5620", 5620, 5620},
        {"W-2", " 6000", 6000, 6000},
        {"W-2", " 5920", 5920, 5920},
        {"W-3", " 5900", 5900, 5900},
        {"W-4", " 5900", 5900, 5900}},
       true},
      {"6: the bottoms of a unit, the inclined hole where it reaches them",
       "6",
       "NOSTRAT,,0",
       {"2,1,40", "B,\"\""},
       {{"W-1", " 5650", 5650, 5650},
        {"W-2", " 5920", 5920, 5920},
        {"W-2", " 5700", 5700, 5700},
        {"W-3", " 5600", 5600, 5600},
        {"W-4", " 5700", 5700, 5700}},
       false},
      // Hung on the bottom of A at 5800: the depths are those without hanging.
      {"7: the depth to a unit, hanging",
       "7",
       "A,,5800",
       {"2,1,40", "DEPTH,B"},
       {{"W-1", " 100", 100, 5800},
        {"W-2", " 50", 50, 5800},
        {"W-2", " 120", 120, 5730},
        {"W-3", " 100.00", 100.009766f, 5799.99f},
        {"W-4", " 100", 100, 5800}},
       false},
      // W-3's B starts 0.01 below its A: no contact.
      {"8: the contacts",
       "8",
       "NOSTRAT,,0",
       {"2,1,40", "A,B"},
       {{"W-1", " 5800", 5800, 5800},
        {"W-2", " 5950", 5950, 5950},
        {"W-2", " 5880", 5880, 5880},
        {"W-4", " 5800", 5800, 5800}},
       false},
      {"9: the interval between two contacts",
       "9",
       "NOSTRAT,,0",
       {"2,1,40", "A,B", "C,A"},
       {{"W-1", " 180", 180, 5900}},
       false},
      {"10: the datum shifts",
       "10",
       "A,,5800",
       {"2,1,40"},
       {{"W-1", " 0", 0, 5900}, {"W-2", "-150", -150, 5850}, {"W-3", " 0", 0, 5900}, {"W-4", " 0", 0, 5900}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("P.XYZ");
    PlanRows rows{.option = c.option, .datum = c.datum, .rest = c.rest};
    writeControl(rows);
    ASSERT_EQ(planView(PlanKeys{.xyz = "Y\nP.XYZ\nG\n1\n", .after = "\n"}.text()), 0) << screens;
    const std::string shown = screens;
    std::string text = hpgl();
    borelib::testing::expectValidHpgl(text);
    qvbore::PlanMap map = planMapOf(rows);

    auto circles = qvtest::hpglCircles(text);
    ASSERT_EQ(circles.size(), c.posts.size());
    std::vector<std::string> xyz = qvtest::crlfLines(xyzText());
    ASSERT_EQ(xyz.size(), c.exported ? c.posts.size() : 0u);
    std::string lastWell;
    int row = 0;
    for (std::size_t k = 0; k < c.posts.size(); ++k) {
      const Post& p = c.posts[k];
      SCOPED_TRACE(std::string(p.well) + " " + p.text);
      row = lastWell == p.well ? row + 1 : 0;
      lastWell = p.well;
      Well well = wellNamed(p.well);
      auto expected = wellPoint(map, well, p.level);
      EXPECT_EQ(circles[k].radius, kSymbolRadius);
      EXPECT_NEAR(circles[k].x, expected[0], 1);
      EXPECT_NEAR(circles[k].y, expected[1], 1);
      // The label right of the symbol by its scale, half a height below, 2 heights a row.
      if (*p.text) {
        std::string label =
            labelHpgl(p.text, circles[k].x + 40, circles[k].y - kLabelHeight / 2 - 2 * row * kLabelHeight);
        EXPECT_NE(text.find(label), std::string::npos);
      }
      if (!c.exported) continue;
      auto fields = qvtest::csvFields(xyz[k]);
      ASSERT_EQ(fields.size(), 7u) << xyz[k];
      EXPECT_EQ(qvcommon::trimBlanks(fields[0]), p.well);
      // The well's own location, wherever its value is posted.
      EXPECT_NEAR(std::stod(fields[1]), well.latitude, 1e-6);
      EXPECT_NEAR(std::stod(fields[2]), well.longitude, 1e-6);
      EXPECT_EQ(fields[3] + fields[4] + fields[5], "  000");
      EXPECT_NEAR(std::stod(fields[6]), p.value, 0.005);
    }
    bool outsideSaid = shown.find("1 WELL LIES OUTSIDE THE MAP WINDOW - LEFT OUT") != std::string::npos;
    EXPECT_EQ(outsideSaid, c.outside);
  }
}

// The slice at 5800, on the contact of A on B in W-1 and W-3: the upper unit's box, one
// set of hatch lines for A, two for B (W-2's unit there), the inclined W-4's box where
// it reaches the slice; each box's line with the unit's numbers.
TEST_F(PlanView, TheSliceOptionDrawsHatchedBoxes) {
  PlanRows rows{.option = "11", .rest = {"5800,0.25"}};
  writeControl(rows);
  ASSERT_EQ(planView(PlanKeys{.xyz = "Y\nP.XYZ\nC\n1\n", .after = "\n"}.text()), 0) << screens;
  const std::string shown = screens;
  std::string text = hpgl();
  borelib::testing::expectValidHpgl(text);
  qvbore::PlanMap map = planMapOf(rows);
  std::vector<HpglStroke> boxes;
  std::map<int, int> hatchPieces;
  for (const auto& s : borelib::testing::hpglStrokes(text)) {
    if (s.isBox())
      boxes.push_back(s);
    else if (s.points.size() == 2)
      ++hatchPieces[s.pen];
  }
  struct Box {
    const char* well;
    int pen;
    std::array<float, 5> values;
  } expected[] = {{"W-1", 2, {1.5f, 2, 0, 0, 0}}, {"W-2", 3, {9, 8, 0, 0, 0}}, {"W-3", 2, {}}, {"W-4", 2, {5, 6}}};
  ASSERT_EQ(boxes.size(), 4u);
  std::vector<std::string> xyz = qvtest::crlfLines(xyzText());
  ASSERT_EQ(xyz.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(expected[k].well);
    Well well = wellNamed(expected[k].well);
    auto centre = wellPoint(map, well, 5800);
    EXPECT_EQ(boxes[k].pen, expected[k].pen);
    EXPECT_EQ(boxes[k].lineType, "LT;");
    // A quarter inch square about the well's place.
    EXPECT_NEAR(boxes[k].points[0].x, centre[0] - 127, 1);
    EXPECT_NEAR(boxes[k].points[0].y, centre[1] + 127, 1);
    EXPECT_NEAR(boxes[k].points[2].x, centre[0] + 127, 1);
    EXPECT_NEAR(boxes[k].points[2].y, centre[1] - 127, 1);
    auto fields = qvtest::csvFields(xyz[k]);
    ASSERT_EQ(fields.size(), 11u) << xyz[k];
    EXPECT_EQ(qvcommon::trimBlanks(fields[0]), expected[k].well);
    auto feet = feetAt(well.latitude, well.longitude);
    EXPECT_NEAR(std::stod(fields[1]), feet[0] / qvcommon::kFeetPerKilometre, 0.0005);
    EXPECT_NEAR(std::stod(fields[2]), feet[1] / qvcommon::kFeetPerKilometre, 0.0005);
    for (std::size_t v = 0; v < 5; ++v) EXPECT_NEAR(std::stod(fields[6 + v]), expected[k].values[v], 0.005);
  }
  // A hatched once at 0.05 inch, B crossed at 0.1: both sets of lines are there.
  EXPECT_GT(hatchPieces[2], 3 * 4);
  EXPECT_GT(hatchPieces[3], 2 * 2);
  EXPECT_NE(shown.find("1 WELL LIES OUTSIDE THE MAP WINDOW - LEFT OUT"), std::string::npos);
}

// The slice box takes the fill of the columns: a fill type of 0 draws no hatch.
TEST_F(PlanView, ASliceBoxOfFillTypeZeroIsNotHatched) {
  qvtest::writeDataBase("DB", {.wells = {{.id = "C-1",
                                          .latitude = 39.01,
                                          .longitude = -104.81,
                                          .topElevation = 5900,
                                          .totalDepth = 300,
                                          .beds = {{"C", 0, 300}}}}});
  writeControl({.option = "11", .rest = {"5800,0.5"}});
  ASSERT_EQ(planView(PlanKeys{}.text()), 0) << screens;
  auto strokes = borelib::testing::hpglStrokes(hpgl());
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_TRUE(strokes[0].isBox());
  EXPECT_EQ(strokes[0].pen, 4);
}

// Every way out: channels closed, the trap off, no well left hung; nothing drawn when
// the option ends before the device; a message and one key, or none when the user
// declined the map.
TEST_F(PlanView, EveryWayOutClosesTheOption) {
  writeText("M.PRJ", qvtest::kMercatorProjection);
  struct Case {
    const char* name;
    PlanRows rows;
    PlanKeys keys;
    std::vector<std::string> messages;
    bool drawn;
    int beeps = 0;
    bool key = true;  // a key after the messages
  } cases[] = {
      {"a scale of 0", PlanRows{.scales = "0,12000"}, {}, {"INVALID MAP SCALE < OR = ZERO"}, false},
      {"a map over 60 inches",
       PlanRows{.scales = "2000,12000"},
       {},
       {"MAP SIZE(X,Y)=  86.230290  13.137069\n\nYOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
        "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES\nCHANGE SCALE OR OFFSETS TO REDUCE SIZE\n"
        "HIT ANY KEY TO RETURN TO MAIN MENU"},
       false,
       2},
      {"the map declined", PlanRows{}, PlanKeys{.proceed = "n\n"}, {"MAP SIZE(X,Y)=  15.21  13.14"}, false, 0, false},
      {"a control file cut short", PlanRows{.rest = {}}, {}, {"FILE C.PLN: ENDS IN THE MIDDLE OF LINE 12"}, false},
      {"a map too large for HP-GL",
       PlanRows{.scales = "5000,12000"},
       {},
       {"THE PLOT MEASURES 36.14 BY 12.51 INCHES: TOO LARGE FOR HP-GL"},
       false},
      {"corners that cannot be projected",
       PlanRows{.nw = "90,0,0,N,104,50,0,W", .ne = "90,0,0,N,104,47,0,W"},
       PlanKeys{.projection = "M.PRJ"},
       {"TRANSFORMATION CANNOT BE COMPUTED AT THE POLES", "Hit any key to continue."},
       false},
      {"corners on one point",
       PlanRows{.nw = "39,0,0,N,104,50,0,W", .se = "39,0,0,N,104,50,0,W", .ne = "39,0,0,N,104,50,0,W"},
       {},
       {"THE MAP HAS NO WIDTH OR NO HEIGHT: ITS CORNERS PROJECT ONTO A LINE"},
       false},
      {"a disk that fills",
       PlanRows{},
       PlanKeys{.disk = "/dev/full\n0,0,10000,8000\n"},
       {"FILE /dev/full COULD NOT BE WRITTEN: Disk full"},
       false},
      {"an X,Y,Z file on a disk that fills",
       PlanRows{},
       PlanKeys{.xyz = "Y\n/dev/full\nG\n2\n"},
       {"FILE /dev/full COULD NOT BE WRITTEN: Disk full"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("PLOT.HPG");
    writeControl(c.rows);
    Left left;
    EXPECT_EQ(planAndLook(c.keys.text() + "\n\n\n\n", left), 0) << screens;
    for (const auto& message : c.messages) EXPECT_NE(screens.find(message), std::string::npos) << message << screens;
    bool waited = lastScreen().find("Hit any key to continue.") != std::string::npos;
    EXPECT_EQ(waited, c.key) << lastScreen();
    EXPECT_FALSE(left.channelOpen);
    EXPECT_EQ(left.trap, platform::Keyboard::Trap::Off);
    EXPECT_EQ(left.hangFlag, "N");
    EXPECT_EQ(left.beeps, c.beeps);
    EXPECT_EQ(exists("PLOT.HPG"), c.drawn);
    if (c.drawn) borelib::testing::expectValidHpgl(hpgl());
  }
}

// A well whose place cannot be projected is named and left out, never drawn where the
// well before it stood.
TEST_F(PlanView, AWellThatCannotBeProjectedIsLeftOut) {
  // On a sphere, the transverse Mercator cannot take a point 90 degrees from its
  // central meridian.
  writeText("S.PRJ", "1\r\n6370\r\n6370\r\n104,48,45,W\r\n1\r\n");
  qvtest::writeDataBase("DB", {.wells = {{.id = "W-1",
                                          .latitude = 39.01,
                                          .longitude = -104.81,
                                          .topElevation = 5900,
                                          .totalDepth = 100,
                                          .beds = {{"A", 0, 100}}},
                                         {.id = "FAR",
                                          .latitude = 0,
                                          .longitude = -14.8125,
                                          .topElevation = 5900,
                                          .totalDepth = 100,
                                          .beds = {{"A", 0, 100}}}}});
  writeControl(PlanRows{});
  ASSERT_EQ(planView(PlanKeys{.projection = "S.PRJ", .xyz = "Y\nP.XYZ\nG\n2\n", .after = "\n"}.text()), 0) << screens;
  // The projection's own message, at the cursor after the pause instruction.
  EXPECT_NE(screens.find("RETURN TO CONTINUEPOINT PROJECTS INTO I"), std::string::npos) << screens;
  EXPECT_NE(lastScreen().find("WELL FAR CANNOT BE PROJECTED - LEFT OUT"), std::string::npos) << lastScreen();
  EXPECT_EQ(qvtest::hpglCircles(hpgl()).size(), 1u);
  EXPECT_EQ(qvtest::crlfLines(xyzText()).size(), 1u);
}

// A symbol that the symbol file does not hold is told once, however many wells; the
// labels are posted all the same.
TEST_F(PlanView, AMissingSymbolIsToldOnce) {
  PlanRows rows{.option = "4", .rest = {"2,77,40"}};
  writeControl(rows);
  ASSERT_EQ(planView(PlanKeys{.after = "\n"}.text()), 0) << screens;
  std::string last = lastScreen();
  std::string text = hpgl();
  std::size_t first = last.find("SYMBOL 77 IS NOT IN CONFIG8.SYM: THE WELLS ARE POSTED WITHOUT IT");
  ASSERT_NE(first, std::string::npos) << last;
  EXPECT_EQ(last.find("SYMBOL 77", first + 1), std::string::npos) << last;
  EXPECT_EQ(qvtest::hpglCircles(text).size(), 0u);
  auto w1 = wellPoint(planMapOf(rows), wellNamed("W-1"), 5900);
  std::string label = labelHpgl(" 300", static_cast<int>(w1[0]) + 40, static_cast<int>(w1[1]) - kLabelHeight / 2);
  EXPECT_NE(text.find(label), std::string::npos);
  borelib::testing::expectValidHpgl(text);
}

// F9 then Q ends the wells after the current one; the braces and tick marks are still
// offered, and the option ends as always.
TEST_F(PlanView, FNineThenQStopsTheWells) {
  std::vector<Well> wells;
  for (int k = 0; k < 30; ++k)
    wells.push_back({.id = "W-" + std::to_string(k),
                     .latitude = 39.001 + 0.001 * k,
                     .longitude = -104.82,
                     .topElevation = 5900,
                     .totalDepth = 100,
                     .beds = {{"A", 0, 100}}});
  qvtest::writeDataBase("DB", {.wells = wells});
  writeControl(PlanRows{});
  Left left;
  ASSERT_EQ(planAndLook(PlanKeys{.disk = "PLOT.HPG\n0,0,10000,8000\n" + kF9 + "Q"}.text(), left), 0) << screens;
  EXPECT_LT(qvtest::hpglCircles(hpgl()).size(), 30u);
  EXPECT_NE(screens.find("DO YOU WANT INTERNAL TICK MARKS?(y/N): N"), std::string::npos) << screens;
  EXPECT_FALSE(left.channelOpen);
  EXPECT_EQ(left.trap, platform::Keyboard::Trap::Off);
  borelib::testing::expectValidHpgl(hpgl());
}

// The device answers: "pr" is not built yet and is asked again, as is an answer that
// is none of them; an empty answer is the screen. On the screen the offsets are 0, so
// a map that its offsets alone push over 60 inches is drawn there.
TEST_F(PlanView, TheDeviceAnswersAndTheScreen) {
  writeControl(PlanRows{.offsets = "50,50"});
  std::string device;
  std::vector<std::string> tones;
  ASSERT_EQ(planView(PlanKeys{.device = "pr\nX\n", .disk = "", .after = "\n\n"}.text(),
                     [&](SharedState& s) {
                       device = s.plot.device;
                       tones = s.pc.speaker.log();
                     }),
            0)
      << screens;
  EXPECT_EQ(device, "S");
  EXPECT_NE(screens.find("PLOTTING ONTO A MAP ALREADY ON THE PLOTTER (PR) IS NOT AVAILABLE YET\n"
                         "SCREEN,PLOTTER,DISK? (S,p,d,pr): ? X\nSCREEN,PLOTTER,DISK? (S,p,d,pr): ?\n"),
            std::string::npos)
      << screens;
  EXPECT_NE(screens.find("MAP SIZE(X,Y)=  14.21  12.14"), std::string::npos) << screens;
  EXPECT_EQ(tones, std::vector<std::string>{"TONE 1760 6.5"});
  EXPECT_FALSE(exists("PLOT.HPG"));
}

// The option through the menu of the program, as a user's scripted run drives it.
TEST(PlanViewProgram, OptionElevenDrawsFromTheMenu) {
  auto dir = qvtest::scratchDirForTest();
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  qvtest::writeDataBase("DB", {.wells = planWells()});
  std::ofstream("DB.BED") << "A,2,0,1,0.05,45\r\nB,3,0,2,0.1,0\r\nC,4,0,0,0,0\r\n";
  std::ofstream("T.PRJ") << qvtest::kTestProjection;
  std::ofstream("C.PLN") << PlanRows{.option = "8", .rest = {"2,1,40", "A,B"}}.text();
  std::filesystem::current_path(old);
  platform::testing::ProgramOptions options;
  options.args = {"DB"};
  options.environment = {"QVFILES=" + std::string(QV_BINARY_DIR) + "/qvfiles", "PATH=/usr/bin:/bin"};
  options.workingDirectory = dir.string();
  auto run = platform::testing::runProgramBinary(
      std::string(QV_BINARY_DIR) + "/qvbore/qvbore",
      "DB.BED\n11\nT.PRJ\nD\nC.PLN\n\nY\nP.XYZ\nC\n2\nPLOT.HPG\n0,0,10000,8000\nY\nY\n0,1,0\n13\n", options);
  ASSERT_EQ(run.status, 0) << run.errors << run.lastScreen();
  EXPECT_EQ(run.screens.find("THIS OPTION IS NOT AVAILABLE YET"), std::string::npos);
  std::string text = platform::readWholeFile((dir / "PLOT.HPG").string());
  borelib::testing::expectValidHpgl(text);
  // The contacts of W-1, W-2 (two) and W-4.
  EXPECT_EQ(qvtest::hpglCircles(text).size(), 4u);
  auto lines = qvtest::crlfLines(platform::readWholeFile((dir / "P.XYZ").string()));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(qvtest::csvFields(lines[1])[0], "W-2         ");
  EXPECT_EQ(qvtest::csvFields(lines[1]).size(), 4u);
}

}  // namespace
}  // namespace qvbore
