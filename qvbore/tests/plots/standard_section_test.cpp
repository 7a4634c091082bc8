// Option 9 as the user drives it: the wells each section type draws and where, the
// messages of wells that are not drawn, the section well list written and read back,
// F9 then Q, every way the option ends, and the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/scripted_backend.h"
#include "platform/testing/run_program.h"
#include "platform/testing/screens.h"
#include "qvbore/plots/section_well_list.h"
#include "qvbore/tests/plots/section_fixture.h"

namespace qvbore {
namespace {

using qvtest::ControlRows;
using qvtest::WatchedScreen;
using qvtest::Well;

const std::string kF9 = "\x1b[20~";

// The device x of a column centre: inches along at 12,000 feet a inch, with the x offset.
double columnUnits(double alongFeet, double xOffset = 1) { return (alongFeet / 1000 + xOffset) * 1016 + 50; }

class StandardSection : public qvtest::SectionFolder {
 protected:
  void writeControl(const ControlRows& rows, const std::string& name = "C.SEC") { writeText(name, rows.text()); }

  // The state the option left, looked at after it.
  struct Left {
    bool channelOpen = false;
    platform::Keyboard::Trap trap = platform::Keyboard::Trap::On;
    std::string hangFlag;
  };
  int plotAndLook(const std::string& keys, Left& left) {
    return plot(keys, [&](SharedState& s) {
      for (int channel = 1; channel <= 7; ++channel) left.channelOpen = left.channelOpen || s.pc.files.isOpen(channel);
      left.trap = s.pc.keyboard.trap();
      left.hangFlag = s.hangFlag;
    });
  }
};

// Type 1: the wells of the data base, in stored order, inside the corridor and no
// farther from either end than the section is long.
TEST_F(StandardSection, ACorridorDrawsTheWellsWithinItInStoredOrder) {
  double length = sectionFeet();
  makeDataBase({wellAt("IN-1", 2000, 100), wellAt("OFF", 5000, 800), wellAt("NEAR-START", 10, 490),
                wellAt("BEHIND", -10, 0), wellAt("NEAR-END", static_cast<float>(length - 5), -300),
                wellAt("BEYOND", static_cast<float>(length + 5), 0), wellAt("IN-2", 9000, -450)});
  qvtest::appendWells("DB", {{.id = "GONE",
                              .latitude = 39,
                              .longitude = -104.8,
                              .totalDepth = 300,
                              .deleted = true,
                              .beds = {{"A", 0, 300}}}});
  Well dry = wellAt("TD0", 3000, 0);
  dry.totalDepth = 0;
  qvtest::appendWells("DB", {dry});
  writeControl({});
  ASSERT_EQ(plot(diskKeys("C.SEC")), 3) << screens;
  std::string text = hpgl();
  borelib::testing::expectValidHpgl(text);
  auto xs = columnCentres();
  std::vector<double> expected = {columnUnits(2000), columnUnits(10), columnUnits(length - 5), columnUnits(9000)};
  ASSERT_EQ(xs.size(), expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 2) << i;
  EXPECT_NE(screens.find("DEPTH OF ZERO FOR WELL  TD0\n"), std::string::npos) << screens;
  EXPECT_EQ(screens.find("GONE"), std::string::npos);
  // The plot ends with the base line, the right axis at the section's end and pen 0.
  EXPECT_EQ(text.substr(text.size() - 7), "SP 0;\r\n");
}

// Type 2: the listed wells, wherever they lie; a deleted record is reported and the
// search goes on for the well entered again; a well behind the start lies left of it.
TEST_F(StandardSection, ListedWellsAreFoundReportedOrLeftOut) {
  Well noData = wellAt("NODATA", 500, 0);
  noData.topElevation = 0;
  noData.totalDepth = 0;
  Well gone = wellAt("W-1", 1000, 0);
  gone.deleted = true;
  makeDataBase({gone, wellAt("BEHIND", -1500, 3000), noData, wellAt("W-1", 4000, 2500), wellAt("FAR", -60000, 0),
                wellAt("DROPPED", 7000, 0)});
  qvtest::appendWells("DB", {{.id = "DROPPED", .deleted = true}});
  writeControl(
      ControlRows{.type = "2",
                  .offsets = "3,1",
                  .rest = {qvtest::kStartPoint, qvtest::kEndPoint, "W-1", "MISSING", "BEHIND", "NODATA", "FAR"}});
  ASSERT_EQ(plot(diskKeys("C.SEC")), 3) << screens;
  borelib::testing::expectValidHpgl(hpgl());
  auto xs = columnCentres();
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(xs[0], columnUnits(4000, 3), 2);
  EXPECT_NEAR(xs[1], columnUnits(-1500, 3), 2);
  for (const char* message : {"W-1          - WELL HAS BEEN DELETED\nCONTINUING TO SEARCH FOR POSSIBLE REENTRY\n",
                              "WELL NUMBER MISSING      NOT FOUND IN FILE\n", "NO DATA FOR WELL NODATA\n",
                              "WELL FAR LIES OUTSIDE THE PLOT WINDOW - LEFT OUT\n"}) {
    EXPECT_NE(screens.find(message), std::string::npos) << message << screens;
  }
}

// The list a type 1 section writes places every well at the same x in a section of
// type 3, within the 0.0005 inch of its three decimals.
TEST_F(StandardSection, TheListOfATypeOneSectionDrawsTheSameSectionAsTypeThree) {
  makeDataBase({wellAt("A-1", 1234.5f, 10), wellAt("A,2", 6543.2f, -20), wellAt("A-3", 12000.7f, 0),
                wellAt("A-4", 20011.1f, 30)});
  writeControl({});
  ASSERT_EQ(plot(diskKeys("C.SEC", "N\n", "Y\nL.LST\n")), 0) << screens;
  std::string typeOne = hpgl();
  borelib::testing::expectValidHpgl(typeOne);
  std::vector<double> written = columnCentres();
  std::string list = readText("L.LST");
  EXPECT_NE(list.find("\"A,2\"       ,     6.543\r\n"), std::string::npos) << list;
  EXPECT_EQ(list.substr(list.rfind("\"          \",")),
            sectionClosingLine(static_cast<float>(sectionFeet() / 1000)) + "\r\n");

  writeControl(ControlRows{.type = "3", .rest = {"L.LST"}});
  ASSERT_EQ(plot(diskKeysType3("C.SEC")), 0) << screens;
  std::string typeThree = hpgl();
  borelib::testing::expectValidHpgl(typeThree);
  std::vector<double> read = columnCentres();
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(read[i], written[i], 0.0005 * 1016 + 1) << i;
  // Vertical holes: the same drawing, instruction for instruction, up to a unit.
  auto a = borelib::testing::hpglStrokes(typeOne), b = borelib::testing::hpglStrokes(typeThree);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].points.size(), b[i].points.size()) << i;
    for (std::size_t k = 0; k < a[i].points.size(); ++k) EXPECT_NEAR(a[i].points[k].x, b[i].points[k].x, 1);
  }
}

