// Option 10 as the user drives it: which beds of neighbouring wells are joined, by lines
// and by fills, read back from the HP-GL file; the columns drawn whatever a standard
// section left in the shared settings; F9 between the passes; every way the option
// ends; the screen; and the option from the program's menu.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/testing/run_program.h"
#include "platform/testing/screens.h"
#include "qvbore/tests/plots/section_fixture.h"

namespace qvbore {
namespace {

using borelib::testing::HpglStroke;
using qvtest::Bed;
using qvtest::ControlRows;
using qvtest::Well;

const std::string kF9 = "\x1b[20~";

Well well(std::string id, float top, float totalDepth, std::vector<Bed> beds) {
  return {.id = std::move(id), .topElevation = top, .totalDepth = totalDepth, .beds = std::move(beds)};
}

// A well of the section well list: its identifier and distance in inches.
struct Listed {
  std::string id;
  float distance;
};

std::string listText(const std::vector<Listed>& wells, float length) {
  std::string text;
  for (const auto& w : wells) text += w.id + "," + std::to_string(w.distance) + "\r\n";
  return text + "\"          \"," + std::to_string(length) + "\r\n";
}

class SpecialSection : public qvtest::SectionFolder {
 protected:
  // The control file C.SEC of a special section on the list S.LST: frame 5000 to 6000
  // at 100 feet an inch, columns 0.2 wide.
  void writeSection(const std::vector<Listed>& wells, const std::string& offsets = "1,1",
                    const std::string& datum = "NOSTRAT,,0", float length = 8) {
    writeText("S.LST", listText(wells, length));
    writeText("C.SEC", ControlRows{.type = "3", .offsets = offsets, .datum = datum, .rest = {"S.LST"}}.text());
    listed_ = wells;
    std::sscanf(offsets.c_str(), "%lf,%lf", &xOffset_, &yOffset_);
  }

  // The column centre in device units of a listed well.
  double centre(const Listed& w) const { return (w.distance + xOffset_) * 1016 + 50; }
  // The listed well whose column centre is at x, or nothing.
  const Listed* wellAtX(int x) const {
    for (const auto& w : listed_) {
      if (std::fabs(x - centre(w)) <= 1) return &w;
    }
    return nullptr;
  }
  long elevation(int y) const { return std::lround(((y - 50) / 1016.0 - yOffset_) * 100 + 5000); }
  std::string end(int x, int yTop, int yBottom) const {
    return wellAtX(x)->id + " " + std::to_string(elevation(yTop)) + "/" + std::to_string(elevation(yBottom));
  }

  // The joins by lines: pairs of lines in the frame pen from one column centre to
  // another, the tops' line first, each "W1 5900/5800 > W2 5850/5750".
  std::vector<std::string> lineJoins() const {
    std::vector<HpglStroke> lines;
    for (const auto& s : borelib::testing::hpglStrokes(hpgl())) {
      if (s.points.size() != 2 || s.pen != 1) continue;
      const Listed* a = wellAtX(s.points[0].x);
      const Listed* b = wellAtX(s.points[1].x);
      if (a && b && a != b) lines.push_back(s);
    }
    std::vector<std::string> joins;
    EXPECT_EQ(lines.size() % 2, 0u);
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
      const auto& top = lines[i].points;
      const auto& bottom = lines[i + 1].points;
      EXPECT_EQ(top[0].x, bottom[0].x);
      EXPECT_EQ(top[1].x, bottom[1].x);
      joins.push_back(end(top[0].x, top[0].y, bottom[0].y) + " > " + end(top[1].x, top[1].y, bottom[1].y));
    }
    return joins;
  }

  // The joins by fills: rings from one column centre down a bed and across to another,
  // each "P2 W1 5900/5800 > W2 5850/5750" with the ring's pen.
  std::vector<HpglStroke> fillRings() const {
    std::vector<HpglStroke> rings;
    for (const auto& s : borelib::testing::hpglStrokes(hpgl())) {
      if (!s.isBox()) continue;
      const auto& p = s.points;
      const Listed* a = wellAtX(p[0].x);
      const Listed* b = wellAtX(p[2].x);
      if (a && b && a != b && p[1].x == p[0].x && p[3].x == p[2].x) rings.push_back(s);
    }
    return rings;
  }
  std::vector<std::string> fillJoins() const {
    std::vector<std::string> joins;
    for (const auto& s : fillRings()) {
      const auto& p = s.points;
      joins.push_back("P" + std::to_string(s.pen) + " " + end(p[0].x, p[0].y, p[1].y) + " > " +
                      end(p[3].x, p[3].y, p[2].y));
    }
    return joins;
  }

