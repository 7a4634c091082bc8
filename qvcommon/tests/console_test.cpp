/*
 * Tests the console helpers against a scripted Pc, whose keys are given in advance and whose
 * screen can be read back by row, and tests the search for the configuration directory against a
 * made-up environment. The prompt tests share one pattern: the script holds the replies in order,
 * so a refused reply must be followed by another one, and the value returned shows which reply was
 * accepted. Other tests compare screen rows and the cursor position after the call.
 */
#include "qvcommon/console.h"

#include <gtest/gtest.h>

#include <cmath>

#include "qvcommon/config_dir.h"

namespace qvcommon {
namespace {

TEST(FixWidth, CutsOrPadsToTheWidth) {
  EXPECT_EQ(fixWidth("ABCDEFGHIJKLMNO", 12), "ABCDEFGHIJKL");
  EXPECT_EQ(fixWidth("", 12), std::string(12, ' '));
  EXPECT_EQ(fixWidth("SS", 8), "SS      ");
}

// The texts have fixed columns: three for the degrees, two for the minutes and five for the
// seconds, each followed by a blank, then the letter.
TEST(Coordinates, FourteenCharacterTexts) {
  struct Case {
    double value;
    bool latitude;
    const char* text;
  };
  // 37.125 degrees is 37 degrees and 7.5 minutes, so 7 minutes and 30 seconds. Seconds are cut and
  // not rounded: 12.3456 shows as 12.34.
  const Case cases[] = {
      {37.5, true, "37  30 0     N"},
      {-122.25, false, "122 15 0     W"},
      {0.0, true, "0   0  0     N"},
      {0.0, false, "0   0  0     E"},
      {37.125, true, "37  7  30    N"},
      {-33.8765, true, "33  52 35.4  S"},  // 35.40000 seconds, cut to five characters
      {10.0 + 30.0 / 60 + 12.3456 / 3600, false, "10  30 12.34 E"},
      // Seconds that come out just below 60 in single precision carry into the minutes,
      // and from 59 minutes on into the degrees.
      {37.0 + 12.0 / 60 + 59.999999 / 3600, true, "37  13 0     N"},
      {37.0 + 59.0 / 60 + 59.999999 / 3600, true, "38  0  0     N"},
      // Small seconds are shown in plain decimals, never in the exponent form.
      {1.0 + 0.0036 / 3600, true, "1   0  .0036 N"},
  };
  for (const auto& c : cases) {
    std::string text = c.latitude ? formatLatitude(c.value) : formatLongitude(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    EXPECT_EQ(text.size(), 14u);
  }
}

// The stars keep the degrees three wide and blanks fill the rest, so even these texts stay 14
// characters long. NaN takes the letter S.
TEST(Coordinates, ValuesNoAngleCanHaveShowStarsForTheDegrees) {
  EXPECT_EQ(formatLatitude(std::nan("")), "***          S");
  EXPECT_EQ(formatLongitude(1e30), "***          E");
  EXPECT_EQ(formatLongitude(-1e30), "***          W");
}

TEST(DrawBox, DoubleLineFrameLeavesTheInsideAlone) {
  auto pc = platform::makeScriptedPc("");
  pc->screen.locate(3, 10);
  pc->screen.write("inside");
  drawBox(*pc, 5, 75, 2, 24);
  std::string shot = pc->screen.snapshot();
  // Cuts out one line of the snapshot by counting line ends, since the frame characters take
  // several bytes each and fixed offsets would not work.
  auto row = [&](int r) {
    std::size_t start = 0;
    for (int i = 1; i < r; ++i) start = shot.find('\n', start) + 1;
    return shot.substr(start, shot.find('\n', start) - start);
  };
  std::string horizontal;
  // Columns 6 to 74 lie between the corners, which makes 69. The character is longer than one
  // byte, so it is appended in a loop.
  for (int i = 0; i < 69; ++i) horizontal += "═";
  EXPECT_EQ(row(2), "    ╔" + horizontal + "╗");
  EXPECT_EQ(row(3), "    ║    inside" + std::string(59, ' ') + "║");
  EXPECT_EQ(row(24), "    ╚" + horizontal + "╝");
}

struct PromptCase {
  std::string keys;
  std::int16_t expected;
};

TEST(InputInteger, RoundsHalvesToEvenAndAsksAgainBeyondTheRange) {
  // 40000 does not fit 16 bits and an unquoted comma makes two items, so both cases need a second
  // reply. Text counts as 0, an empty reply gives the default 7, and a quoted 1,2 is read up to
  // its comma.
  const PromptCase cases[] = {
      {"2.5\n", 2},     {"3.5\n", 4},      {"ABC\n", 0},    {"\n", 7},
      {"  -12\n", -12}, {"40000\n5\n", 5}, {"1,2\n9\n", 9}, {"\"1,2\"\n", 1},
  };
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc(c.keys);
    EXPECT_EQ(inputInteger(*pc, 22, 10, " ENTER CHOICE BY NUMBER: ", 7, true), c.expected) << c.keys;
  }
}

TEST(InputSingle, ConvertsTheReplyStraightToASingle) {
  // 1E39 is beyond the range of a single, so the prompt comes back and takes 2; an empty reply
  // gives the default 7.25.
  const struct {
    std::string keys;
    float expected;
  } cases[] = {
      {"1.5\n", 1.5f},
      {"\n", 7.25f},
      {"ABC\n", 0},
      {"-0.1\n", -0.1f},
      {"1E39\n2\n", 2},
      // Just above the midpoint of 1 and the next single: through a double it would land
      // on the midpoint and round down to 1.
      {"1.000000059604644775390625001\n", std::nextafter(1.0f, 2.0f)},
  };
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc(c.keys);
    EXPECT_EQ(inputSingle(*pc, 5, 1, "VALUE: ", 7.25f, true), c.expected) << c.keys;
  }
}

TEST(InputString, EmptyOrBlankRepliesGiveTheDefault) {
  for (std::string keys : {"\n", "    \n"}) {
    auto pc = platform::makeScriptedPc(keys);
    EXPECT_EQ(inputString(*pc, 1, 1, "NAME: ", "DEFAULT", true), "DEFAULT");
  }
  auto pc = platform::makeScriptedPc("given\n");
  EXPECT_EQ(inputString(*pc, 1, 1, "NAME: ", "DEFAULT", true), "given");
}

TEST(PromptLine, ShowsThePromptAndQuestionMarkWhereAsked) {
  auto pc = platform::makeScriptedPc("abc\nxyz\n");
  pc->screen.locate(4, 20);
  // The column argument 5 has no effect here: the text is found from column 20, where the cursor
  // was.
  promptLine(*pc, 0, 5, "HERE", false);  // row 0: at the cursor
  EXPECT_EQ(pc->screen.rowText(4).substr(19, 9), "HERE? abc");
  EXPECT_EQ(pc->screen.row(), 4);  // new-line flag N: the cursor stays on the line
  promptLine(*pc, 10, 3, "THERE", true);
  EXPECT_EQ(pc->screen.rowText(10).substr(2, 11), "THERE? xyz ");
  EXPECT_EQ(pc->screen.row(), 11);
  EXPECT_EQ(pc->screen.column(), 1);
}

TEST(InputItems, AnUnquotedCommaIsAskedAgainAfterRedoFromStart) {
  std::string screens;
  auto pc = platform::makeScriptedPc("ls a,b\n\"ls a,b\"\n", &screens);
  const ItemKind one[] = {ItemKind::String};
  auto items = inputItems(*pc, "", one, true);
  EXPECT_EQ(items.front().text, "ls a,b");
  // The first reply was typed on row 1, so the message appears on row 2, and the quoted reply is
  // then accepted.
  EXPECT_EQ(pc->screen.rowText(2).substr(0, 15), "Redo from start");
}

TEST(WaitForKey, ShowsItsLineOnTheLastTextRowWithoutMovingTheScreen) {
  auto pc = platform::makeScriptedPc("x");
  pc->screen.line("POINT CANNOT BE PROJECTED");
  waitForKey(*pc, 25);
  // Row 1 still holding its text shows that writing on row 25 did not scroll the screen.
  EXPECT_EQ(pc->screen.rowText(1).substr(0, 25), "POINT CANNOT BE PROJECTED");
  EXPECT_EQ(pc->screen.rowText(25).substr(0, 24), "Hit any key to continue.");
  EXPECT_EQ(pc->screen.column(), 50);
}

TEST(ClearArea, BlanksTheRectangleOnly) {
  auto pc = platform::makeScriptedPc("");
  for (int r = 1; r <= 3; ++r) {
    pc->screen.locate(r, 1);
    pc->screen.write(std::string(20, 'x'));
  }
  // The arguments are top row, left column, bottom row and right column, both ends included:
  // columns 5 to 10 lose six characters.
  clearArea(*pc, 2, 5, 3, 10);
  EXPECT_EQ(pc->screen.rowText(1).substr(0, 20), std::string(20, 'x'));
  EXPECT_EQ(pc->screen.rowText(2).substr(0, 20), "xxxx      xxxxxxxxxx");
  EXPECT_EQ(pc->screen.rowText(3).substr(0, 20), "xxxx      xxxxxxxxxx");
  // The cursor ends in the top left corner of the cleared area.
  EXPECT_EQ(pc->screen.row(), 2);
  EXPECT_EQ(pc->screen.column(), 5);
}

TEST(ConfigDirectory, TakesTheFirstEntryThatHoldsTheName) {
  struct Case {
    std::vector<std::string> entries;
    std::string dir;
  };
  // The name may stand anywhere in an entry, but its case must match, and the value begins after
  // the first equals sign, as the PATH entry shows. No match gives an empty text.
  const Case cases[] = {
      {{"HOME=/root", "QVFILES=C:\\CFG"}, "C:\\CFG\\"},
      {{"QVFILES=C:\\CFG\\"}, "C:\\CFG\\\\"},
      {{"XQVFILES=D:\\A"}, "D:\\A\\"},
      {{"PATH=C:\\;QVFILES=D:\\A"}, "C:\\;QVFILES=D:\\A\\"},
      {{"qvfiles=/lower"}, ""},
      {{"HOME=/root"}, ""},
      // A folder of the host joins its files with a slash, one slash only.
      {{"QVFILES=/first", "QVFILES=/second"}, "/first/"},
      {{"QVFILES=/opt/qv/"}, "/opt/qv/"},
      {{"QVFILES=cfg"}, "cfg/"},
  };
  for (const auto& c : cases) {
    platform::Environment env(c.entries, "");
    EXPECT_EQ(locateConfigDirectory(env), c.dir);
  }
}

}  // namespace
}  // namespace qvcommon