TEST_F(StandardSection, FNineThenQStopsTheWellsAndLeavesNoClosingLine) {
  std::vector<Well> wells;
  for (int k = 0; k < 20; ++k)
    wells.push_back(wellAt("W-" + std::to_string(k), 1000.0f * static_cast<float>(k + 1), 0));
  makeDataBase(wells);
  writeControl(ControlRows{.datum = "A,,5800"});
  Left left;
  ASSERT_EQ(plotAndLook(diskKeys("C.SEC", "N\n", "Y\nL.LST\n", kF9 + "Q"), left), 0) << screens;
  std::string list = readText("L.LST");
  EXPECT_EQ(list.find('"'), std::string::npos) << list;
  EXPECT_LT(columnCentres().size(), 20u);
  EXPECT_FALSE(left.channelOpen);
  EXPECT_EQ(left.trap, platform::Keyboard::Trap::Off);
  EXPECT_EQ(left.hangFlag, "N");
  std::string text = hpgl();
  borelib::testing::expectValidHpgl(text);
  // No base line nor right axis, which would stand at the section's end, 24.6 inches
  // in; the last drawing is of the wells, then the pen goes away.
  EXPECT_EQ(text.substr(text.size() - 7), "SP 0;\r\n");
  for (const auto& stroke : borelib::testing::hpglStrokes(text)) {
    for (const auto& p : stroke.points) EXPECT_LT(p.x, 24000);
  }
}

