// Symbols: loading CONFIG8.SYM with its limits and faults, and the HP-GL of drawn
// symbols, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "borelib/symbols.h"
#include "borelib/testing/font_fixture.h"
#include "borelib/testing/hpgl_check.h"
#include "platform/error.h"

namespace borelib {
namespace {

namespace fs = std::filesystem;
using testing::expectValidHpgl;
using testing::HpglFile;
using testing::hpglLines;

// Writes CONFIG8.SYM into dir and loads it.
LoadResult loadSymbolText(platform::Pc& pc, const fs::path& dir, const std::string& text, SymbolTables& tables) {
  std::ofstream(dir / "CONFIG8.SYM", std::ios::binary | std::ios::trunc) << text;
  return loadSymbolFile(pc, dir.string() + "/", tables);
}

SymbolTables tablesOf(platform::Pc& pc, const std::string& text) {
  SymbolTables tables;
  LoadResult r = loadSymbolText(pc, qvtest::scratchDirForTest(), text, tables);
  EXPECT_EQ(r.status, 0) << (r.message.empty() ? "" : r.message[0]);
  return tables;
}

// count symbols numbered from first on, each of the given instructions.
std::string symbolsText(int count, int instructionsEach, int first = 1, const std::string& instruction = "PD,1,0") {
  std::string text;
  for (int k = 0; k < count; ++k) {
    text += std::to_string(first + k) + "," + std::to_string(instructionsEach) + ",0,0,0\r\n";
    for (int i = 0; i < instructionsEach; ++i) text += instruction + "\r\n";
  }
  return text;
}

std::string repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line + "\r\n";
  return out;
}

TEST(LoadSymbolFile, FillsTheTablesInFileOrderWithATerminator) {
  auto pc = platform::makeScriptedPc("");
  SymbolTables t = tablesOf(*pc, "9,2,.5,-1,.08\r\nPU,-.5,0\r\n\"PD\",1,0\r\n50,1,0,0,0\r\nPM,2,7\r\n\r\n");
  ASSERT_EQ(t.headers.size(), 3u);
  EXPECT_EQ(t.headers[0].number, 9);
  EXPECT_EQ(t.headers[0].count, 2);
  EXPECT_EQ(t.headers[0].labelX, 0.5f);
  EXPECT_EQ(t.headers[0].labelY, -1);
  EXPECT_EQ(t.headers[0].labelHeight, 0.08f);
  EXPECT_EQ(t.headers[0].first, 1);
  EXPECT_EQ(t.headers[1].number, 50);
  EXPECT_EQ(t.headers[1].first, 3);
  EXPECT_EQ(t.headers[2].number, 0);
  EXPECT_EQ(t.headers[2].count, 0);
  ASSERT_EQ(t.instructions.size(), 3u);
  EXPECT_EQ(t.instructions[0].code, 1);
  EXPECT_EQ(t.instructions[0].x, -0.5f);
  EXPECT_EQ(t.instructions[1].code, 2);
  EXPECT_EQ(t.instructions[2].code, 4);
  EXPECT_EQ(t.instructions[2].y, 7);
  EXPECT_FALSE(pc->files.isOpen(kSymbolChannel));
}

TEST(LoadSymbolFile, RefusesFilesBeyondItsLimitsOrNotInItsFormat) {
  const std::string tooLarge = "CONTENTS OF FILE CONFIG8.SYM EXCEEDS SIZE OF SYMBOL TABLE (MAX.2000 )";
  const std::string invalid = "INVALID SYMBOL FILE CONFIG8.SYM - ";
  struct Case {
    const char* name;
    std::string text;
    int status;
    std::string message;
  } cases[] = {
      {"2000 instructions", symbolsText(40, 50), 0, ""},
      {"2001 instructions", symbolsText(40, 50) + symbolsText(1, 1, 41), kSymbolTableFull, tooLarge},
      {"199 symbols", symbolsText(199, 1), 0, ""},
      {"200 symbols", symbolsText(200, 1), kSymbolTableFull,
       "CONTENTS OF FILE CONFIG8.SYM EXCEEDS SIZE OF SYMBOL TABLE (MAX.199 SYMBOLS)"},
      {"51 instructions in a symbol", symbolsText(1, 51, 7), kSymbolTableFull,
       "SYMBOL 7 IN FILE CONFIG8.SYM HAS MORE THAN 50 INSTRUCTIONS"},
      // Two circles of 37 vertices, 25 more and the closing one: 100.
      {"polygon of 100 vertices", "7,29,0,0,0\r\nPM,0,0\r\nCI,1,0\r\nCI,1,0\r\n" + repeat("PD,1,0", 25) + "PM,2,0\r\n",
       0, ""},
      {"polygon of 101 vertices", "7,30,0,0,0\r\nPM,0,0\r\nCI,1,0\r\nCI,1,0\r\n" + repeat("PD,1,0", 26) + "PM,2,0\r\n",
       kSymbolTableFull, "A POLYGON OF SYMBOL 7 IN FILE CONFIG8.SYM HAS MORE THAN 100 VERTICES"},
      {"open polygon of 111 vertices", "7,4,0,0,0\r\nPM,0,0\r\nCI,1,0\r\nCI,1,0\r\nCI,1,0\r\n", kSymbolTableFull,
       "A POLYGON OF SYMBOL 7 IN FILE CONFIG8.SYM HAS MORE THAN 100 VERTICES"},
      {"opcode in small letters", "7,1,0,0,0\r\npu,1,0\r\n", kSymbolBadOpcode,
       "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM pu 7 "},
      {"unknown opcode", "1,1,0,0,0\r\nPU,1,0\r\n-2.5,1,0,0,0\r\nXX,1,0\r\n", kSymbolBadOpcode,
       "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM XX-2.5 "},
      {"negative count", "7,-1,0,0,0\r\n", kSymbolMalformed, invalid + "SYMBOL 7 HAS A NEGATIVE INSTRUCTION COUNT"},
      {"end inside the instructions", "7,2,0,0,0\r\nPU,1,0\r\n", kSymbolMalformed,
       invalid + "THE FILE ENDS INSIDE SYMBOL 7"},
      {"end inside an instruction", "7,1,0,0,0\r\nPU,1\r\n", kSymbolMalformed,
       invalid + "THE FILE ENDS INSIDE SYMBOL 7"},
      {"end inside a header", "7,1,0,0,0\r\nPU,1,0\r\n8,1\r\n", kSymbolMalformed,
       invalid + "THE FILE ENDS INSIDE SYMBOL 8"},
      {"text for a number", "7,1,0,0,0\r\nPU,A,0\r\n", kSymbolMalformed,
       invalid + "SYMBOL 7 HOLDS AN ITEM THAT IS NOT A NUMBER"},
      // Every number is drawn as a 32-bit integer; one beyond that is refused at once,
      // wherever it stands.
      {"a polygon code beyond 32 bits", "7,2,0,0,0\r\nPM,3E10,0\r\nPM,2,0\r\n", kSymbolMalformed,
       invalid + "SYMBOL 7 HOLDS A NUMBER TOO LARGE"},
      {"a move beyond 32 bits", "7,1,0,0,0\r\nPU,1,-2147483904\r\n", kSymbolMalformed,
       invalid + "SYMBOL 7 HOLDS A NUMBER TOO LARGE"},
      {"a symbol number beyond 32 bits", "4294967296,1,0,0,0\r\nPU,1,0\r\n", kSymbolMalformed,
       invalid + "THE FIRST SYMBOL HOLDS A NUMBER TOO LARGE"},
      {"the largest single below 32 bits", "7,1,0,0,0\r\nPU,2147483520,0\r\n", 0, ""},
      // One instruction too many: the extra line is taken for the next header.
      {"instruction count too small", "7,1,0,0,0\r\nPU,1,0\r\nPD,1,0\r\n", kSymbolMalformed,
       invalid + "THE SYMBOL AFTER SYMBOL 7 HOLDS AN ITEM THAT IS NOT A NUMBER"},
      {"trailing blank lines and blanks", "7,1,0,0,0\r\nPU,1,0\r\n\r\n   \r\n", 0, ""},
      {"empty file", "", 0, ""},
  };
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc("");
    SymbolTables tables = tablesOf(*pc, "3,1,0,0,0\r\nCI,1,0\r\n");
    LoadResult r = loadSymbolText(*pc, qvtest::scratchDirForTest(), c.text, tables);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_FALSE(pc->files.isOpen(kSymbolChannel)) << c.name;
    if (c.status == 0) {
      EXPECT_TRUE(pc->speaker.log().empty()) << c.name;
      EXPECT_EQ(tables.headers.back().number, 0) << c.name;
      continue;
    }
    EXPECT_EQ(r.message, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(pc->speaker.log(), (std::vector<std::string>{"BEEP", "BEEP"})) << c.name;
    // The tables loaded before are kept.
    EXPECT_EQ(tables.headers.size(), 2u) << c.name;
    EXPECT_EQ(tables.headers[0].number, 3) << c.name;
  }
}

TEST(LoadSymbolFile, TheBundledFileLoadsWithTheMarksThePlotsUse) {
  auto pc = platform::makeScriptedPc("");
  SymbolTables tables;
  LoadResult r = loadSymbolFile(*pc, std::string(QV_SOURCE_DIR) + "/qvfiles/", tables);
  ASSERT_EQ(r.status, 0) << (r.message.empty() ? "" : r.message[0]);
  HpglFile file;
  FontArray font;
  for (int symbol : {1, 2, 9, 50}) EXPECT_TRUE(drawSymbol(file.pc(), "D", 0, 0, symbol, tables, font, 100, 0, 1, 0));
}

// The rotated symbol of the golden test, reference point (1000, 1000), scale 10, a
// quarter turn clockwise, label value 12 in the fixture font (which has "1" only).
const char* const kRotatedSymbol =
    "5,8,0,1,.1\r\n"
    "PD,2,0\r\n"  // to the right, turned: down
    "CI,3,0\r\n"  // a circle of diameter 30 about the end of that line
    "PM,0,0\r\n"  // a filled triangle
    "PD,1,0\r\n"
    "PD,0,1\r\n"
    "PD,-1,0\r\n"
    "PM,2,0\r\n"
    "CI,1,0\r\n";  // a circle about the current point, where the triangle's outline did not end

TEST(DrawSymbol, ARotatedSymbolWithCirclesAFilledPolygonAndALabel) {
  HpglFile file;
  FontArray font = testing::fixtureFont(file.pc());
  SymbolTables tables = tablesOf(file.pc(), kRotatedSymbol);
  EXPECT_TRUE(drawSymbol(file.pc(), "D", 1000, 1000, 5, tables, font, 10, 1.5707964f, 2, 12));
  std::string text = file.text();
  EXPECT_EQ(text, hpglLines({"PU;", "PA 1000,1000;", "PD;", "PA 1000,980;", "CI 15 ,5;",
                             // the fill, one line 8 units apart, then the outline
                             "PU;", "PA 1004,974;", "PD;", "PA 1010,974;", "PU;", "PA 1000,970;", "PD;", "PA 1010,970;",
                             "PD;", "PA 1010,980;", "PD;", "PA 1000,970;",
                             // back to the current point for the circle
                             "PU;", "PA 1010,980;", "CI 5 ,5;",
                             // the label "12" 100 units to the right of the reference point (turned),
                             // centred: "1" drawn, "2" only advanced over
                             "PU;", "PA 1020,949;", "PD;", "PA 1020,1051;", "PU;", "PA 1206,949;"}));
  expectValidHpgl(text);
}

// The HP-GL of one symbol drawn at (0, 0) with scale 10, angle angle, label value value.
std::string symbolHpgl(const std::string& file, float angle = 0, float value = 0, int symbol = 1) {
  HpglFile out;
  FontArray font;
  int current = -1;
  // Digits whose one point lies d units right of the glyph origin: the moves tell the text.
  std::string digits;
  for (int d = 0; d <= 9; ++d) digits += std::to_string(48 + d) + ",1\r\n" + std::to_string(d) + ",0\r\n";
  EXPECT_EQ(testing::loadFontText(out.pc(), qvtest::scratchDirForTest(), digits, font, current).status, 0);
  SymbolTables tables = tablesOf(out.pc(), file);
  drawSymbol(out.pc(), "D", 0, 0, symbol, tables, font, 10, angle, 1, value);
  return out.text();
}

TEST(DrawSymbol, TurnsMovesAndDrawsButNotCircles) {
  EXPECT_EQ(symbolHpgl("1,2,0,0,0\r\nPU,1,0\r\nCI,2,0\r\n", 1.5707964f),
            hpglLines({"PU;", "PA 0,0;", "PU;", "PA 0,-10;", "CI 10 ,5;"}));
  EXPECT_EQ(symbolHpgl("1,2,0,0,0\r\nPD,1,0\r\nCI,2,0\r\n", -1.5707964f),
            hpglLines({"PU;", "PA 0,0;", "PD;", "PA 0,10;", "CI 10 ,5;"}));
}

TEST(DrawSymbol, PolygonCodesOutOfPlaceAreIgnored) {
  const std::string triangle = "PD,1,0\r\nPD,0,1\r\nPD,-1,-1\r\n";
  // Last vertex equal to the first: no closing vertex, three outline draws.
  std::string plain = symbolHpgl("1,6,0,0,0\r\nPM,0,0\r\nPD,1,0\r\n" + triangle + "PM,2,0\r\n");
  EXPECT_EQ(plain, hpglLines({"PU;", "PA 0,0;", "PU;", "PA 14,4;", "PD;", "PA 20,4;", "PU;", "PA 10,0;", "PD;",
                              "PA 20,0;", "PD;", "PA 20,10;", "PD;", "PA 10,0;"}));
  // "PM" 2 before the polygon, "PM" 1 and "PM" 0 inside it change nothing.
  EXPECT_EQ(symbolHpgl("1,9,0,0,0\r\nPM,2,0\r\nPM,0,0\r\nPD,1,0\r\nPM,1,0\r\nPD,1,0\r\nPM,0,0\r\nPD,0,1\r\n"
                       "PD,-1,-1\r\nPM,2,0\r\n"),
            plain);
  // A polygon left open is not drawn.
  EXPECT_EQ(symbolHpgl("1,3,0,0,0\r\nPM,0,0\r\nPD,1,0\r\nPD,0,1\r\n"), hpglLines({"PU;", "PA 0,0;"}));
}

TEST(DrawSymbol, TheLabelShowsTwoCharactersOfTheValue) {
  // Label height .315 inch: glyph height 320 (10 units per glyph unit), width 224,
  // advance 336; the label starts 1.5 widths left and half a height below.
  struct Case {
    const char* header;
    float value;
    std::string expected;
  } cases[] = {
      {"1,0,0,0,.315", 12, hpglLines({"PU;", "PA 0,0;", "PU;", "PA-326,-160;", "PU;", "PA 20,-160;"})},
      {"1,0,0,0,.315", 123, hpglLines({"PU;", "PA 0,0;", "PU;", "PA-326,-160;", "PU;", "PA 20,-160;"})},
      {"1,0,0,0,.315", 0, hpglLines({"PU;", "PA 0,0;", "PU;", "PA-336,-160;"})},
      {"1,0,0,0,.315", -7, hpglLines({"PU;", "PA 0,0;", "PU;", "PA-266,-160;"})},
      // No label values: no label, whatever the value.
      {"1,0,0,0,0", 12, hpglLines({"PU;", "PA 0,0;"})},
      // A label of height 0 is still drawn, at its offset.
      {"1,0,1,0,0", 12, hpglLines({"PU;", "PA 0,0;", "PU;", "PA 100,0;", "PU;", "PA 100,0;"})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(symbolHpgl(std::string(c.header) + "\r\n", 0, c.value), c.expected) << c.header << " " << c.value;
}

TEST(DrawSymbol, ANumberNotInTheTableDrawsNothing) {
  const std::string file = "1,1,0,0,.1\r\nPD,1,0\r\n2,0,0,0,.1\r\n3,1,0,0,.1\r\nPD,1,0\r\n";
  struct Case {
    int symbol;
    bool found;
  } cases[] = {{1, true}, {4, false}, {0, false}, {3, false} /* hidden by symbol 2 without instructions */};
  for (const auto& c : cases) {
    HpglFile out;
    SymbolTables tables = tablesOf(out.pc(), file);
    FontArray font;
    EXPECT_EQ(drawSymbol(out.pc(), "D", 0, 0, c.symbol, tables, font, 10, 0, 1, 5), c.found) << c.symbol;
    EXPECT_EQ(out.text().empty(), !c.found) << c.symbol;
  }
  // Nothing loaded: even symbol 0 finds only the terminator's empty row.
  HpglFile out;
  EXPECT_TRUE(drawSymbol(out.pc(), "D", 5, 6, 0, SymbolTables{}, FontArray{}, 10, 0, 1, 5));
  EXPECT_EQ(out.text(), hpglLines({"PU;", "PA 5,6;"}));
}

// Steps and label offsets that carry a point beyond 32 bits are refused with Overflow
// (6), never wrapped back onto the page.
TEST(DrawSymbol, PointsBeyond32BitsAreRefused) {
  struct Case {
    const char* file;
    float scale;
    std::int32_t x;
  } cases[] = {
      {"1,2,0,0,0\r\nPU,2,0\r\nPU,2,0\r\n", 1e9f, 0},
      {"1,2,0,0,0\r\nPD,0,-2\r\nPD,0,-2\r\n", 1e9f, 0},
      {"1,0,21470000,0,.1\r\n", 10, 500000},
  };
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc("");
    pc->video.setMode(12);
    FontArray font = testing::fixtureFont(*pc);
    SymbolTables tables = tablesOf(*pc, c.file);
    try {
      drawSymbol(*pc, "S", c.x, 0, 1, tables, font, c.scale, 0, 2, 11);
      ADD_FAILURE() << "not refused: " << c.file;
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), platform::err::Overflow) << c.file;
    }
  }
}

}  // namespace
}  // namespace borelib
