// The program as a user runs it: a real qvbore process with its keys on a pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/testing/run_program.h"
#include "platform/testing/terminal_session.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::ProgramOptions;
using platform::testing::ProgramRun;
using platform::testing::runProgramBinary;
using platform::testing::TerminalSession;

// The program comes from the build tree and its configuration files from the source tree, so the
// tests run the files as they are kept there.
const std::string kProgram = std::string(QV_BINARY_DIR) + "/qvbore/qvbore";
const std::string kBundledConfig = std::string(QV_SOURCE_DIR) + "/qvfiles";

// Each test gets a temporary folder of its own, with a cfg folder that starts empty. A test copies
// in just the configuration files it wants present, so leaving one out makes it missing for the
// program.
class QvboreProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so it needs a writable array and not a
    // string literal.
    char tmpl[] = "/tmp/qvboreXXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::create_directory(dir_ + "/cfg");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void copyConfig(std::initializer_list<const char*> names) {
    // copy_file fails if the target exists, so a file can be copied into the same cfg folder only
    // once.
    for (const char* n : names) fs::copy_file(kBundledConfig + "/" + n, dir_ + "/cfg/" + n);
  }
  ProgramRun run(const std::string& keys, std::vector<std::string> args = {}) {
    ProgramOptions o;
    o.args = std::move(args);
    // QVFILES tells the program where its configuration is, and PATH lets the commands of option
    // 12 be found.
    o.environment = {"QVFILES=" + dir_ + "/cfg", "PATH=/usr/bin:/bin"};
    o.workingDirectory = dir_;
    return runProgramBinary(kProgram, keys, o);
  }
  // The program at a terminal of the type given, in the locale given.
  std::unique_ptr<TerminalSession> atTerminal(const std::string& type, const std::string& locale) {
    // All four files are copied here, so the caller must not have put them in cfg already.
    copyConfig({"CONFIG8.PLT", "CONFIG8.DIG", "CONFIG8.SYM", "CONFIG8.SCR"});
    return std::make_unique<TerminalSession>(
        kProgram,
        std::vector<std::string>{"QVFILES=" + dir_ + "/cfg", "PATH=/usr/bin:/bin", "TERM=" + type, "LC_ALL=" + locale},
        dir_);
  }
  std::string dir_;
};