// Every way out: channels closed, the trap off, no well left hung; nothing drawn when
// the option ends before the device.
TEST_F(StandardSection, EveryWayOutClosesTheOption) {
  std::vector<Well> wells = {wellAt("W-1", 1000, 0, {{"A", 0, 100, {1e6f, 0}}, {"B", 100, 300, {2e6f, 0}}})};
  makeDataBase(wells, 1);
  std::string hundredAndOne;
  for (int k = 1; k <= 101; ++k) hundredAndOne += "W-" + std::to_string(k) + "," + std::to_string(k) + "\r\n";
  writeText("MANY.LST", hundredAndOne + "\"          \",200\r\n");
  writeText("TRACES.NTC", "TRACE\r\n2,0,0,1\r\n");
  struct Case {
    const char* name;
    ControlRows rows;
    std::string keys;
    const char* message;
    bool drawn;
  } cases[] = {
      {"a failed check", ControlRows{.elevations = "6000,6000,100,50,0.2", .datum = "A,,5800"},
       "T.PRJ\nD\nN\nC.SEC\n\n", "BASE ELEVATION IS < OR = TO ENDING ELEVATION", false},
      {"a list that cannot be opened", ControlRows{.type = "3", .datum = "A,,5800", .rest = {"NONE.LST"}},
       "T.PRJ\nD\nN\nC.SEC\n\n", "LIST OF OF WELL IDENTIFICATIONS - TERMINATING PLOT", false},
      {"more than 100 listed wells", ControlRows{.type = "3", .datum = "A,,5800", .rest = {"MANY.LST"}},
       "T.PRJ\nD\nN\nC.SEC\n\n", "TOO MANY WELLS IN SECTION - LIMIT 100", false},
      {"a section without length",
       ControlRows{.datum = "A,,5800", .rest = {qvtest::kStartPoint, qvtest::kStartPoint, "500"}},
       "T.PRJ\nD\nN\nC.SEC\n\n", "THE SECTION HAS NO LENGTH: ITS START AND END POINTS ARE THE SAME", false},
      {"a section too large for HP-GL", ControlRows{.horizontal = "1000", .datum = "A,,5800"},
       "T.PRJ\nD\nN\nC.SEC\nN\nPLOT.HPG\n0,0,10000,8000\n\n", "INCHES: TOO LARGE FOR HP-GL", false},
      // A trace of a million inches cannot be written in HP-GL.
      {"an error while drawing", ControlRows{.datum = "NOSTRAT,,0"},
       "T.PRJ\nD\nY\nTRACES.NTC\nC.SEC\nN\nPLOT.HPG\n0,0,10000,8000\n\n", "THE PLOT CANNOT GO ON: Overflow", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("PLOT.HPG");
    writeControl(c.rows);
    Left left;
    // After the message, a key: the menu comes back.
    EXPECT_EQ(plotAndLook(c.keys, left), 0) << screens;
    EXPECT_NE(screens.find(c.message), std::string::npos) << screens;
    EXPECT_NE(lastScreen().find("Hit any key to continue."), std::string::npos) << lastScreen();
    EXPECT_FALSE(left.channelOpen);
    EXPECT_EQ(left.trap, platform::Keyboard::Trap::Off);
    EXPECT_EQ(left.hangFlag, "N");
    EXPECT_EQ(exists("PLOT.HPG"), c.drawn);
    if (c.drawn) borelib::testing::expectValidHpgl(hpgl());
  }
}

// A disk that fills: the plot says so with the file's name before the menu comes back.
TEST_F(StandardSection, ADiskFileThatCannotBeWrittenIsReported) {
  makeDataBase({wellAt("W-1", 3000, 0)});
  writeControl({});
  Left left;
  ASSERT_EQ(plotAndLook("T.PRJ\nD\nN\nC.SEC\nN\n/dev/full\n0,0,10000,8000\n\n", left), 0) << screens;
  EXPECT_NE(lastScreen().find("/dev/full"), std::string::npos) << lastScreen();
  EXPECT_NE(lastScreen().find("Disk full"), std::string::npos) << lastScreen();
  EXPECT_NE(lastScreen().find("Hit any key to continue."), std::string::npos) << lastScreen();
  EXPECT_FALSE(left.channelOpen);
}

// The disk file has one device offset, so the same request gives the same file, after
// a screen plot as after another disk plot.
TEST_F(StandardSection, TheSameRequestGivesTheSameDiskFileEveryTime) {
  makeDataBase({wellAt("W-1", 3000, 0), wellAt("W-2", 9000, 100)});
  writeControl({});
  std::string first, second;
  ASSERT_EQ(run(diskKeys("C.SEC") + "T.PRJ\nS\nN\nC.SEC\nN\n\n" + diskKeys("C.SEC"),
                [&](SharedState& s) {
                  prepare(s);
                  plotStandardSection(s, "DB");
                  first = hpgl();
                  plotStandardSection(s, "DB");
                  EXPECT_EQ(s.plot.units.originOffset, 0);
                  plotStandardSection(s, "DB");
                  second = hpgl();
                }),
            0);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  borelib::testing::expectValidHpgl(first);
  // x offset 1 inch: the left axis stands at 1016 + 50.
  EXPECT_NE(first.find("PA 1066,"), std::string::npos);
}

// On the screen the option draws in the graphics mode fitted to the window, and the
// messages of the wells left out come on the text screen after the drawing.
TEST_F(StandardSection, OnTheScreenTheMessagesFollowTheDrawing) {
  makeDataBase({wellAt("W-1", 3000, 0)});
  writeControl(ControlRows{.type = "2", .rest = {qvtest::kStartPoint, qvtest::kEndPoint, "W-1", "MISSING"}});
  WatchedScreen* watched = nullptr;
  std::string shown;
  auto factory = [&](platform::TextScreen& screen) -> std::unique_ptr<platform::Backend> {
    auto backend = std::make_unique<WatchedScreen>(screen, std::string("T.PRJ\nS\nN\nC.SEC\nN\n\n\n"),
                                                   [&](const std::string& shot) { shown += shot; });
    watched = backend.get();
    return backend;
  };
  platform::Pc pc(factory, platform::makeVirtualClock(), {}, "|cat >/dev/null");
  std::vector<std::string> tones;
  ASSERT_EQ(pc.run(
                [&](platform::Pc& p) {
                  SharedState s(p);
                  prepare(s);
                  plotStandardSection(s, "DB");
                  tones = s.pc.speaker.log();
                },
                nullptr),
            0)
      << shown;
  // The drawing waited for its key: the frame in white (7), the beds in their pens.
  ASSERT_EQ(watched->seen.size(), 1u);
  const auto& colours = watched->seen[0];
  for (int colour : {7, 2, 3}) EXPECT_GT(colours.count(colour) ? colours.at(colour) : 0, 50) << colour;
  EXPECT_EQ(tones, std::vector<std::string>{"TONE 1760 6.5"});
  // Then the text screen with the message and a key.
  std::string last = platform::testing::screenList(shown).back();
  EXPECT_NE(last.find("WELL NUMBER MISSING      NOT FOUND IN FILE"), std::string::npos) << last;
  EXPECT_NE(last.find("Hit any key to continue."), std::string::npos);
}

// A check that fails before the graphics mode is set speaks on the rows of the text
// screen, even for a screen type whose graphics mode has thirty.
TEST_F(StandardSection, ARefusalOnTheScreenStaysOnTheTextRows) {
  makeDataBase({wellAt("W-1", 3000, 0)});
  writeControl(ControlRows{.elevations = "5000,6000,0,50,0.2"});
  ASSERT_EQ(plot("T.PRJ\nS\nN\nC.SEC\n\n"), 0) << screens;
  std::string last = lastScreen();
  EXPECT_NE(last.find("VERTICAL SCALE <= ZERO"), std::string::npos) << last;
}

// The option through the menu of the program, as a user's scripted run drives it.
TEST(StandardSectionProgram, OptionNineDrawsFromTheMenu) {
  auto dir = qvtest::scratchDirForTest();
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  qvtest::writeDataBase("DB", {.wells = {{.id = "W-1",
                                          .latitude = 39,
                                          .longitude = -104.78,
                                          .topElevation = 5900,
                                          .totalDepth = 300,
                                          .beds = {{"A", 0, 100}, {"B", 100, 300}}}}});
  std::ofstream("DB.BED") << "A,2,0,1,0.05,45\r\nB,3,0,2,0.1,0\r\n";
  std::ofstream("T.PRJ") << qvtest::kTestProjection;
  std::ofstream("C.SEC") << ControlRows{}.text();
  std::filesystem::current_path(old);
  platform::testing::ProgramOptions options;
  options.args = {"DB"};
  options.environment = {"QVFILES=" + std::string(QV_BINARY_DIR) + "/qvfiles", "PATH=/usr/bin:/bin"};
  options.workingDirectory = dir.string();
  auto run =
      platform::testing::runProgramBinary(std::string(QV_BINARY_DIR) + "/qvbore/qvbore",
                                          "DB.BED\n9\nT.PRJ\nD\nN\nC.SEC\nN\nPLOT.HPG\n0,0,10000,8000\n13\n", options);
  ASSERT_EQ(run.status, 0) << run.errors << run.lastScreen();
  EXPECT_EQ(run.screens.find("THIS OPTION IS NOT AVAILABLE YET"), std::string::npos);
  std::string text = platform::readWholeFile((dir / "PLOT.HPG").string());
  borelib::testing::expectValidHpgl(text);
  EXPECT_NE(text.find("SP 2;"), std::string::npos);
}

}  // namespace
}  // namespace qvbore
