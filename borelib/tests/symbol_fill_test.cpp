// The symbol fill: the places of its symbols along the scan lines, and their turns.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <vector>

#include "borelib/symbol_fill.h"
#include "borelib/testing/hpgl_check.h"

namespace borelib {
namespace {

using testing::HpglFile;
using testing::hpglLines;

struct Polygon {
  std::vector<float> x, y;
};

TEST(FillPolygonWithSymbols, PutsSymbolsAlongOddLinesInsideThePolygon) {
  // A symbol without instructions: each one is only the move to its place.
  const Polygon square{{0, 2, 2, 0, 0}, {0, 0, 2, 2, 0}};
  SymbolTables symbols;
  symbols.headers = {SymbolHeader{1, 0, 0, 0, 0, 1}, SymbolHeader{}};
  FontArray font;
  std::minstd_rand random(7);
  struct Case {
    float xSpacing, ySpacing;
    std::string expected;
  } cases[] = {
      // Rows half the y spacing apart; the even rows, taken from the right, hold none.
      {0.5f, 1,
       hpglLines({"PU;", "PA 304,304;", "PU;", "PA 812,304;", "PU;", "PA 1320,304;", "PU;", "PA 1828,304;", "PU;",
                  "PA 304,1320;", "PU;", "PA 812,1320;", "PU;", "PA 1320,1320;", "PU;", "PA 1828,1320;"})},
      {0.5f, 0, ""},
      {0, 1, ""},
      {-0.5f, 1, ""},
  };
  for (const auto& c : cases) {
    HpglFile file;
    fillPolygonWithSymbols(file.pc(), testing::diskPlot(), square.x, square.y,
                           SymbolPattern{1, 10, c.xSpacing, c.ySpacing, false}, symbols, font, 1, random);
    EXPECT_EQ(file.text(), c.expected) << c.xSpacing << " " << c.ySpacing;
  }
  // Turned at random: a symbol of one unit's move lands 10 units from its place.
  symbols.instructions = {SymbolInstruction{1, 1, 0}};
  symbols.headers[0].count = 1;
  HpglFile file;
  fillPolygonWithSymbols(file.pc(), testing::diskPlot(), square.x, square.y, SymbolPattern{1, 10, 0.5f, 1, true},
                         symbols, font, 1, random);
  std::string text = file.text();
  std::regex position("PA ?(-?\\d+),(-?\\d+);");
  std::vector<std::pair<int, int>> at;
  for (std::sregex_iterator m(text.begin(), text.end(), position), end; m != end; ++m)
    at.emplace_back(std::stoi((*m)[1]), std::stoi((*m)[2]));
  ASSERT_EQ(at.size(), 16u);
  bool turned = false;
  for (std::size_t i = 0; i < at.size(); i += 2) {
    double d = std::hypot(at[i + 1].first - at[i].first, at[i + 1].second - at[i].second);
    EXPECT_NEAR(d, 10, 1);
    turned = turned || at[i + 1].second != at[i].second;
  }
  EXPECT_TRUE(turned);
}

}  // namespace
}  // namespace borelib
