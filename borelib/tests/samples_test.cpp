// A text sample in the bundled fonts and the bundled symbol set, drawn on the screen
// and into an HP-GL file. The screen picture must be what the HP-GL strokes draw when
// replayed on the screen; both are written into the build folder as PNG files
// (text_sample.png and symbol_set.png from hp2xx, *_screen.png from the screen) for a
// person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "borelib/device.h"
#include "borelib/stroke_font.h"
#include "borelib/symbols.h"
#include "borelib/testing/hpgl_check.h"
#include "platform/png_file.h"
#include "qvcommon/numeric_helpers.h"

namespace borelib {
namespace {

using testing::HpglFile;

const std::string kOutputDir = std::string(QV_BINARY_DIR) + "/borelib/";

FontArray bundledFont(platform::Pc& pc, int number) {
  std::string name = std::string(QV_BINARY_DIR) + "/qvfiles/" + std::to_string(number) + ".FNT";
  FontArray font;
  int current = -1;
  pc.files.open(kFontChannel, name, platform::FileMode::Input);
  EXPECT_EQ(loadFontFile(pc, name, current, number, font).status, 0) << name;
  return font;
}

// A 10 by 7.5 inch page in plotter units on the VGA screen.
void setUpPage(platform::Pc& pc) {
  pc.video.setMode(12);
  pc.video.picture().setWindow(0, 0, 10 * 1016, 7.5 * 1016);
}

// One pass of drawing: on the device given, in the colour given; moves are seen in
// moveColour on the screen.
struct Pass {
  std::function<void(platform::Pc&, std::string_view device, int colour)> draw;
  int pen;
  int moveColour;  // -1: the pen's colour
};

// Draws the passes on the screen and into HP-GL, replays the HP-GL on a second screen
// and compares the two pictures; writes the PNG files of both renderings.
void drawAndCompare(const std::vector<Pass>& passes, const std::string& name) {
  auto screen = platform::makeScriptedPc("");
  auto replay = platform::makeScriptedPc("");
  setUpPage(*screen);
  setUpPage(*replay);
  std::string hpgl;
  for (const Pass& pass : passes) {
    pass.draw(*screen, "S", pass.pen);
    HpglFile file;
    selectPen(file.pc(), "D", pass.pen);
    pass.draw(file.pc(), "D", pass.pen);
    std::string text = file.text();
    auto errors = testing::hpglGrammarErrors(text);
    EXPECT_TRUE(errors.empty()) << errors.front();
    testing::replayOnScreen(text, replay->video.picture(), pass.moveColour < 0 ? pass.pen : pass.moveColour, pass.pen);
    hpgl += text;
  }
  EXPECT_EQ(testing::differingPixels(screen->video.picture(), replay->video.picture()), std::vector<std::string>{});
  EXPECT_TRUE(platform::writePng(screen->video.picture(), kOutputDir + name + "_screen.png"));
  testing::expectReadableByHp2xx(hpgl + "SP 0;\r\n", kOutputDir + name + ".png");
}

TEST(Samples, TextInEveryBundledFont) {
  auto loader = platform::makeScriptedPc("");
  std::vector<FontArray> fonts;
  for (int n = 0; n <= 5; ++n) fonts.push_back(bundledFont(*loader, n));
  const int height = 152, width = 106;  // 0.15 inch, 0.7 of it wide
  std::vector<Pass> passes;
  for (int n = 0; n <= 5; ++n) {
    passes.push_back({[&, n](platform::Pc& pc, std::string_view device, int colour) {
                        int y = 7300 - n * 700;
                        drawText(pc, device, 300, y, "FONT " + std::to_string(n) + ": THE QUICK BROWN FOX 0123456789",
                                 fonts[static_cast<std::size_t>(n)], {0, 0, width, height}, colour);
                        drawText(pc, device, 300, y - 2 * height, "jumps over the lazy dog. !?,;:()[]+-*/=<>'\"#$%&@",
                                 fonts[static_cast<std::size_t>(n)], {0, 0, width, height}, colour);
                      },
                      n % 6 + 1, 0});
  }
  passes.push_back(
      {[&](platform::Pc& pc, std::string_view device, int colour) {
         // Up the page, slanted, and two lines in one text, larger.
         drawText(pc, device, 9900, 2600, "WELL 12-34 (TD 2500)", fonts[0], {90, 0, 142, 203}, colour);
         drawText(pc, device, 300, 3000, "Slanted 20 degrees", fonts[1], {0, 20, 142, 203}, colour);
         drawText(pc, device, 300, 2300, "A SECOND LINE\rFOLLOWS BELOW", fonts[2], {0, 0, 213, 305}, colour);
         drawText(pc, device, 300, 900, "Script: Sandstone over shale", fonts[4], {0, 0, 142, 203}, colour);
         drawText(pc, device, 4200, 200, "Times roman, at 15 degrees", fonts[3], {15, 0, 142, 203}, colour);
       },
       7, 0});
  drawAndCompare(passes, "text_sample");
}

TEST(Samples, TheBundledSymbolSetTurnedAndLabelled) {
  auto loader = platform::makeScriptedPc("");
  SymbolTables symbols;
  ASSERT_EQ(loadSymbolFile(*loader, std::string(QV_SOURCE_DIR) + "/qvfiles/", symbols).status, 0);
  FontArray font = bundledFont(*loader, 0);
  std::vector<int> numbers;
  for (std::size_t r = 0; symbols.headers[r].count != 0; ++r)
    numbers.push_back(static_cast<int>(symbols.headers[r].number));
  // Five columns of cells 2 inches wide and 1.4 high: each symbol upright and turned
  // 45 degrees clockwise, at 0.25 inch per symbol unit, labelled with its number.
  auto cell = [](std::size_t k) {
    return std::pair<std::int32_t, std::int32_t>(static_cast<std::int32_t>(500 + (k % 5) * 2032),
                                                 static_cast<std::int32_t>(6900 - (k / 5) * 1422));
  };
  std::vector<Pass> passes;
  passes.push_back({[&](platform::Pc& pc, std::string_view device, int colour) {
                      for (std::size_t k = 0; k < numbers.size(); ++k) {
                        auto [x, y] = cell(k);
                        float scale = numbers[k] == 50 ? 100 : 254;
                        EXPECT_TRUE(drawSymbol(pc, device, x, y, numbers[k], symbols, font, scale, 0, colour,
                                               static_cast<float>(numbers[k])));
                        drawSymbol(pc, device, x + 800, y, numbers[k], symbols, font, scale, 0.7853982f, colour,
                                   static_cast<float>(numbers[k]));
                      }
                    },
                    2, -1});
  passes.push_back({[&](platform::Pc& pc, std::string_view device, int colour) {
                      for (std::size_t k = 0; k < numbers.size(); ++k) {
                        auto [x, y] = cell(k);
                        drawText(pc, device, x - 300, y - 600, "SYMBOL " + std::to_string(numbers[k]), font,
                                 {0, 0, 71, 102}, colour);
                      }
                    },
                    1, 0});
  drawAndCompare(passes, "symbol_set");
}

}  // namespace
}  // namespace borelib
