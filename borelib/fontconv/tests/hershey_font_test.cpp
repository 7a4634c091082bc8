// The Hershey font converter, and the stroke fonts it made for the bundled
// configuration folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "borelib/fontconv/hershey_font.h"
#include "borelib/stroke_font.h"

namespace fontconv {
namespace {

using Point = std::optional<std::pair<int, int>>;

TEST(ParseHershey, ReadsNumbersMarginsPointsAndLiftsAcrossLines) {
  // The second glyph goes on over a second line.
  auto glyphs = parseHershey("  699  1JZ\n 2001  6MWRFRT RR\r\nYQZ\n");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].number, 699);
  EXPECT_EQ(glyphs[0].left, -8);
  EXPECT_EQ(glyphs[0].right, 8);
  EXPECT_TRUE(glyphs[0].points.empty());
  EXPECT_EQ(glyphs[1].number, 2001);
  EXPECT_EQ(glyphs[1].left, -5);
  EXPECT_EQ(glyphs[1].right, 5);
  EXPECT_EQ(glyphs[1].points,
            (std::vector<Point>{std::pair{0, -12}, std::pair{0, 2}, std::nullopt, std::pair{0, 7}, std::pair{-1, 8}}));
}

TEST(ParseHershey, RefusesTextThatIsNotAHersheyFont) {
  for (const char* text : {"  699  3JZRF\n", "  69X  1JZ\n", "       1JZ\n", "  699  0\n", "  699"})
    EXPECT_THROW(parseHershey(text), FontError) << text;
}

// A font of 96 glyphs for the characters 32 to 127, with strokes only where given.
std::vector<HersheyGlyph> fontWith(std::initializer_list<std::pair<char, std::vector<Point>>> strokes,
                                   Point last = std::nullopt) {
  std::vector<HersheyGlyph> glyphs(96);
  for (const auto& [c, points] : strokes) glyphs[static_cast<std::size_t>(c - 32)].points = points;
  if (last) glyphs[95].points = {last, last};
  return glyphs;
}

// An "H" 32 units high from y = -16 to 16: glyph units are Hershey units.
const std::vector<Point> kH = {std::pair{-5, -16}, std::pair{-5, 16}, std::nullopt,     std::pair{5, -16},
                               std::pair{5, 16},   std::nullopt,      std::pair{-5, 0}, std::pair{5, 0}};

TEST(ToStrokeFont, ScalesToTheCapitalHeightCentresInTheCellAndLiftsBetweenStrokes) {
  // "I" starts with a lift and has two in a row; "J" has no strokes; the glyph of 127
  // is left out.
  auto pairs = toStrokeFont(fontWith({{'H', kH},
                                      {'I',
                                       {std::nullopt, std::pair{0, -16}, std::pair{0, 16}, std::nullopt, std::nullopt,
                                        std::pair{-1, 0}, std::pair{1, 0}}}},
                                     std::pair{0, 0}));
  using P = borelib::FontPair;
  const std::vector<P> expected = {{72, 8},  {12, 32}, {12, 0},  {-64, -64}, {22, 32},   {22, 0},  {-64, -64}, {12, 16},
                                   {22, 16}, {73, 5},  {17, 32}, {17, 0},    {-64, -64}, {16, 16}, {18, 16}};
  ASSERT_EQ(pairs.size(), expected.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].first, expected[i].first) << i;
    EXPECT_EQ(pairs[i].second, expected[i].second) << i;
  }
  EXPECT_EQ(strokeFontText(pairs).substr(0, 19), "72,8\r\n12,32\r\n12,0\r\n");
}

TEST(ToStrokeFont, RefusesFontsBeyondTheLimitsOfAStrokeFont) {
  std::vector<Point> long151(151, std::pair{1, 1});
  EXPECT_THROW(toStrokeFont(fontWith({{'H', kH}, {'A', long151}})), FontError);
  EXPECT_NO_THROW(toStrokeFont(fontWith({{'H', kH}, {'A', std::vector<Point>(150, std::pair{1, 1})}})));
  // 95 glyphs of 60 points: 5795 pairs.
  auto many = fontWith({});
  for (std::size_t k = 1; k < 95; ++k) many[k].points = std::vector<Point>(60, std::pair{1, 1});
  many['H' - 32].points = kH;
  EXPECT_THROW(toStrokeFont(many), FontError);
  EXPECT_THROW(toStrokeFont(fontWith({{'A', kH}})), FontError);  // no "H" to scale by
}

TEST(BundledFonts, EachLoadsAndFontZeroHasTheCharactersOfThePlots) {
  auto pc = platform::makeScriptedPc("");
  for (int number = 0; number <= 5; ++number) {
    std::string name = std::string(QV_BINARY_DIR) + "/qvfiles/" + std::to_string(number) + ".FNT";
    borelib::FontArray font;
    int current = -1;
    pc->files.open(borelib::kFontChannel, name, platform::FileMode::Input);
    borelib::LoadResult r = borelib::loadFontFile(*pc, name, current, number, font);
    ASSERT_EQ(r.status, 0) << name << (r.message.empty() ? "" : r.message[0]);
    EXPECT_EQ(current, number);
    if (number != 0) continue;
    std::string codes;
    for (std::size_t p = 0; font.pairs[p].first != 0; p += static_cast<std::size_t>(font.pairs[p].second) + 1)
      codes += static_cast<char>(font.pairs[p].first);
    std::string all;
    for (int c = 33; c <= 126; ++c) all += static_cast<char>(c);
    EXPECT_EQ(codes, all);
  }
}

}  // namespace
}  // namespace fontconv
