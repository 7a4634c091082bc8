// Stroke fonts: loading a font file, with its limits and malformed files, and the
// HP-GL of drawn text, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "borelib/stroke_font.h"
#include "borelib/testing/font_fixture.h"
#include "borelib/testing/hpgl_check.h"
#include "platform/error.h"

namespace borelib {
namespace {

using testing::expectValidHpgl;
using testing::fixtureFont;
using testing::HpglFile;
using testing::hpglLines;
using testing::loadFontText;

struct TextCase {
  const char* name;
  std::string text;
  int angle, slant;
  std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class DrawnText : public ::testing::TestWithParam<TextCase> {};

// At (1000, 2000), width 20 (an advance of 30), height 64 (two device units per glyph
// unit).
TEST_P(DrawnText, WritesTheStrokesOfItsGlyphs) {
  const TextCase& c = GetParam();
  HpglFile file;
  FontArray font = fixtureFont(file.pc());
  drawText(file.pc(), "D", 1000, 2000, c.text, font, {c.angle, c.slant, 20, 64}, 1);
  std::string text = file.text();
  EXPECT_EQ(text, c.expected);
  if (!text.empty()) expectValidHpgl(text);
}

std::string lines(std::initializer_list<const char*> a, std::initializer_list<const char*> b = {}) {
  return hpglLines(a) + hpglLines(b);
}

// The fixture's "A" at (1000, 2000).
const std::string kGlyphA = hpglLines({"PU;", "PA 1000,2000;", "PD;", "PA 1016,2064;", "PD;", "PA 1032,2000;", "PU;",
                                       "PA 1008,2032;", "PD;", "PA 1024,2032;"});
// "A" and "L" one advance apart, and two apart with a blank's move between them.
const std::string kAL = kGlyphA + lines({"PU;", "PA 1030,2064;", "PD;", "PA 1030,2000;", "PD;", "PA 1054,2000;"});
const std::string kABlankL =
    kGlyphA + lines({"PU;", "PA 1060,2000;"}, {"PU;", "PA 1060,2064;", "PD;", "PA 1060,2000;", "PD;", "PA 1084,2000;"});

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnText,
    ::testing::Values(
        TextCase{"OneGlyphWithALift", "A", 0, 0, kGlyphA}, TextCase{"TheNextGlyphStartsOneAdvanceOn", "AL", 0, 0, kAL},
        // Control characters and 127 neither draw nor advance.
        TextCase{"ControlCharactersAreIgnored", "A\x07\x7f\x1bL", 0, 0, kAL},
        TextCase{"ABlankAdvancesWithAMove", "A L", 0, 0, kABlankL},
        TextCase{"AMissingGlyphIsABlank", "AZL", 0, 0, kABlankL},
        TextCase{"ACharacterAbove127WithoutAGlyphIsABlank", "A\xe9L", 0, 0, kABlankL},
        TextCase{"ACarriageReturnStartsALineTwoHeightsDown", "A\rL", 0, 0,
                 kGlyphA + lines({"PU;", "PA 1000,1872;"},
                                 {"PU;", "PA 1000,1936;", "PD;", "PA 1000,1872;", "PD;", "PA 1024,1872;"})},
        // The record starts with a lift and holds two in a row: no stray strokes.
        TextCase{
            "LiftMarksOnlyLiftThePen", "-", 0, 0,
            lines({"PU;", "PA 1004,2032;", "PD;", "PA 1020,2032;", "PU;", "PA 1004,2040;", "PD;", "PA 1020,2040;"})},
        // Turned a quarter counter-clockwise, advancing up the y axis; the new line still
        // goes straight down from where the pen stood.
        TextCase{
            "AtNinetyDegrees", "AL\rL", 90, 0,
            lines({"PU;", "PA 1000,2000;", "PD;", "PA 936,2016;", "PD;", "PA 1000,2032;", "PU;", "PA 968,2008;", "PD;",
                   "PA 968,2024;", "PU;", "PA 936,2030;", "PD;", "PA 1000,2030;", "PD;", "PA 1000,2054;"},
                  {"PU;", "PA 1000,1932;", "PU;", "PA 936,1932;", "PD;", "PA 1000,1932;", "PD;", "PA 1000,1956;"})},
        // Slant 45 shifts every point right by its own height.
        TextCase{"SlantedFortyFiveDegrees", "A", 0, 45,
                 lines({"PU;", "PA 1000,2000;", "PD;", "PA 1080,2064;", "PD;", "PA 1032,2000;", "PU;", "PA 1040,2032;",
                        "PD;", "PA 1056,2032;"})},
        TextCase{"NoText", "", 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A font file of n pairs: glyphs of 100 points from character 33 on, the last one
// shorter.
std::string fontOfPairs(int n) {
  std::string text;
  for (int code = 33; n > 1; ++code) {
    int points = std::min(100, n - 1);
    text += std::to_string(code) + "," + std::to_string(points) + "\r\n";
    for (int i = 0; i < points; ++i) text += std::to_string(i % 30) + ",1\r\n";
    n -= points + 1;
  }
  return text;
}

TEST(LoadFontFile, HoldsAtMost4999PairsAndKeepsTheFontItHadWhenRefused) {
  auto pc = platform::makeScriptedPc("");
  auto dir = qvtest::scratchDirForTest();
  FontArray font;
  int current = -1;
  LoadResult r = loadFontText(*pc, dir, fontOfPairs(4999), font, current, 3);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(current, 3);
  ASSERT_EQ(font.pairs.size(), 5000u);
  EXPECT_EQ(font.pairs.back().first, 0);
  EXPECT_EQ(font.pairs.back().second, 0);
  EXPECT_FALSE(pc->files.isOpen(kFontChannel));
  EXPECT_TRUE(pc->speaker.log().empty());

  double start = pc->clock->now();
  r = loadFontText(*pc, dir, fontOfPairs(5000), font, current, 4);
  EXPECT_EQ(r.status, kFontTooLarge);
  EXPECT_EQ(r.message, (std::vector<std::string>{"CONTENTS OF FONT FILE EXCEEDS SIZE OF FONT ARRAY (MAX.4999 )",
                                                 (dir / "TEST.FNT").string()}));
  EXPECT_NE(pc->screen.snapshot().find("CONTENTS OF FONT FILE EXCEEDS SIZE OF FONT ARRAY (MAX.4999 )"),
            std::string::npos);
  EXPECT_EQ(pc->speaker.log(), (std::vector<std::string>{"BEEP", "BEEP"}));
  EXPECT_GE(pc->clock->now() - start, 5.0);
  EXPECT_FALSE(pc->files.isOpen(kFontChannel));
  // The font loaded before is still whole, and still the current one.
  EXPECT_EQ(current, 3);
  EXPECT_EQ(font.pairs.size(), 5000u);
  EXPECT_EQ(font.pairs[0].first, 33);
}

TEST(LoadFontFile, RefusesFilesThatAreNotFontFilesNamingThem) {
  struct Case {
    const char* name;
    std::string text;
    std::string reason;  // empty: loads
  } cases[] = {
      {"odd number of items", "65,2\r\n1,1\r\n2\r\n", "ODD NUMBER OF ITEMS"},
      {"points past the last pair", "65,3\r\n1,1\r\n2,2\r\n",
       "THE POINTS OF CHARACTER 65 RUN PAST THE END OF THE FILE"},
      {"second glyph past the end", "65,1\r\n1,1\r\n66,1\r\n",
       "THE POINTS OF CHARACTER 66 RUN PAST THE END OF THE FILE"},
      {"negative count", "65,-1\r\n1,1\r\n", "CHARACTER 65 HAS A NEGATIVE POINT COUNT"},
      {"glyph of 151 points",
       "66,151\r\n" +
           [] {
             std::string p;
             for (int i = 0; i < 151; ++i) p += "1,1\r\n";
             return p;
           }(),
       "CHARACTER 66 HAS MORE THAN 150 POINTS"},
      {"glyph of 150 points",
       "66,150\r\n" +
           [] {
             std::string p;
             for (int i = 0; i < 150; ++i) p += "1,1\r\n";
             return p;
           }(),
       ""},
      {"text for a number", "65,1\r\nX,1\r\n", "ITEM 3 IS NOT A NUMBER"},
      {"number beyond 16 bits", "65,1\r\n40000,1\r\n", "ITEM 3 IS OUTSIDE -32768 TO 32767"},
      {"trailing blank lines and blanks", "65,1\r\n1,1\r\n\r\n  \r\n\r\n", ""},
      {"empty file", "", ""},
      // What follows a record of count 0 is never searched, so it does not matter.
      {"records after a count of 0", "65,0\r\n66,-5\r\n", ""},
  };
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc("");
    auto dir = qvtest::scratchDirForTest();
    FontArray font = fixtureFont(*pc);
    int current = 7;
    LoadResult r = loadFontText(*pc, dir, c.text, font, current, 2);
    EXPECT_FALSE(pc->files.isOpen(kFontChannel)) << c.name;
    if (c.reason.empty()) {
      EXPECT_EQ(r.status, 0) << c.name;
      EXPECT_EQ(current, 2) << c.name;
      continue;
    }
    std::string message = "INVALID FONT FILE " + (dir / "TEST.FNT").string() + " - " + c.reason;
    EXPECT_EQ(r.status, kFontMalformed) << c.name;
    EXPECT_EQ(r.message, std::vector<std::string>{message}) << c.name;
    EXPECT_EQ(current, 7) << c.name;
    EXPECT_EQ(font.pairs[0].first, 65) << c.name;  // the fixture font is kept
    EXPECT_EQ(pc->speaker.log().size(), 2u) << c.name;
  }
}

TEST(LoadFontFile, AnEmptyFontOnlyAdvances) {
  HpglFile file;
  FontArray font;
  int current = -1;
  ASSERT_EQ(loadFontText(file.pc(), qvtest::scratchDirForTest(), "", font, current).status, 0);
  drawText(file.pc(), "D", 1000, 2000, "AB", font, {0, 0, 20, 64}, 1);
  EXPECT_EQ(file.text(), hpglLines({"PU;", "PA 1030,2000;", "PU;", "PA 1060,2000;"}));
}

// A glyph at a huge height is scaled exactly, and a point beyond 32 bits is refused
// with Overflow (6) rather than wrapped, whatever the device.
TEST(DrawText, HugeHeightsScaleExactlyAndNeverWrap) {
  auto pc = platform::makeScriptedPc("");
  pc->video.setMode(12);
  FontArray font = testing::fixtureFont(*pc);
  const int height = 1 << 30;
  // "L": a move to (0, 32), draws to (0, 0) and (12, 0), 12 glyph units being 3/8 of
  // the height.
  drawText(*pc, "S", 0, 0, "L", font, {0, 0, 1, height}, 15);
  EXPECT_EQ(pc->video.picture().currentX(), 402653184);
  EXPECT_EQ(pc->video.picture().currentY(), 0);
  struct Case {
    std::int32_t x, y;
    const char* text;
  } cases[] = {{2000000000, 0, "L"}, {0, -2000000000, "\r"}, {0, 2000000000, "L"}};
  for (const auto& c : cases) {
    try {
      drawText(*pc, "S", c.x, c.y, c.text, font, {0, 0, 1, height}, 15);
      ADD_FAILURE() << "not refused: " << c.x << "," << c.y;
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), platform::err::Overflow);
    }
  }
}

}  // namespace
}  // namespace borelib
