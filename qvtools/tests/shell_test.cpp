// The title screen, the menu and its dispatch, in-process and as a real process on
// a pipe.
#include <gtest/gtest.h>

#include "platform/testing/run_program.h"
#include "qvtools/tests/data_base_fixture.h"

namespace qvtest {
namespace {

// Drives the utility from start to end with typed keys and checks the screens and files it leaves.
// Most cases run in-process on a scripted Pc, and the last starts the built program with the same
// kind of key string on its standard input. Each key string has to end by choosing 12, the menu's
// way out.
class Shell : public FixtureFolder {};

TEST_F(Shell, TitleScreenWhiteOnBlueInADoubleBox) {
  auto pc = platform::makeScriptedPc("");
  qvtools::UtilityState state(*pc);
  qvtools::showTitleScreen(state);
  const auto& s = pc->screen;
  EXPECT_EQ(s.rowText(6).substr(24, 23), "    Q  V  T  O  O  L  S");
  EXPECT_EQ(s.rowText(19).substr(24).find("DISCLAIMER"), 10u);
  EXPECT_EQ(s.rowText(21).substr(9, 12), "NO GUARANTEE");
  EXPECT_EQ(s.cell(2, 5).ch, 201);
  EXPECT_EQ(s.cell(24, 75).ch, 188);
  EXPECT_EQ(s.cell(6, 30).attr, 0x1F);
}

// The keys hold nothing to dismiss the title. Had the title screen swallowed a key, the 1 would be
// gone and the menu would show 2 instead of 12.
TEST_F(Shell, AKeyTypedOnTheTitleScreenIsLeftForTheMenu) {
  std::string shots;
  auto pc = platform::makeScriptedPc("12\n", &shots);
  EXPECT_EQ(pc->run(qvtools::startUtility, nullptr), 0);
  EXPECT_NE(shots.find("ENTER CHOICE BY NUMBER: 12"), std::string::npos);
}

TEST_F(Shell, ChoicesThatAreNoOptionAreRefused) {
  struct Case {
    const char* keys;
    bool refused;
  };
  // The blank after a refused number is the key that the "HIT ANY KEY" wait takes; the 12 added to
  // the keys then leaves the menu. The ABC case must stay last, because the check after the loop
  // sees only the screens of the final run.
  const Case cases[] = {{"0\n ", true}, {"13\n ", true}, {"-1\n ", true}, {"12.4\n", false}, {"ABC\n12\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(runUtility(std::string(c.keys) + "12\n"), 0);
    EXPECT_EQ(screensHold("INVALID CHOICE - HIT ANY KEY TO RETRY"), c.refused);
  }
  EXPECT_TRUE(screensHold("Redo from start"));
}

TEST_F(Shell, EveryOptionClosesItsFilesBeforeTheMenuComesBack) {
  writeText("WELLS.LST", "A-1\r\n");
  // Each option, then one that needs channels 1 to 5 free again.
  ASSERT_EQ(runUtility("1\nFIX\nWELLS.LST\nONE\nT\n\n2\nFIX\nFIX.TXT\n10\nFIX\nFIX.LST\n3\nFIX.TXT\nTWO\n"
                       "1\nTWO\nWELLS.LST\nTHREE\nT\n\n12\n"),
            0);
  // THREE is the end of a chain: option 2 writes FIX as FIX.TXT, option 3 turns that into TWO, and
  // the second option 1 selects from TWO. A-1 arrives only if every step could open its files.
  EXPECT_EQ(readDataBase("THREE").wellIds(), std::vector<std::string>{"A-1"});
}

TEST_F(Shell, TheProgramOnAPipeIgnoresItsCommandLineAndEnvironment) {
  // The padding and trailing blanks matter: the text must be laid out just as option 2 writes it,
  // since Y.TXT is compared with it whole.
  writeText(
      "X.TXT",
      "PIPE TEST                           \r\n 39 -105 \r\n 38.5 -105 \r\n 38.5 -104.5 \r\n 39 -104.5 \r\n 1 \r\n"
      "P-1         ,  38.75000 -104.75000  6000   100    0  90   1\r\n"
      "SAND    ,     0    10    0.2500\r\n");
  platform::testing::ProgramOptions options;
  options.args = {"FIX"};
  options.environment = {"QVFILES=/nonexistent"};
  options.workingDirectory = dir_.string();
  auto run = platform::testing::runProgramBinary(std::string(QV_BINARY_DIR) + "/qvtools/qvtools",
                                                 "3\nX.TXT\nOUT\n2\nOUT\nY.TXT\n12\n", options);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(readText("Y.TXT"), readText("X.TXT"));
  auto shots = run.screenList();
  // An ASSERT, not an EXPECT: with fewer than two screens, size() - 2 below would wrap round to a
  // huge index.
  ASSERT_GE(shots.size(), 2u);
  EXPECT_NE(shots.front().find("1  -  SELECT A SUBSET BY WELL ID INTO OUTPUT DATA BASE"), std::string::npos);
  EXPECT_NE(shots[shots.size() - 2].find("ENTER CHOICE BY NUMBER: 12"), std::string::npos);
  EXPECT_EQ(run.lastScreen().find_first_not_of('\n'), std::string::npos);  // cleared at the end
}

}  // namespace
}  // namespace qvtest
