/*
 * Checks the text screen through its public calls: text is written or the cursor placed, then
 * rows, cells and the cursor position are read back. Each test builds its own TextScreen of 25
 * rows by 80 columns, so no state passes between them. Most of the cases sit at the edges, where
 * wrapping, scrolling and print zones change course.
 */
#include "platform/text_screen.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string trimmedRow(const TextScreen& s, int row) {
  std::string text = s.rowText(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TextScreen, WritesAtTheCursorAndWrapsAfterTheLastColumn) {
  TextScreen s;
  s.locate(3, 78);
  s.write("ABCDE");
  EXPECT_EQ(s.rowText(3).substr(77), "ABC");
  EXPECT_EQ(trimmedRow(s, 4), "DE");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.column(), 3);
}

TEST(TextScreen, ALineEndAfterAFullRowMovesDownOnce) {
  TextScreen s;
  // The 80th character leaves the wrap pending, so the line end that follows moves to row 2 and
  // not to row 3.
  s.write(std::string(80, 'x'));
  s.lineEnd();
  s.write("next");
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(trimmedRow(s, 2), "next");
}

TEST(TextScreen, ScrollingKeepsTheLastRow) {
  TextScreen s;
  s.locate(25, 1);
  s.write("FUNCTION KEY LINE");
  s.locate(1, 1);
  for (int i = 1; i <= 30; ++i) s.line("line " + std::to_string(i));
  EXPECT_EQ(trimmedRow(s, 25), "FUNCTION KEY LINE");
  EXPECT_EQ(trimmedRow(s, 23), "line 30");
  EXPECT_EQ(trimmedRow(s, 1), "line 8");
  EXPECT_EQ(s.row(), 24);
}

TEST(TextScreen, ALineEndOnTheLastRowScrollsTheWholeScreen) {
  TextScreen s;
  s.line("top");
  s.line("second");
  s.locate(25, 1);
  s.write("prompt");
  s.lineEnd();
  s.write("message");
  EXPECT_EQ(trimmedRow(s, 24), "prompt");
  EXPECT_EQ(trimmedRow(s, 25), "message");
  EXPECT_EQ(trimmedRow(s, 1), "second");
  EXPECT_EQ(s.row(), 25);
}

TEST(TextScreen, WithoutScrollOnTheLastRowTheCursorStays) {
  TextScreen s;
  s.setScrollOnLastRow(false);
  s.line("top");
  s.locate(25, 1);
  s.write("prompt");
  s.lineEnd();
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(trimmedRow(s, 1), "top");
}

TEST(TextScreen, PrintZonesAreFourteenColumnsWide) {
  struct Case {
    int startColumn;
    int expected;  // 0: moved to the next line
  };
  // Zones start at 1, 15, 29, 43, 57 and 71. From 71 the next would start at 85, past column 80,
  // so the cursor goes to a new line.
  const Case cases[] = {{1, 15}, {2, 15}, {14, 15}, {15, 29}, {70, 71}, {71, 0}, {80, 0}};
  for (const auto& c : cases) {
    TextScreen s;
    s.locate(5, c.startColumn);
    s.zone();
    if (c.expected == 0) {
      EXPECT_EQ(s.row(), 6) << c.startColumn;
      EXPECT_EQ(s.column(), 1) << c.startColumn;
    } else {
      EXPECT_EQ(s.row(), 5) << c.startColumn;
      EXPECT_EQ(s.column(), c.expected) << c.startColumn;
    }
  }
}

TEST(TextScreen, SnapshotShowsPcCharactersAsUnicodeWithoutTrailingBlanks) {
  TextScreen s;
  s.write("\xC9\xCD\xBB  ");
  s.locate(2, 1);
  s.write("caf\x82");
  std::string shot = s.snapshot();
  // The inner find locates the first line end and the outer one the second, so the first two rows
  // are compared.
  EXPECT_EQ(shot.substr(0, shot.find('\n', shot.find('\n') + 1) + 1), "╔═╗\ncafé\n");
  int lines = 0;
  for (char c : shot) lines += c == '\n';
  EXPECT_EQ(lines, 25);
}

TEST(TextScreen, ClearUsesTheCurrentColoursAndHomesTheCursor) {
  TextScreen s;
  s.setColor(7, 1);
  s.locate(10, 10);
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.column(), 1);
  // Background 1 in the high nibble and foreground 7 in the low give 0x17; the far corner shows
  // that the fill reaches the end.
  EXPECT_EQ(s.cell(25, 80).attr, 0x17);
}

TEST(TextScreen, LocateOutsideTheScreenIsAnIllegalFunctionCall) {
  TextScreen s;
  try {
    s.locate(26, 1);
    FAIL();
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number(), err::IllegalFunctionCall);
  }
}

}  // namespace
}  // namespace platform
