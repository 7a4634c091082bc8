// The program as a user runs it: a real qvamend process, with its keys and mouse
// reports on a pipe, or at a terminal.
#include <gtest/gtest.h>

#include <filesystem>

#include "biolib/testing/data_base_builder.h"
#include "platform/testing/run_program.h"
#include "platform/testing/scratch_files.h"
#include "platform/testing/terminal_session.h"
#include "qvamend/tests/editor_fixture.h"

namespace {

using platform::testing::ProgramOptions;
using platform::testing::ProgramRun;
using platform::testing::runProgramBinary;
using platform::testing::TerminalSession;

// Starts the built editor binary in a scratch folder and judges it by its exit status, its error
// text and what it put on the screen. The tests first put a configuration in place, and a data
// base where one is to be opened. Most then hand run() a fixed string of keys, which has to answer
// the prompts in their order; the terminal test uses a session of its own and reads the raw
// output, escape sequences included.
const std::string kProgram = std::string(QV_BINARY_DIR) + "/qvamend/qvamend";

class QvamendProcess : public qvtest::EditorFolder {
 protected:
  // The scratch folder is the working directory, so a test can name its data base without a path.
  ProgramRun run(const std::string& keys, std::vector<std::string> args) {
    ProgramOptions o;
    o.args = std::move(args);
    o.environment = {"QVFILES=" + (dir_ / "cfg").string(), "PATH=/usr/bin:/bin"};
    o.workingDirectory = dir_.string();
    return runProgramBinary(kProgram, keys, o);
  }
};

// A mouse report of xterm's SGR form, at a pixel counted from 1.
std::string report(int button, int x, int y, char final = 'M') {
  // report(0, 10, 10) gives ESC [<0;10;10M, a left press; a final m makes it the release. Adding
  // 32 to the button marks motion, so button 32 is a drag with the left button held.
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x) + ";" + std::to_string(y) + final;
}

TEST_F(QvamendProcess, StartsOnADataBaseWithMouseReportsAmongItsKeys) {
  copyConfig();
  writeSheet("AREA");
  // Clicks and moves at the text prompts are no keys: each prompt takes its answer.
  const std::string keys = report(0, 10, 10) + "\n" + report(0, 10, 10, 'm') + "x" + report(32, 300, 200) + "\n" +
                           report(2, 5, 5) + "\n" + "\n";
  // Without the reports the keys are "\nx\n\n\n". The name is given in lower case, yet the prompts
  // below show AREA.
  ProgramRun r = run(keys, {"area"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  auto contains = [&](const std::string& text) { return r.screens.find(text) != std::string::npos; };
  EXPECT_TRUE(contains("Enter Filename for Valid Bed Identifiers: ?\n"));
  EXPECT_TRUE(contains("TITLE= TEST AREA\n"));
  EXPECT_TRUE(contains("ENTER PLOT CONTROL FILENAME (AREA.PLT): ?\n"));
  EXPECT_TRUE(contains("ENTER FILENAME OF PROJECTION PARAMETERS (AREA.PRJ)?\n"));
  EXPECT_TRUE(contains("MAP SIZE(X,Y)=  18.25  22.75\nDO YOU WANT TO CONTINUE?(Y/n):\n")) << r.screens;
  // The name came as an argument, so the prompt for it must not appear.
  EXPECT_FALSE(contains("ENTER DATA BASE NAME"));
  // It ends on the text screen, cleared.
  EXPECT_EQ(r.lastScreen().find_first_not_of('\n'), std::string::npos);
}

TEST_F(QvamendProcess, StartsOnTheDemonstrationDataBase) {
  const std::string root = QV_SOURCE_DIR;
  ProgramOptions make;
  make.args = {root + "/scripts/make-examples", std::string(QV_BINARY_DIR) + "/qvtools/qvtools", dir_.string()};
  make.environment = {"PATH=/usr/bin:/bin"};
  // An assertion, as the run below has no data base to open if the script fails.
  ASSERT_EQ(runProgramBinary("/bin/bash", "", make).status, 0);
  copyConfig();
  ProgramRun r = run("\nx\n\n\n", {"demo"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.screens.find("TITLE= CEDAR FLATS 7.5 MINUTE QUADRANGLE\n"), std::string::npos);
  EXPECT_NE(r.screens.find("MAP SIZE(X,Y)=  17.79  22.76\n"), std::string::npos) << r.screens;
}

TEST_F(QvamendProcess, RunningOutOfKeysEndsWithStatusThree) {
  copyConfig();
  writeSheet("AREA");
  // The x has no Enter after it and the report is no key, so the input ends with that prompt
  // unanswered.
  ProgramRun r = run("\nx" + report(0, 1, 1), {"AREA"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.errors, "end of input\n");
}

TEST_F(QvamendProcess, AtATerminalWithoutADisplayItSaysHowToGiveItOneAndEnds) {
  copyConfig();
  // The environment names neither DISPLAY nor WAYLAND_DISPLAY.
  TerminalSession terminal(kProgram,
                           {"QVFILES=" + (dir_ / "cfg").string(), "PATH=/usr/bin:/bin", "TERM=xterm", "LC_ALL=C.UTF-8"},
                           dir_.string());
  ASSERT_TRUE(terminal.started());
  EXPECT_EQ(terminal.exitStatus(), 1);
  const std::string& out = terminal.output();
  // The message comes after the terminal is given back (xterm's alternate screen left).
  auto restored = out.rfind("\x1b[?1049l");
  auto message = out.find("qvamend: the plan view needs a graphics display, and none was found.");
  ASSERT_NE(restored, std::string::npos) << out;
  ASSERT_NE(message, std::string::npos) << out;
  // The last restore is compared with the first message: text written on the alternate screen
  // would vanish when it is left.
  EXPECT_LT(restored, message);
  EXPECT_NE(out.find("DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"), std::string::npos);
}

}  // namespace