  // The directions (degrees, 0 to 175 by 5) of the hatch lines of a pen whose middle
  // lies between two columns, clear of both.
  std::set<int> hatchBetween(int pen, const Listed& a, const Listed& b) const {
    std::set<int> directions;
    const double left = centre(a) + 0.1 * 1016 + 1, right = centre(b) - 0.1 * 1016 - 1;
    for (const auto& s : borelib::testing::hpglStrokes(hpgl())) {
      if (s.pen != pen || s.points.size() != 2) continue;
      const auto& p = s.points;
      double middle = (p[0].x + p[1].x) / 2.0;
      if (middle < left || middle > right) continue;
      double angle = std::atan2(p[1].y - p[0].y, p[1].x - p[0].x) * 180 / M_PI;
      directions.insert(static_cast<int>(std::lround((angle + 360) / 5) * 5) % 180);
    }
    return directions;
  }

  std::vector<Listed> listed_;
  double xOffset_ = 1;
  double yOffset_ = 1;
};

// The beds the two modes join, well to well, over the HP-GL they write. The tops
// differ from well to well so that every end names its bed.
TEST_F(SpecialSection, TheBedsEachModeJoins) {
  const std::vector<Listed> three = {{
                                         "W1",
                                         1,
                                     },
                                     {"W2", 3},
                                     {"W3", 5}};
  // A hung on its bottom at 5979.659: in these wells the end of the hole comes out of
  // the hanging a unit of the last place away from the bottom of B when it is worked
  // out from the hung top, and B would be taken for a contact.
  const std::vector<Bed> hung = {{"A", 0, 65.027f}, {"B", 65.027f, 274.615f}};
  struct Case {
    const char* name;
    std::vector<Well> wells;
    std::vector<Listed> list;
    std::vector<std::string> lines;
    std::vector<std::string> fills;
    std::string offsets = "1,1";
    std::string datum = "NOSTRAT,,0";
  } cases[] = {
      {.name = "a bed shared by three wells and a bed reaching the end of each hole",
       .wells = {well("W1", 5900, 200, {{"A", 0, 100}, {"B", 100, 200}}),
                 well("W2", 5850, 200, {{"A", 0, 100}, {"B", 100, 200}}),
                 well("W3", 5800, 200, {{"A", 0, 100}, {"B", 100, 200}})},
       .list = three,
       .lines = {"W1 5900/5800 > W2 5850/5750", "W2 5850/5750 > W3 5800/5700"},
       .fills = {"P2 W1 5900/5800 > W2 5850/5750", "P2 W2 5850/5750 > W3 5800/5700"}},
      {.name = "deeper holes: the lower bed has its contact and is joined too",
       .wells = {well("W1", 5900, 250, {{"A", 0, 100}, {"B", 100, 200}}),
                 well("W2", 5850, 250, {{"A", 0, 100}, {"B", 100, 200}}),
                 well("W3", 5800, 250, {{"A", 0, 100}, {"B", 100, 200}})},
       .list = three,
       .lines = {"W1 5900/5800 > W2 5850/5750", "W1 5800/5700 > W2 5750/5650", "W2 5850/5750 > W3 5800/5700",
                 "W2 5750/5650 > W3 5700/5600"},
       .fills = {"P2 W1 5900/5800 > W2 5850/5750", "P2 W2 5850/5750 > W3 5800/5700",
                 "P3 W1 5800/5700 > W2 5750/5650", "P3 W2 5750/5650 > W3 5700/5600"}},
      {.name = "a well lacking a bed breaks its chain, which starts again after it",
       .wells = {well("W1", 5900, 250, {{"A", 0, 100}, {"B", 100, 200}}), well("W2", 5850, 250, {{"B", 0, 200}}),
                 well("W3", 5800, 250, {{"A", 0, 100}, {"B", 100, 200}}),
                 well("W4", 5750, 250, {{"A", 0, 100}, {"B", 100, 200}})},
       .list = {{"W1", 1}, {"W2", 2.5f}, {"W3", 4}, {"W4", 5.5f}},
       .lines = {"W1 5800/5700 > W2 5850/5650", "W2 5850/5650 > W3 5700/5600", "W3 5800/5700 > W4 5750/5650",
                 "W3 5700/5600 > W4 5650/5550"},
       .fills = {"P2 W3 5800/5700 > W4 5750/5650", "P3 W1 5800/5700 > W2 5850/5650",
                 "P3 W2 5850/5650 > W3 5700/5600", "P3 W3 5700/5600 > W4 5650/5550"}},
      {.name = "a hole ending inside a bed breaks that bed's chain",
       .wells = {well("W1", 5900, 250, {{"A", 0, 100}}), well("W2", 5850, 100, {{"A", 0, 100}}),
                 well("W3", 5800, 250, {{"A", 0, 100}})},
       .list = three,
       .lines = {},
       .fills = {}},
      {.name = "a listed well that is not in the data base is spanned",
       .wells = {well("W1", 5900, 250, {{"A", 0, 100}}), well("W3", 5800, 250, {{"A", 0, 100}})},
       .list = three,
       .lines = {"W1 5900/5800 > W3 5800/5700"},
       .fills = {"P2 W1 5900/5800 > W3 5800/5700"}},
      {.name = "the first listed well missing: the joins start with the second",
       .wells = {well("W2", 5850, 250, {{"A", 0, 100}}), well("W3", 5800, 250, {{"A", 0, 100}})},
       .list = three,
       .lines = {"W2 5850/5750 > W3 5800/5700"},
       .fills = {"P2 W2 5850/5750 > W3 5800/5700"}},
      {.name = "a deleted record is passed for the well entered again",
       .wells = {well("W1", 5900, 250, {{"A", 0, 100}}), [] {
                   Well gone = well("W2", 5000, 250, {{"A", 0, 100}});
                   gone.deleted = true;
                   return gone;
                 }(),
                 well("W2", 5850, 250, {{"A", 0, 100}})},
       .list = {{"W1", 1}, {"W2", 3}},
       .lines = {"W1 5900/5800 > W2 5850/5750"},
       .fills = {"P2 W1 5900/5800 > W2 5850/5750"}},
      // Lines go from the lowest connectable occurrence, fills from the first.
      {.name = "a repeated bed",
       .wells = {well("W1", 5900, 250, {{"A", 0, 50}, {"B", 50, 100}, {"A", 100, 150}, {"C", 150, 250}}),
                 well("W2", 5850, 300, {{"A", 0, 100}, {"C", 100, 250}})},
       .list = {{"W1", 1}, {"W2", 3}},
       .lines = {"W1 5800/5750 > W2 5850/5750"},
       .fills = {"P2 W1 5900/5850 > W2 5850/5750"}},
      {.name = "the first well at distance 0 with x offset 0",
       .wells = {well("W1", 5900, 250, {{"A", 0, 100}}), well("W2", 5850, 250, {{"A", 0, 100}})},
       .list = {{"W1", 0}, {"W2", 2}},
       .lines = {"W1 5900/5800 > W2 5850/5750"},
       .fills = {"P2 W1 5900/5800 > W2 5850/5750"},
       .offsets = "0,1"},
      {.name = "wells hung on a datum: the bed reaching the end of the hole stays unjoined",
       .wells = {well("W1", 5640.789f, 274.615f, hung), well("W2", 5640.789f, 274.615f, hung)},
       .list = {{"W1", 1}, {"W2", 3}},
       .lines = {"W1 6045/5980 > W2 6045/5980"},
       .fills = {"P2 W1 6045/5980 > W2 6045/5980"},
       .datum = "A,,5979.659"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeDataBase(c.wells);
    writeSection(c.list, c.offsets, c.datum);
    for (const char* mode : {"L", "F"}) {
      SCOPED_TRACE(mode);
      std::filesystem::remove("PLOT.HPG");
      ASSERT_EQ(plotSpecial(specialDiskKeys("C.SEC", "Y", mode)), 0) << screens;
      borelib::testing::expectValidHpgl(hpgl());
      const auto& expected = std::string(mode) == "L" ? c.lines : c.fills;
      EXPECT_EQ(std::string(mode) == "L" ? lineJoins() : fillJoins(), expected);
      // The other mode's joins are not drawn.
      EXPECT_TRUE((std::string(mode) == "L" ? fillJoins() : lineJoins()).empty());
    }
  }
}

// The columns are upright, of the depths as stored and without traces, whatever a
// standard section of type 1 left behind: so the joins meet them at their beds.
TEST_F(SpecialSection, ColumnsStandUprightWhateverAStandardSectionLeft) {
  Well inclined = wellAt("W1", 3000, 0, {{"A", 0, 100, {5, 0}}, {"B", 100, 200, {6, 0}}});
  inclined.bearing = 90;
  inclined.plunge = 45;
  inclined.totalDepth = 250;
  Well upright = wellAt("W2", 9000, 0, {{"A", 0, 100, {5, 0}}, {"B", 100, 200, {6, 0}}});
  upright.topElevation = 5850;
  upright.totalDepth = 250;
  makeDataBase({inclined, upright});
  writeText("T1.SEC", ControlRows{}.text());
  writeText("TRACES.NTC", "TRACE\r\n5,0,0,10\r\n6,0,0,10\r\n");
  writeSection({{"W1", 3}, {"W2", 9}}, "1,1", "NOSTRAT,,0", 20);
  // The special view's own file says type 1 too.
  writeText("C.SEC", ControlRows{.type = "1", .rest = {"S.LST"}}.text());
  const std::string keys =
      "T.PRJ\nD\nY\nTRACES.NTC\nT1.SEC\nN\nPLOT.HPG\n0,0,10000,8000\n" + specialDiskKeys("C.SEC", "Y", "L");
  ASSERT_EQ(run(keys,
                [&](SharedState& s) {
                  prepare(s);
                  plotStandardSection(s, "DB");
                  ASSERT_EQ(s.section.numericFlag, "Y");
                  plotSpecialSection(s, "DB");
                }),
            0)
      << screens;
  std::string text = hpgl();
  borelib::testing::expectValidHpgl(text);
  auto columns = outlines();
  ASSERT_EQ(columns.size(), 2u);
  for (const auto& o : columns) {
    // Upright: the bottom corners under the top ones, 250 feet down.
    EXPECT_EQ(o.points[0].x, o.points[3].x);
    EXPECT_EQ(o.points[1].x, o.points[2].x);
    EXPECT_NEAR(o.points[0].y - o.points[2].y, 2.5 * 1016, 1);
  }
  // No traces: nothing in their pens.
  for (const auto& s : borelib::testing::hpglStrokes(text)) EXPECT_TRUE(s.pen != 5 && s.pen != 6) << s.pen;
  EXPECT_EQ(lineJoins(), (std::vector<std::string>{"W1 5900/5800 > W2 5850/5750", "W1 5800/5700 > W2 5750/5650"}));
}

// Fills are hatched between the columns as the columns are: fill type 1 one set of
// lines, 2 two crossing sets, 0 none but the outline; without the wells only the frame
// and the joins are drawn.
TEST_F(SpecialSection, FillsHatchBetweenTheColumnsByTheirFillTypes) {
  const std::vector<Bed> beds = {{"A", 0, 100}, {"B", 100, 200}, {"C", 200, 300}};
  makeDataBase({well("W1", 5900, 400, beds), well("W2", 5900, 400, beds)});
  writeSection({{"W1", 1}, {"W2", 4}});
  for (const char* wells : {"Y", "N"}) {
    SCOPED_TRACE(wells);
    ASSERT_EQ(plotSpecial(specialDiskKeys("C.SEC", wells, "")), 0) << screens;
    borelib::testing::expectValidHpgl(hpgl());
    EXPECT_EQ(fillJoins(), (std::vector<std::string>{"P2 W1 5900/5800 > W2 5900/5800", "P3 W1 5800/5700 > W2 5800/5700",
                                                     "P4 W1 5700/5600 > W2 5700/5600"}));
    EXPECT_EQ(hatchBetween(2, listed_[0], listed_[1]), std::set<int>{45});
    EXPECT_EQ(hatchBetween(3, listed_[0], listed_[1]), (std::set<int>{0, 90}));
    EXPECT_TRUE(hatchBetween(4, listed_[0], listed_[1]).empty());
    EXPECT_EQ(outlines().size(), std::string(wells) == "Y" ? 2u : 0u);
    EXPECT_EQ(hpgl().find("LBW1"), std::string::npos);  // identifiers are strokes, never labels
  }
}

// Without bed identifiers the wells are still drawn, in both modes, and nothing is
// joined.
TEST_F(SpecialSection, AnEmptyBedTableStillDrawsTheColumns) {
  makeDataBase({well("W1", 5900, 250, {{"A", 0, 100}}), well("W2", 5850, 250, {{"A", 0, 100}})});
  writeSection({{"W1", 1}, {"W2", 3}});
  for (const char* mode : {"L", "F"}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(plotSpecial(specialDiskKeys("C.SEC", "Y", mode), {}, [](SharedState& s) { s.bedIds.entries.clear(); }), 0)
        << screens;
    borelib::testing::expectValidHpgl(hpgl());
    EXPECT_EQ(outlines().size(), 2u);
    EXPECT_TRUE(lineJoins().empty());
    EXPECT_TRUE(fillJoins().empty());
  }
}

// F9 is served between wells; a key other than Q goes on. Q after the first pass of
// the fills: the first identifier's joins are complete, the others get none.
TEST_F(SpecialSection, FNineThenQBetweenThePassesOfTheFills) {
  const std::vector<Bed> beds = {{"A", 0, 100}, {"B", 100, 200}};
  makeDataBase({well("W1", 5900, 250, beds), well("W2", 5850, 250, beds), well("W3", 5800, 250, beds),
                well("W4", 5750, 250, beds)});
  writeSection({{"W1", 1}, {"W2", 2.5f}, {"W3", 4}, {"W4", 5.5f}});
  // The first pass looks at F9 after wells 2, 3 and 4.
  std::string pauses = kF9 + "\n" + kF9 + "\n" + kF9 + "Q";
  bool trapOff = false;
  std::string hangFlag;
  ASSERT_EQ(plotSpecial(specialDiskKeys("C.SEC", "Y", "F", pauses),
                        [&](SharedState& s) {
                          trapOff = s.pc.keyboard.trap() == platform::Keyboard::Trap::Off;
                          hangFlag = s.hangFlag;
                        }),
            0)
      << screens;
  borelib::testing::expectValidHpgl(hpgl());
  EXPECT_EQ(fillJoins(), (std::vector<std::string>{"P2 W1 5900/5800 > W2 5850/5750", "P2 W2 5850/5750 > W3 5800/5700",
                                                   "P2 W3 5800/5700 > W4 5750/5650"}));
  EXPECT_EQ(outlines().size(), 4u);
  EXPECT_TRUE(trapOff);
  EXPECT_EQ(hangFlag, "N");
  EXPECT_EQ(hpgl().substr(hpgl().size() - 7), "SP 0;\r\n");
}

// Every way out: a message the user reads, channels closed, the trap off, no well left
// hung; nothing written when the option ends before the device.
TEST_F(SpecialSection, EveryWayOutClosesTheOption) {
  makeDataBase({well("W1", 5900, 250, {{"A", 0, 100}}), well("HIGH", 105000, 250, {{"A", 0, 100}})});
  writeText("HIGH.LST", listText({{"W1", 1}, {"HIGH", 3}}, 8));
  std::vector<Listed> many;
  for (int k = 1; k <= 101; ++k) many.push_back({"W-" + std::to_string(k), 0.05f * static_cast<float>(k)});
  writeText("MANY.LST", listText(many, 8));
  writeText("ZERO.LST", listText({{"W1", 1}}, 0));
  writeText("S.LST", listText({{"W1", 1}}, 8));
  struct Case {
    const char* name;
    ControlRows rows;
    std::string keys;
    const char* message;
    bool drawn;
  } cases[] = {
      {"a failed check", ControlRows{.type = "3", .horizontal = "0", .datum = "A,,5800", .rest = {"S.LST"}},
       "D\nC.SEC\nY\nL\n\n", "HORIZONTAL SCALE <= ZERO", false},
      {"a list that cannot be opened", ControlRows{.type = "3", .datum = "A,,5800", .rest = {"NONE.LST"}},
       "D\nC.SEC\nY\nL\n\n", "LIST OF OF WELL IDENTIFICATIONS - TERMINATING PLOT", false},
      {"more than 100 listed wells", ControlRows{.type = "3", .datum = "A,,5800", .rest = {"MANY.LST"}},
       "D\nC.SEC\nY\nL\n\n", "TOO MANY WELLS IN SECTION - LIMIT 100", false},
      {"a list of length 0", ControlRows{.type = "3", .datum = "A,,5800", .rest = {"ZERO.LST"}}, "D\nC.SEC\nY\nL\n\n",
       "FILE ZERO.LST: THE SECTION LENGTH IS 0 OR LESS", false},
      {"a control file that ends early", ControlRows{.type = "3", .datum = "A,,5800", .rest = {}}, "D\nC.SEC\nY\nL\n\n",
       "FILE C.SEC: ENDS IN THE MIDDLE OF LINE 10", false},
      {"a section too large for HP-GL",
       ControlRows{.type = "3", .elevations = "0,6000,100,50,0.2", .datum = "A,,5800", .rest = {"S.LST"}},
       specialDiskKeys("C.SEC", "Y", "F", "\n"), "INCHES: TOO LARGE FOR HP-GL", false},
      {"a disk file that cannot be written", ControlRows{.type = "3", .rest = {"S.LST"}},
       "D\nC.SEC\nY\nL\n/dev/full\n0,0,10000,8000\n\n", "FILE /dev/full COULD NOT BE WRITTEN: Disk full", false},
      // The identifier of a well a thousand inches above the frame cannot be written.
      {"an error while drawing", ControlRows{.type = "3", .rest = {"HIGH.LST"}},
       specialDiskKeys("C.SEC", "Y", "L", "\n"), "THE PLOT CANNOT GO ON: Overflow", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("PLOT.HPG");
    writeText("C.SEC", c.rows.text());
    bool open = false, trapOff = false;
    std::string hangFlag;
    EXPECT_EQ(plotSpecial(c.keys,
                          [&](SharedState& s) {
                            for (int channel = 1; channel <= 7; ++channel) open = open || s.pc.files.isOpen(channel);
                            trapOff = s.pc.keyboard.trap() == platform::Keyboard::Trap::Off;
                            hangFlag = s.hangFlag;
                          }),
              0)
        << screens;
    EXPECT_NE(screens.find(c.message), std::string::npos) << screens;
    EXPECT_NE(lastScreen().find("Hit any key to continue."), std::string::npos) << lastScreen();
    EXPECT_FALSE(open);
    EXPECT_TRUE(trapOff);
    EXPECT_EQ(hangFlag, "N");
    EXPECT_EQ(exists("PLOT.HPG"), c.drawn);
    if (c.drawn) borelib::testing::expectValidHpgl(hpgl());
  }
}

// Wells that are not drawn: those the data base does not hold usably are passed over
// without a word, those that cannot be drawn are told once, in the fills' every pass;
// the others are drawn and joined across them.
TEST_F(SpecialSection, WellsNotDrawnAreToldOnceOrPassedOverSilently) {
  Well noData = well("NODATA", 0, 0, {});
  Well noDepth = well("NODEPTH", 5900, 0, {{"A", 0, 100}});
  std::vector<Bed> thin;
  for (int k = 0; k < 251; ++k) thin.push_back({"A", static_cast<float>(k), static_cast<float>(k + 1)});
  Well tooMany = well("LONG", 5900, 251, thin);
  Well pastEnd{.id = "CUT", .topElevation = 5900, .totalDepth = 250, .pointers = std::pair{1000.0f, 1010.0f}};
  const std::vector<Bed> beds = {{"A", 0, 100}, {"B", 100, 200}};
  makeDataBase({well("W1", 5900, 250, beds), noData, noDepth, tooMany, pastEnd, well("FAR", 5900, 250, beds),
                well("NOBEDS", 5900, 250, {}), well("W2", 5850, 250, beds)});
  writeSection({{"W1", 1},
                {"NODATA", 1.5f},
                {"NODEPTH", 2},
                {"LONG", 2.5f},
                {"CUT", 3},
                {"FAR", 9.5f},
                {"NOBEDS", 3.5f},
                {"MISSING", 4},
                {"W2", 5}});
  for (const char* mode : {"L", "F"}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(plotSpecial(specialDiskKeys("C.SEC", "Y", mode, "\n")), 0) << screens;
    borelib::testing::expectValidHpgl(hpgl());
    EXPECT_EQ(outlines().size(), 2u);
    EXPECT_EQ(std::string(mode) == "L" ? lineJoins().size() : fillJoins().size(), 2u);
    const std::string last = lastScreen();
    for (const char* message : {"WELL LONG HAS 251 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ",
                                "WELL CUT HAS BED RECORDS 1000 TO 1010, BUT DB.BSF ENDS AT RECORD",
                                "WELL FAR LIES OUTSIDE THE PLOT WINDOW - LEFT OUT"}) {
      auto at = last.find(message);
      EXPECT_NE(at, std::string::npos) << message << "\n" << last;
      EXPECT_EQ(last.find(message, at + 1), std::string::npos) << message;
    }
    for (const char* silent : {"NODATA", "NODEPTH", "NOBEDS", "MISSING"})
      EXPECT_EQ(screens.find(silent), std::string::npos) << silent;
  }
}

// On the screen the frame, the identifiers and the lines are bright white, the beds in
// their pens; the messages follow the drawing.
TEST_F(SpecialSection, OnTheScreenTheFrameAndTheLinesAreBrightWhite) {
  const std::vector<Bed> beds = {{"A", 0, 100}, {"B", 100, 200}};
  makeDataBase({well("W1", 5900, 250, beds), well("W2", 5850, 250, beds), well("FAR", 5900, 250, beds)});
  writeSection({{"W1", 1}, {"W2", 5}, {"FAR", 12}});
  qvtest::WatchedScreen* watched = nullptr;
  std::string shown;
  auto factory = [&](platform::TextScreen& screen) -> std::unique_ptr<platform::Backend> {
    auto backend = std::make_unique<qvtest::WatchedScreen>(screen, std::string("S\nC.SEC\nY\nL\n\n\n"),
                                                           [&](const std::string& shot) { shown += shot; });
    watched = backend.get();
    return backend;
  };
  platform::Pc pc(factory, platform::makeVirtualClock(), {}, "|cat >/dev/null");
  ASSERT_EQ(pc.run(
                [&](platform::Pc& p) {
                  SharedState s(p);
                  prepare(s);
                  plotSpecialSection(s, "DB");
                },
                nullptr),
            0)
      << shown;
  // The drawing waited for its key once.
  ASSERT_EQ(watched->seen.size(), 1u);
  const auto& colours = watched->seen[0];
  for (int colour : {15, 2, 3}) EXPECT_GT(colours.count(colour) ? colours.at(colour) : 0, 50) << colour;
  EXPECT_EQ(colours.count(7), 0u);
  std::string last = platform::testing::screenList(shown).back();
  EXPECT_NE(last.find("WELL FAR LIES OUTSIDE THE PLOT WINDOW - LEFT OUT"), std::string::npos) << last;
}

// The option through the menu of the program, as a user's scripted run drives it.
TEST(SpecialSectionProgram, OptionTenDrawsFromTheMenu) {
  auto dir = qvtest::scratchDirForTest();
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const std::vector<Bed> beds = {{"A", 0, 100}, {"B", 100, 300}};
  qvtest::writeDataBase("DB", {.wells = {well("W-1", 5900, 350, beds), well("W-2", 5800, 350, beds)}});
  std::ofstream("DB.BED") << "A,2,0,1,0.05,45\r\nB,3,0,2,0.1,0\r\n";
  std::ofstream("S.LST") << listText({{"W-1", 1}, {"W-2", 4}}, 6);
  std::ofstream("C.SEC") << ControlRows{.type = "3", .rest = {"S.LST"}}.text();
  std::filesystem::current_path(old);
  platform::testing::ProgramOptions options;
  options.args = {"DB"};
  options.environment = {"QVFILES=" + std::string(QV_BINARY_DIR) + "/qvfiles", "PATH=/usr/bin:/bin"};
  options.workingDirectory = dir.string();
  auto run = platform::testing::runProgramBinary(std::string(QV_BINARY_DIR) + "/qvbore/qvbore",
                                                 "DB.BED\n10\nD\nC.SEC\n\n\nPLOT.HPG\n0,0,10000,8000\n13\n", options);
  ASSERT_EQ(run.status, 0) << run.errors << run.lastScreen();
  EXPECT_EQ(run.screens.find("THIS OPTION IS NOT AVAILABLE YET"), std::string::npos);
  for (const char* prompt : {"ENTER PLOT CONTROL FILENAME: ", "PLOT WELLS?(Y/n): ",
                             "ENTER CONNECT TYPE LINE OR FILL?(l/F): ", "SORTING LIST OF WELL IDS"})
    EXPECT_NE(run.screens.find(prompt), std::string::npos) << prompt;
  std::string text = platform::readWholeFile((dir / "PLOT.HPG").string());
  borelib::testing::expectValidHpgl(text);
  // The default is fills: both beds joined, in their pens.
  std::size_t rings = 0;
  for (const auto& s : borelib::testing::hpglStrokes(text)) {
    if (s.isBox() && s.points[0].x == s.points[1].x && s.points[0].x != s.points[2].x) ++rings;
  }
  EXPECT_EQ(rings, 2u);
}

}  // namespace
}  // namespace qvbore