TEST_F(QvboreProcess, MissingConfigurationFilesAreAllNamedAndEndTheProgram) {
  copyConfig({"CONFIG8.DIG"});
  ProgramRun r = run("");
  std::string q = dir_ + "/cfg/";
  // One run reports all three missing files, in the order plotter, symbol, screen. The digitizer
  // file is present and must not be named.
  EXPECT_EQ(r.errors, "AN ERROR HAS OCCURRED OPENING PLOTTER CONFIGURATION FILE\n" + q + "(CONFIG8.PLT)\n" +
                          "AN ERROR HAS OCCURRED OPENING SYMBOL CONFIGURATION FILE\n" + q + "(CONFIG8.SYM)\n" +
                          "AN ERROR HAS OCCURRED OPENING SCREEN CONFIGURATION FILE\n" + q + "(CONFIG8.SCR)\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.status, 3);  // it ended on its own, not for want of keys
  // The screen is cleared before the end.
  EXPECT_EQ(r.lastScreen().find_first_not_of('\n'), std::string::npos);
}

TEST_F(QvboreProcess, ShowsTheMenuAndEndsWithOptionThirteen) {
  copyConfig({"CONFIG8.PLT", "CONFIG8.DIG", "CONFIG8.SYM", "CONFIG8.SCR"});
  ProgramRun r = run("13\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  auto screens = r.screenList();
  // At least two screens are needed, the menu and the cleared one that the program leaves behind.
  ASSERT_GE(screens.size(), 2u);
  const std::string& menu = screens[0];
  EXPECT_NE(menu.find("Q  V  B  O  R  E"), std::string::npos);
  EXPECT_NE(menu.find("  1  -  START A NEW DATA BASE"), std::string::npos);
  EXPECT_NE(menu.find(" 13  -  EXIT"), std::string::npos);
  EXPECT_NE(menu.find(" ENTER CHOICE BY NUMBER: ? "), std::string::npos);
  EXPECT_NE(menu.find("╔"), std::string::npos);
  EXPECT_EQ(r.lastScreen().find_first_not_of('\n'), std::string::npos);
}

TEST_F(QvboreProcess, RunningOutOfKeysEndsWithStatusThree) {
  copyConfig({"CONFIG8.PLT", "CONFIG8.DIG", "CONFIG8.SYM", "CONFIG8.SCR"});
  ProgramRun r = run("");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.errors, "end of input\n");
}

TEST_F(QvboreProcess, AShortPlotterConfigurationEndsWithInputPastEndOfFile) {
  copyConfig({"CONFIG8.DIG", "CONFIG8.SYM", "CONFIG8.SCR"});
  // The file stops after three lines, before the program has read all it needs. This gives status
  // 2, apart from the 1 of a refused file and the 3 of missing keys.
  std::ofstream(dir_ + "/cfg/CONFIG8.PLT") << "\"COM1:9600,N,8,1\"\r\n0,0,0\r\n1,1\r\n";
  ProgramRun r = run("13\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.errors.find("Input past end of file"), std::string::npos) << r.errors;
}

TEST_F(QvboreProcess, ASymbolFileThatIsRefusedEndsTheProgramWithItsMessage) {
  copyConfig({"CONFIG8.PLT", "CONFIG8.DIG", "CONFIG8.SCR"});
  struct Case {
    const char* file;
    const char* message;
  } cases[] = {
      {"1,1,0,0,0\r\nXY,1,0\r\n", "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM XY 1 "},
      {"1,2,0,0,0\r\nPU,1,0\r\n", "INVALID SYMBOL FILE CONFIG8.SYM - THE FILE ENDS INSIDE SYMBOL 1"},
      {"1,2,0,0,0\r\nPM,3E10,0\r\nPM,2,0\r\n", "INVALID SYMBOL FILE CONFIG8.SYM - SYMBOL 1 HOLDS A NUMBER TOO LARGE"},
  };
  for (const auto& c : cases) {
    // Truncating replaces the file of the case before, which would otherwise leave its tail behind
    // a shorter one.
    std::ofstream(dir_ + "/cfg/CONFIG8.SYM", std::ios::trunc) << c.file;
    ProgramRun r = run("13\n");
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_EQ(r.errors, std::string(c.message) + "\n") << c.file;
    // The message stays below the title screen (rows lose their trailing blanks); the
    // menu never comes.
    std::string shown = c.message;
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_NE(r.lastScreen().find(shown), std::string::npos) << c.file;
    EXPECT_NE(r.lastScreen().find("Q  V  B  O  R  E"), std::string::npos) << c.file;
  }
}

// Ctrl-C at the terminal reaches the program and its command alike (one process
// group); the command here sends the same interrupt to its group.
TEST_F(QvboreProcess, AnInterruptDuringACommandEndsTheCommandAlone) {
  copyConfig({"CONFIG8.PLT", "CONFIG8.DIG", "CONFIG8.SYM", "CONFIG8.SCR"});
  // The shell works out $((6 * 7)), so REACHED42 can appear only if the echo ran, not from the
  // typed command being shown. The blank then answers the key prompt, the empty line leaves option
  // 12 and 13 ends the program.
  ProgramRun r = run("12\nkill -INT 0; echo REACHED$((6 * 7))\n \n13\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.screens.find("REACHED42"), std::string::npos);
  EXPECT_NE(r.screens.find("HIT ANY KEY TO CONTINUE"), std::string::npos);
}

// What a terminal was sent without its colour and attribute sequences (ESC [ ... m).
std::string withoutAttributes(const std::string& sent) {
  std::string out;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    // Only a complete sequence that ends in m is dropped: ESC [1;31mAB becomes AB, while ESC [2J
    // stays whole. One cut off at the end of the text is kept as well.
    if (sent.compare(i, 2, "\x1b[") == 0) {
      std::size_t end = sent.find_first_not_of("0123456789;", i + 2);
      if (end != std::string::npos && sent[end] == 'm') {
        // This lands on the m, and the loop's own increment then steps past it.
        i = end;
        continue;
      }
    }
    out += sent[i];
  }
  return out;
}

// Under a locale that cannot show the PC's line-drawing characters, the frames are
// drawn with the terminal's own: xterm's come after ESC ( 0.
TEST_F(QvboreProcess, FramesAreDrawnUnderALocaleWithoutThePcCharacters) {
  struct Case {
    const char* locale;
    // In the terminal's line-drawing set the letter l is the top left corner. The second string is
    // the UTF-8 form of the double-line corner.
    std::string frameCorner;  // the top left corner of the menu's frame as sent
  } cases[] = {{"C", "\x1b(0l"}, {"C.UTF-8", "\xe2\x95\x94"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // atTerminal copies the configuration again for each locale, which would fail on the files
    // left by the first round.
    fs::remove_all(dir_ + "/cfg");
    fs::create_directory(dir_ + "/cfg");
    auto terminal = atTerminal("xterm", c.locale);
    ASSERT_TRUE(terminal->started());
    ASSERT_TRUE(terminal->waitFor("NUMBER:"));
    // Enter at a terminal sends a carriage return, unlike the line feeds used when the keys come
    // through a pipe.
    terminal->type("13\r");
    EXPECT_EQ(terminal->exitStatus(), 0);
    // Colour changes may be sent between the switch of character set and the corner itself, so
    // they are taken out before the search.
    EXPECT_NE(withoutAttributes(terminal->output()).find(c.frameCorner), std::string::npos);
  }
}

TEST_F(QvboreProcess, ATerminalWithoutCursorAddressingIsToldAndEndsWithStatusOne) {
  auto terminal = atTerminal("dumb", "C.UTF-8");
  // No keys are typed, as the program has to end by itself before any menu appears.
  EXPECT_EQ(terminal->exitStatus(), 1);
  EXPECT_NE(terminal->output().find("THIS PROGRAM NEEDS A TERMINAL WITH CURSOR ADDRESSING; TERM=dumb HAS NONE"),
            std::string::npos)
      << terminal->output();
}

// Ctrl-C typed at the terminal while a command of option 12 runs.
TEST_F(QvboreProcess, CtrlCAtTheTerminalEndsTheCommandOfOptionTwelveAlone) {
  auto terminal = atTerminal("xterm", "C.UTF-8");
  ASSERT_TRUE(terminal->waitFor("NUMBER:"));
  terminal->type("12\r");
  ASSERT_TRUE(terminal->waitFor("EXIT)"));
  // The sleep keeps the command busy so that the interrupt meets it running. If only the sleep
  // were ended, the echo would still print REACHED42.
  terminal->type("sleep 30; echo REACHED$((6 * 7))\r");
  // This text comes from the echo of the typed line, so the program has received the command by
  // then.
  ASSERT_TRUE(terminal->waitFor("REACHED$((6"));
  // Nothing on the screen tells when the shell has started the sleep, so a short pause allows for
  // it.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The terminal turns this byte into an interrupt for its whole foreground process group, the
  // program included.
  terminal->type("\x03");
  ASSERT_TRUE(terminal->waitFor("CONTINUE", 10));
  terminal->type(" ");
  ASSERT_TRUE(terminal->waitFor("EXIT)"));
  // An empty command leaves option 12 and brings the menu back.
  terminal->type("\r");
  ASSERT_TRUE(terminal->waitFor("NUMBER:"));
  terminal->type("13\r");
  EXPECT_EQ(terminal->exitStatus(), 0);
  EXPECT_EQ(terminal->output().find("REACHED42"), std::string::npos);
}

TEST_F(QvboreProcess, ConfigurationFileNamesAreFoundWhateverTheirCase) {
  for (const char* n : {"CONFIG8.PLT", "CONFIG8.DIG", "CONFIG8.SYM", "CONFIG8.SCR"}) {
    std::string lower = n;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    fs::copy_file(kBundledConfig + "/" + n, dir_ + "/cfg/" + lower);
  }
  EXPECT_EQ(run("13\n").status, 0);
}

TEST_F(QvboreProcess, AKnownScreenTypeKeepsTheTextModeAndAnUnknownOneEndsTheProgram) {
  copyConfig({"CONFIG8.PLT", "CONFIG8.DIG", "CONFIG8.SYM"});
  struct Case {
    // The CGAC case has no line end and is still accepted, while small letters and an empty file
    // are refused.
    const char* file;
    int rows;  // rows of the text mode; 0: refused
  } cases[] = {{"VGAC\r\n", 25}, {"EGAC\r\n", 25}, {"CGAC", 25}, {"vgac\r\n", 0}, {"", 0}};
  for (const auto& c : cases) {
    std::ofstream(dir_ + "/cfg/CONFIG8.SCR", std::ios::trunc) << c.file;
    ProgramRun r = run("13\n");
    if (c.rows == 0) {
      std::string message = "Invalid value in " + dir_ + "/cfg/CONFIG8.SCR - use only CGAC,EGAC, OR VGAC";
      EXPECT_EQ(r.status, 1) << c.file;
      EXPECT_EQ(r.errors, message + "\n") << c.file;
      // The message stays on the screen.
      EXPECT_NE(r.lastScreen().find(message), std::string::npos) << c.file;
    } else {
      ASSERT_EQ(r.status, 0) << c.file << r.errors;
      std::string menu = r.screenList().front();
      // Each row of a screen ends in one line feed, so counting them gives the rows of the text
      // mode.
      EXPECT_EQ(std::count(menu.begin(), menu.end(), '\n'), c.rows) << c.file;
    }
  }
}

}  // namespace
