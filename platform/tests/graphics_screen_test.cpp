// The graphics modes: pixels of lines, dash patterns, circles and text cells in each
// mode, the viewport and world window and their inverse, and the switching of modes.
#include "platform/graphics_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/bitmap_font.h"
#include "platform/error.h"
#include "platform/pc.h"

namespace platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels lit(const GraphicsScreen& g) {
  Pixels p;
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x)
      if (g.pixel(x, y) != 0) p.insert({x, y});
  return p;
}

class EachMode : public ::testing::TestWithParam<int> {
 protected:
  GraphicsScreen screen() const {
    return GraphicsScreen(*graphicsMode(GetParam()), consoleFont(graphicsMode(GetParam())->cellHeight));
  }
};

INSTANTIATE_TEST_SUITE_P(Modes, EachMode, ::testing::Values(2, 9, 12),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

TEST(GraphicsModes, SizesColoursCellsAndRows) {
  struct Case {
    int number, width, height, colours, cell, rows;
  } cases[] = {{2, 640, 200, 2, 8, 25}, {9, 640, 350, 16, 14, 25}, {12, 640, 480, 16, 16, 30}};
  for (const auto& c : cases) {
    const GraphicsMode* m = graphicsMode(c.number);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->width, c.width);
    EXPECT_EQ(m->height, c.height);
    EXPECT_EQ(m->colours, c.colours);
    EXPECT_EQ(m->cellHeight, c.cell);
    EXPECT_EQ(m->textRows, c.rows);
    EXPECT_EQ(m->cellHeight * m->textRows, m->height);
  }
  EXPECT_EQ(graphicsMode(0), nullptr);
  EXPECT_EQ(graphicsMode(13), nullptr);
}

