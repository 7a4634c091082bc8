/*
 * Drives the main menu on a scripted Pc: the keys go in as one string, the menu takes them in
 * order, and the checks search the collected screens and the exit status. Choice 13 ends the menu,
 * so each key string must first answer the prompts and pauses before it. Covered are the refusal
 * of options without a data base, the name box, the text mode, F9 and the DOS commands of option
 * 12.
 */
#include "qvbore/menu.h"

#include <gtest/gtest.h>

#include "platform/pc.h"

namespace qvbore {
namespace {

// Runs the menu on a scripted Pc and returns the exit status with every screen.
struct MenuRun {
  int status;
  std::string screens;
};

MenuRun runMenu(const std::string& keys, const std::string& commandTail = {}) {
  MenuRun r{};
  // The Pc is given the address of r.screens, so r is declared before it and outlives it.
  auto pc = platform::makeScriptedPc(keys, &r.screens, platform::Environment({}, commandTail));
  r.status = pc->run(
      [](platform::Pc& p) {
        SharedState state(p);
        mainMenu(state);
      },
      nullptr);
  return r;
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(MainMenu, DataBaseOptionsAreRefusedUntilOneIsCurrent) {
  const char* refusal = "You must start or open a DATA BASE before using options 3-11";
  struct Case {
    const char* choice;
    bool refused;
  };
  // The four choices that are not refused bring the menu back without a pause, so their keys go
  // straight on to 13.
  const Case cases[] = {{"3", true},  {"4", true},   {"8", true},   {"11", true},
                        {"0", false}, {"14", false}, {"-1", false}, {"", false}};
  for (const auto& c : cases) {
    // A refused choice waits for a key before the menu comes back.
    MenuRun r = runMenu(std::string(c.choice) + (c.refused ? "\nx13\n" : "\n13\n"));
    EXPECT_EQ(r.status, 0) << c.choice;
    EXPECT_EQ(count(r.screens, refusal), c.refused ? 1 : 0) << c.choice;
  }
}

TEST(MainMenu, ShowsTheCurrentDataBaseAndBedFile) {
  MenuRun r = runMenu("13\n");
  // With nothing open the name is blank: 46 spaces, the 10 of the label and 13 more fill the 69
  // columns inside the frame.
  EXPECT_NE(r.screens.find("    ║" + std::string(46, ' ') + "DATA BASE:" + std::string(13, ' ') + "║\n"),
            std::string::npos);
  EXPECT_NE(r.screens.find("    ║" + std::string(46, ' ') + "BED FILE :" + std::string(13, ' ') + "║\n"),
            std::string::npos);
}

TEST(MainMenu, IsShownInTheTextModeWhateverModeAnOptionLeftOn) {
  std::string screens;
  auto pc = platform::makeScriptedPc("13\n", &screens);
  int status = pc->run(
      [](platform::Pc& p) {
        p.video.setMode(12);  // a graphics mode of 30 text rows
        SharedState state(p);
        mainMenu(state);
      },
      nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(pc->video.graphicsOn());
  // The text before the first form feed is the first screen. Its 25 line ends show the text mode;
  // mode 12 would have left 30 rows.
  std::string menu = screens.substr(0, screens.find("\f\n"));
  EXPECT_EQ(count(menu, "\n"), 25);
  EXPECT_NE(menu.find(" ENTER CHOICE BY NUMBER: ? "), std::string::npos);
}

TEST(MainMenu, F9AtTheMenuHasNoEffect) {
  // The escape sequence is what a terminal sends for F9; the 13 after it must still be read as a
  // choice.
  MenuRun r = runMenu("\x1b[20~13\n");
  EXPECT_EQ(r.status, 0);
}

TEST(DosCommand, RunsCommandsUntilAnEmptyAnswer) {
  // The x and the y answer the pause after each command, and the bare return after the y is the
  // empty answer that leads back to the menu. The quotes keep a,b in one answer.
  MenuRun r = runMenu("12\necho hello there\nx\"echo a,b\"\ny\n13\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.screens.find("ENTER DOS COMMAND FOLLOWED BY A RETURN(RETURN ONLY TO EXIT)\n? echo hello there\n"
                           "hello there\nHIT ANY KEY TO CONTINUE\n"),
            std::string::npos);
  EXPECT_NE(r.screens.find("\na,b\nHIT ANY KEY TO CONTINUE\n"), std::string::npos);
}

TEST(DosCommand, AnUnquotedCommaIsAskedAgain) {
  MenuRun r = runMenu("12\necho a,b\necho ok\nx\n13\n");
  EXPECT_NE(r.screens.find("? echo a,b\nRedo from start\n? echo ok\nok\n"), std::string::npos);
}

}  // namespace
}  // namespace qvbore
