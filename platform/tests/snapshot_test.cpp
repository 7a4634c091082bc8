// Pictures of the graphics screen saved by the scripted back end.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/pc.h"
#include "platform/scripted_backend.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Width and height stay 0 when the file can't be read, so a failed read shows up in the size
// checks.
struct PngInfo {
  png_uint_32 width = 0, height = 0;
  png_byte centre[3] = {0, 0, 0};
};

PngInfo readPng(const fs::path& path) {
  PngInfo info;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return info;
  // The format must be chosen before PNG_IMAGE_SIZE, which works out the buffer from it: three
  // bytes a pixel here.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return info;
  info.width = image.width;
  info.height = image.height;
  // For 640 by 350 this is row 175, column 320: (175 * 640 + 320) * 3 = 336960, the pixel that the
  // test below sets.
  std::size_t at = (static_cast<std::size_t>(image.height / 2) * image.width + image.width / 2) * 3;
  std::copy_n(&pixels[at], 3, info.centre);
  return info;
}

TEST(Snapshots, SavedWhenTheProgramWaitsAndThePictureChanged) {
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
  // string literal.
  char dirTemplate[] = "/tmp/snapXXXXXX";
  fs::path dir = mkdtemp(dirTemplate);
  std::string screens;
  Pc pc(
      [&](TextScreen& s) -> std::unique_ptr<Backend> {
        // Five characters, one for each of the five waits below.
        return std::make_unique<ScriptedBackend>(
            s, std::string("abcde"), [&](const std::string& shot) { screens += shot; }, dir.string());
      },
      makeVirtualClock(), Environment{}, "|cat >/dev/null");
  pc.keyboard.wait();  // text mode: no picture
  pc.video.setMode(9);
  GraphicsScreen& g = pc.video.picture();
  g.pset(0, 0, 0);
  g.lineTo(639, 349, 14);
  pc.keyboard.wait();  // saved
  pc.keyboard.wait();  // unchanged: not saved again
  // One changed pixel is enough for a new picture, and it lies at the centre that readPng samples.
  g.pset(320, 175, 4);
  pc.keyboard.wait();  // saved
  pc.video.setMode(0);
  // Back in text mode this wait must leave no third picture.
  pc.keyboard.wait();
  EXPECT_TRUE(fs::exists(dir / "screen-0001.png"));
  EXPECT_TRUE(fs::exists(dir / "screen-0002.png"));
  EXPECT_FALSE(fs::exists(dir / "screen-0003.png"));
  PngInfo first = readPng(dir / "screen-0001.png");
  EXPECT_EQ(first.width, 640u);
  EXPECT_EQ(first.height, 350u);
  PngInfo second = readPng(dir / "screen-0002.png");
  EXPECT_EQ(second.centre[0], 170);  // red, colour 4
  EXPECT_EQ(second.centre[1], 0);
  EXPECT_EQ(second.centre[2], 0);
  // The text rows are still written as in text mode.
  EXPECT_NE(screens.find("\f\n"), std::string::npos);
  fs::remove_all(dir);
}

TEST(Snapshots, AFolderThatIsNotThereYetIsMade) {
  char dirTemplate[] = "/tmp/snapXXXXXX";
  fs::path top = mkdtemp(dirTemplate);
  // Two levels are missing, so making only the last folder would not be enough.
  fs::path dir = top / "new" / "shots";
  Pc pc(
      [&](TextScreen& s) -> std::unique_ptr<Backend> {
        return std::make_unique<ScriptedBackend>(
            s, std::string("ab"), [](const std::string&) {}, dir.string());
      },
      makeVirtualClock(), Environment{}, "|cat >/dev/null");
  pc.video.setMode(9);
  pc.video.picture().pset(1, 1, 4);
  pc.keyboard.wait();
  EXPECT_TRUE(fs::exists(dir / "screen-0001.png"));
  // Removing the top folder takes both new levels with it.
  fs::remove_all(top);
}

}  // namespace
}  // namespace platform