TEST_P(EachMode, LinesAreBresenhamWithBothEndsDrawn) {
  GraphicsScreen g = screen();
  struct Case {
    int x0, y0, x1, y1;
    Pixels expected;
  } cases[] = {
      {3, 4, 3, 4, {{3, 4}}},
      {2, 1, 6, 1, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
      {5, 7, 5, 4, {{5, 7}, {5, 6}, {5, 5}, {5, 4}}},
      // Ties fall the same way whichever end the line starts from.
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
  };
  for (const auto& c : cases) {
    g.clear();
    g.pset(c.x0, c.y0, 1);
    g.lineTo(c.x1, c.y1, 1);
    EXPECT_EQ(lit(g), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

TEST_P(EachMode, DashPatternsTakeOneBitPerPixelAndCarryOnAcrossJoinedLines) {
  GraphicsScreen g = screen();
  g.pset(0, 0, 0);
  g.lineTo(19, 0, 1, 0xF0F0);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(g.pixel(x, 0) != 0, (x % 8) < 4) << x;
  // Pixels whose bit is 0 are left as they were.
  g.clear();
  g.pset(0, 5, 0);
  g.lineTo(15, 5, 1);
  g.pset(0, 5, 0);
  g.lineTo(15, 5, 0, 0xCCCC);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(g.pixel(x, 5) != 0, (x % 4) >= 2) << x;
  // The second line goes on with the pattern where the first left it (its first pixel,
  // the joint, takes bit 9), instead of starting again at bit 15.
  g.clear();
  g.pset(0, 9, 0);
  g.lineTo(5, 9, 1, 0xFF00);
  g.lineTo(5, 20, 1, 0xFF00);
  EXPECT_NE(g.pixel(5, 10), 0);                                     // bit 8
  for (int y = 11; y <= 18; ++y) EXPECT_EQ(g.pixel(5, y), 0) << y;  // bits 7 to 0
  EXPECT_NE(g.pixel(5, 19), 0);                                     // bit 15 again
}

TEST_P(EachMode, CirclesAreRoundOnTheDisplay) {
  GraphicsScreen g = screen();
  const int r = 40;
  g.circle(300, 100, r, 1);
  Pixels p = lit(g);
  int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (auto [x, y] : p) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    // Symmetric about both axes through the centre.
    EXPECT_TRUE(p.count({600 - x, y}) && p.count({x, 200 - y})) << x << "," << y;
  }
  EXPECT_EQ(minX, 300 - r);
  EXPECT_EQ(maxX, 300 + r);
  // The height in pixels follows the pixel aspect: 480 / height times fewer rows.
  long ry = std::lround(r * g.height() * 4.0 / (3.0 * g.width()));
  EXPECT_EQ(minY, 100 - ry);
  EXPECT_EQ(maxY, 100 + ry);
  // Closed: every column between the extremes has a pixel.
  for (int x = minX; x <= maxX; ++x) {
    bool any = false;
    for (int y = minY; y <= maxY; ++y) any = any || p.count({x, y});
    EXPECT_TRUE(any) << x;
  }
  EXPECT_EQ(g.currentX(), 300);
  g.clear();
  g.circle(10, 10, 0, 1);
  EXPECT_EQ(lit(g), (Pixels{{10, 10}}));
}

TEST_P(EachMode, TextCellsAreDrawnOpaqueWithTheConsoleFont) {
  const GraphicsMode& mode = *graphicsMode(GetParam());
  const BitmapFont* font = consoleFont(mode.cellHeight);
  ASSERT_NE(font, nullptr) << "console font of height " << mode.cellHeight << " not installed";
  GraphicsScreen g = screen();
  // A pixel under the cell is painted over, in the background colour.
  g.pset(8 * 4 + 1, mode.cellHeight * 2 + 1, 1);
  for (std::uint8_t ch : {std::uint8_t('A'), std::uint8_t(0xC9), std::uint8_t(' ')}) {
    g.drawCell(3, 5, ch, 0x0F);
    auto rows = font->glyph(ch);
    for (int r = 0; r < mode.cellHeight; ++r)
      for (int c = 0; c < 8; ++c)
        EXPECT_EQ(g.pixel(32 + c, 2 * mode.cellHeight + r) != 0, (rows[r] & (0x80 >> c)) != 0) << int(ch);
  }
  g.drawCell(3, 5, 'A', 0x0F);
  int ink = 0;
  for (int r = 0; r < mode.cellHeight; ++r)
    for (int c = 0; c < 8; ++c) ink += g.pixel(32 + c, 2 * mode.cellHeight + r) != 0;
  EXPECT_GT(ink, 10);
  // The glyph of a box-drawing character of the PC set is not the '?' of a missing one.
  EXPECT_NE(std::vector<std::uint8_t>(font->glyph(0xC9).begin(), font->glyph(0xC9).end()),
            std::vector<std::uint8_t>(font->glyph('?').begin(), font->glyph('?').end()));
}

TEST_P(EachMode, WorldWindowMapsOntoTheViewportWithAnExactInverse) {
  GraphicsScreen g = screen();
  g.setViewport(100, 20, 500, g.height() - 11);
  g.setWindow(-3048, -1524, 3048, 1524);
  int w = g.viewportRight() - g.viewportLeft(), h = g.viewportBottom() - g.viewportTop();
  EXPECT_DOUBLE_EQ(g.toPixelX(-3048), 0);
  EXPECT_DOUBLE_EQ(g.toPixelX(3048), w);
  EXPECT_DOUBLE_EQ(g.toPixelY(1524), 0);  // y grows upwards
  EXPECT_DOUBLE_EQ(g.toPixelY(-1524), h);
  for (int p = -50; p <= 700; ++p) {
    EXPECT_EQ(std::lround(g.toPixelX(g.fromPixelX(p))), p);
    EXPECT_EQ(std::lround(g.toPixelY(g.fromPixelY(p))), p);
  }
  // The window's corners land on the viewport's corner pixels; outside is clipped.
  g.pset(-3048, -1524, 1);
  g.pset(3048, 1524, 1);
  g.pset(4000, 0, 1);
  EXPECT_EQ(lit(g), (Pixels{{100, g.height() - 11}, {500, 20}}));
}

TEST_P(EachMode, ColoursAreMappedIntoTheMode) {
  GraphicsScreen g = screen();
  bool two = g.mode().colours == 2;
  struct Case {
    int colour;
    int sixteen;
  } cases[] = {{0, 0}, {1, 1}, {4, 4}, {15, 15}, {16, 0}, {17, 1}, {-1, 15}, {1000, 8}};
  for (const auto& c : cases) {
    g.pset(1, 1, c.colour);
    EXPECT_EQ(g.pixel(1, 1), two ? (c.colour != 0 ? 1 : 0) : c.sixteen) << c.colour;
  }
  EXPECT_EQ(g.rgb(two ? 1 : 15), (Rgb{255, 255, 255}));
}

TEST_P(EachMode, FarOffAndBrokenCoordinatesDrawWhatIsOnTheScreenAndNoMore) {
  GraphicsScreen g = screen();
  g.pset(-1e12, 5, 1);
  g.lineTo(1e12, 5, 1);
  for (int x = 0; x < g.width(); ++x) EXPECT_NE(g.pixel(x, 5), 0) << x;
  g.clear();
  g.pset(0, 0, 1);
  g.lineTo(std::nan(""), 3, 1);
  g.circle(1e15, 0, 1e15, 1);
  g.circle(10, 10, std::numeric_limits<double>::infinity(), 1);
  EXPECT_EQ(lit(g), (Pixels{{0, 0}}));
  EXPECT_THROW(g.setViewport(0, 0, g.width(), 10), BasicError);
  EXPECT_THROW(g.setWindow(1, 0, 1, 5), BasicError);
}

TEST(Video, GraphicsModesDrawTheTextAndKeepTheTextGrid) {
  struct Case {
    int mode, rows, cell;
  } cases[] = {{2, 25, 8}, {9, 25, 14}, {12, 30, 16}};
  for (const auto& c : cases) {
    auto pc = makeScriptedPc("");
    pc->video.setMode(c.mode);
    ASSERT_TRUE(pc->video.graphicsOn());
    EXPECT_EQ(pc->screen.rows(), c.rows);
    pc->screen.locate(c.rows, 1);
    pc->screen.write("LAST ROW");
    GraphicsScreen& g = pc->video.picture();
    auto inked = [&](int row, int column) {
      int n = 0;
      for (int y = (row - 1) * c.cell; y < row * c.cell; ++y)
        for (int x = (column - 1) * 8; x < column * 8; ++x) n += g.pixel(x, y) != 0;
      return n;
    };
    EXPECT_GT(inked(c.rows, 1), 0) << c.mode;
    // A line end on the last row scrolls neither the text nor the picture.
    pc->screen.lineEnd();
    EXPECT_EQ(pc->screen.rowText(c.rows).substr(0, 8), "LAST ROW");
    EXPECT_GT(inked(c.rows, 1), 0) << c.mode;
    // Above it, text scrolls as in text mode, and the picture with it.
    pc->screen.locate(c.rows - 1, 1);
    pc->screen.write("SCROLLS");
    pc->screen.lineEnd();
    EXPECT_EQ(pc->screen.rowText(c.rows - 2).substr(0, 7), "SCROLLS");
    EXPECT_GT(inked(c.rows - 2, 1), 0) << c.mode;
    EXPECT_EQ(inked(c.rows - 1, 1), 0) << c.mode;
    pc->screen.clear();
    EXPECT_EQ(lit(g), Pixels{});

    pc->video.setMode(0);
    EXPECT_FALSE(pc->video.graphicsOn());
    EXPECT_EQ(pc->screen.rows(), 25);
    EXPECT_THROW(pc->video.picture(), BasicError);
  }
}

TEST(Video, TheTextRowsOfTheTextModeAreKeptAcrossGraphics) {
  auto pc = makeScriptedPc("");
  pc->video.setTextRows(30);
  EXPECT_EQ(pc->screen.rows(), 30);
  pc->video.setMode(9);
  EXPECT_EQ(pc->screen.rows(), 25);
  pc->video.setMode(0);
  EXPECT_EQ(pc->screen.rows(), 30);
  EXPECT_THROW(pc->video.setMode(1), BasicError);
  EXPECT_THROW(pc->video.setTextRows(0), BasicError);
}

}  // namespace
}  // namespace platform
