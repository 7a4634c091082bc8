// The screen type of CONFIG8.SCR, read from the channel the start-up left open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "borelib/screen_config.h"
#include "platform/graphics_screen.h"

namespace borelib {
namespace {

// Feeds small configuration files to readScreenConfig through a channel that is already open, and
// checks the error code, the settings and that the channel ends up closed. A second test compares
// the settings of the three known types with the platform's own graphics modes, so that the two
// tables cannot drift apart.
struct Case {
  const char* file;
  int err;
  ScreenConfig expected;
};

TEST(ReadScreenConfig, TheThreeTypesAndEverythingElse) {
  // The sevens match no real setting, so a field that was wrongly written shows up. An unknown
  // type still replaces the name; a file without any item leaves even that alone.
  const ScreenConfig untouched{"", 7, 7, 7, 7.0f, 7};
  const Case cases[] = {
      {"CGAC\r\n", 0, {"CGAC", 2, 639, 190, 2.4f, 25}},
      {"EGAC\r\n", 0, {"EGAC", 9, 639, 330, 1.3714286f, 25}},
      {"VGAC\r\n", 0, {"VGAC", 12, 639, 460, 1.0f, 30}},
      // Only the first item counts.
      {"  VGAC,CGAC\r\n", 0, {"VGAC", 12, 639, 460, 1.0f, 30}},
      {"\"EGAC\"", 0, {"EGAC", 9, 639, 330, 1.3714286f, 25}},
      {"vgac\r\n", 1, {"vgac", 7, 7, 7, 7.0f, 7}},
      {"MONO\r\n", 1, {"MONO", 7, 7, 7, 7.0f, 7}},
      {"VGA\r\n", 1, {"VGA", 7, 7, 7, 7.0f, 7}},
      {"", 1, untouched},
      {"\r\n   \r\n", 1, untouched},
  };
  char dirTemplate[] = "/tmp/scrXXXXXX";
  std::filesystem::path dir = mkdtemp(dirTemplate);
  for (const auto& c : cases) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the channel opens it.
    std::ofstream(dir / "CONFIG8.SCR", std::ios::binary | std::ios::trunc) << c.file;
    auto pc = platform::makeScriptedPc("");
    pc->files.open(kScreenConfigChannel, (dir / "CONFIG8.SCR").string(), platform::FileMode::Input);
    ScreenConfig config = untouched;
    EXPECT_EQ(readScreenConfig(*pc, config), c.err) << c.file;
    EXPECT_FALSE(pc->files.isOpen(kScreenConfigChannel)) << c.file;
    EXPECT_EQ(config.screenType, c.expected.screenType);
    EXPECT_EQ(config.screenMode, c.expected.screenMode) << c.file;
    EXPECT_EQ(config.screenMaxX, c.expected.screenMaxX) << c.file;
    EXPECT_EQ(config.screenMaxY, c.expected.screenMaxY) << c.file;
    EXPECT_EQ(config.screenAspect, c.expected.screenAspect) << c.file;
    EXPECT_EQ(config.lastTextRow, c.expected.lastTextRow) << c.file;
  }
  std::filesystem::remove_all(dir);
}

TEST(ReadScreenConfig, EveryTypeNamesAGraphicsModeWithItsTextRows) {
  for (const char* type : {"CGAC", "EGAC", "VGAC"}) {
    ScreenConfig c;
    ASSERT_TRUE(screenConfigFor(type, c));
    const platform::GraphicsMode* mode = platform::graphicsMode(c.screenMode);
    // Stops the test here, because the pointer is dereferenced below.
    ASSERT_NE(mode, nullptr) << type;
    EXPECT_EQ(mode->textRows, c.lastTextRow) << type;
    EXPECT_LT(c.screenMaxX, mode->width) << type;
    EXPECT_LT(c.screenMaxY, mode->height) << type;
    // The aspect scales heights to 480 lines: 480 / 200 = 2.4 for CGAC, and 1 for VGAC.
    EXPECT_FLOAT_EQ(c.screenAspect, 480.0f / mode->height) << type;
  }
}

}  // namespace
}  // namespace borelib
