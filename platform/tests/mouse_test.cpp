#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics_screen.h"
#include "platform/pc.h"
#include "platform/scripted_backend.h"

namespace platform {
namespace {

// An SGR report as xterm sends it: button code, then x and y counted from 1.
std::string press(int button, int x, int y) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x) + ";" + std::to_string(y) + "M";
}
std::string release(int button, int x, int y) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x) + ";" + std::to_string(y) + "m";
}

// A scripted PC in the VGA graphics mode with its mouse reset.
std::unique_ptr<Pc> vgaPc(const std::string& input) {
  auto pc = makeScriptedPc(input);
  pc->video.setMode(12);
  EXPECT_EQ(pc->mouse.reset(), 2);
  return pc;
}

TEST(ScriptedMouse, SgrReportsBecomePressesReleasesAndMotions) {
  struct Case {
    std::string input;
    int leftPresses, leftReleases, rightPresses, rightReleases;
    int x, y, buttonsDown;
  };
  const Case cases[] = {
      {press(0, 11, 21), 1, 0, 0, 0, 10, 20, 1},
      {press(2, 640, 480), 0, 0, 1, 0, 639, 479, 2},
      {press(0, 5, 6) + release(0, 7, 8), 1, 1, 0, 0, 6, 7, 0},
      {press(0, 5, 6) + press(2, 5, 6), 1, 0, 1, 0, 4, 5, 3},
      {press(32, 100, 50), 0, 0, 0, 0, 99, 49, 0},     // motion, no button
      {press(34, 100, 50), 0, 0, 0, 0, 99, 49, 0},     // motion with the right button held
      {press(1, 30, 40), 0, 0, 0, 0, 29, 39, 0},       // the middle button: only where it is
      {press(64, 30, 40), 0, 0, 0, 0, 320, 240, 0},    // the wheel: nothing
      {"\x1b[<0;5M", 0, 0, 0, 0, 320, 240, 0},         // a report without its y: nothing
      {"\x1b[<0;5;6;7M", 0, 0, 0, 0, 320, 240, 0},     // one field too many: nothing
      {"\x1b[<0;;6M", 0, 0, 0, 0, 320, 240, 0},        // an empty field: nothing
      {press(0, 99999999, 1), 1, 0, 0, 0, 639, 0, 1},  // far off the screen: at its edge
  };
  for (const auto& c : cases) {
    auto pc = vgaPc(c.input);
    // Every report is taken in, one a call, before the counts are read.
    for (std::size_t i = 0; i < c.input.size(); ++i) pc->mouse.position();
    MouseDriver::ButtonCount left = pc->mouse.pressInfo(kLeftButton);
    EXPECT_EQ(left.count, c.leftPresses) << c.input;
    EXPECT_EQ(pc->mouse.releaseInfo(kLeftButton).count, c.leftReleases) << c.input;
    EXPECT_EQ(pc->mouse.pressInfo(kRightButton).count, c.rightPresses) << c.input;
    EXPECT_EQ(pc->mouse.releaseInfo(kRightButton).count, c.rightReleases) << c.input;
    MouseDriver::Status status = pc->mouse.position();
    EXPECT_EQ(status.x, c.x) << c.input;
    EXPECT_EQ(status.y, c.y) << c.input;
    EXPECT_EQ(status.buttons, c.buttonsDown) << c.input;
    EXPECT_TRUE(pc->keyboard.inputEnded()) << c.input;
  }
}

TEST(ScriptedMouse, ReportsAndKeysKeepTheirOrder) {
  auto pc = vgaPc("a" + press(0, 11, 21) + "b" + press(2, 31, 41) + "c");
  // Reading the mouse takes the keys before the report in and keeps them for later.
  EXPECT_EQ(pc->mouse.pressInfo(kLeftButton).count, 1);
  EXPECT_EQ(pc->keyboard.wait(), "a");
  EXPECT_FALSE(pc->keyboard.inputEnded());
  // Waiting for a key passes the reports before it on to the mouse.
  EXPECT_EQ(pc->keyboard.wait(), "b");
  EXPECT_EQ(pc->keyboard.wait(), "c");
  MouseDriver::ButtonCount right = pc->mouse.pressInfo(kRightButton);
  EXPECT_EQ(right.count, 1);
  EXPECT_EQ(right.x, 30);
  EXPECT_EQ(right.y, 40);
  EXPECT_TRUE(pc->keyboard.inputEnded());
}

TEST(MouseDriver, CountsAreKeptUntilAskedAndThenStartAgain) {
  auto pc = vgaPc(press(0, 11, 21) + release(0, 11, 21) + press(0, 51, 61) + press(32, 101, 201));
  for (int i = 0; i < 4; ++i) pc->mouse.position();
  // A press made long before it is asked for still counts, with where it was made.
  MouseDriver::ButtonCount presses = pc->mouse.pressInfo(kLeftButton);
  EXPECT_EQ(presses.count, 2);
  EXPECT_EQ(presses.x, 50);
  EXPECT_EQ(presses.y, 60);
  EXPECT_EQ(presses.buttons, 1);
  EXPECT_EQ(pc->mouse.pressInfo(kLeftButton).count, 0);
  MouseDriver::ButtonCount releases = pc->mouse.releaseInfo(kLeftButton);
  EXPECT_EQ(releases.count, 1);
  EXPECT_EQ(releases.x, 10);
  EXPECT_EQ(pc->mouse.releaseInfo(kLeftButton).count, 0);
  // The position is where the mouse is now, not where the press was.
  MouseDriver::Status now = pc->mouse.position();
  EXPECT_EQ(now.x, 100);
  EXPECT_EQ(now.y, 200);
  EXPECT_EQ(pc->mouse.pressInfo(7).count, 0);
}

TEST(MouseDriver, RangesHoldThePositionInside) {
  auto pc = vgaPc(press(32, 2, 3) + press(32, 600, 400) + press(0, 300, 300));
  pc->mouse.position();
  // Setting a range moves the mouse inside at once; ends given the wrong way round are
  // taken the right way.
  pc->mouse.setHorizontalRange(500, 100);
  pc->mouse.setVerticalRange(50, 250);
  MouseDriver::Status at = pc->mouse.position();  // takes in the motion to (599, 399)
  EXPECT_EQ(at.x, 500);
  EXPECT_EQ(at.y, 250);
  MouseDriver::ButtonCount presses = pc->mouse.pressInfo(kLeftButton);
  EXPECT_EQ(presses.count, 1);
  EXPECT_EQ(presses.x, 299);
  EXPECT_EQ(presses.y, 250);
  // A reset gives the whole screen back and clears what was counted.
  pc->mouse.setHorizontalRange(0, 10);
  EXPECT_EQ(pc->mouse.reset(), 2);
  EXPECT_EQ(pc->mouse.position().x, 320);
  EXPECT_EQ(pc->mouse.pressInfo(kLeftButton).count, 0);
}

TEST(MouseDriver, WithoutAMouseTheResetSaysSoAndReportsAreIgnored) {
  auto pc = std::make_unique<Pc>(
      [](TextScreen& s) { return std::make_unique<ScriptedBackend>(s, press(0, 11, 21) + "k", nullptr); },
      makeVirtualClock(), Environment{}, "|cat >/dev/null", false);
  EXPECT_EQ(pc->mouse.reset(), 0);
  EXPECT_EQ(pc->mouse.pressInfo(kLeftButton).count, 0);
  EXPECT_EQ(pc->keyboard.wait(), "k");
  EXPECT_EQ(pc->mouse.pressInfo(kLeftButton).count, 0);
}

TEST(MouseDriver, TheTextScreenIsSixHundredAndFortyByTwoHundred) {
  auto pc = makeScriptedPc(press(32, 1000, 1000));
  EXPECT_EQ(pc->mouse.reset(), 2);
  EXPECT_EQ(pc->mouse.position().x, 639);
  EXPECT_EQ(pc->mouse.position().y, 199);
}

TEST(MouseCursor, IsDrawnOverTheShownPictureAndNeverIntoIt) {
  auto pc = vgaPc(press(32, 101, 51));
  GraphicsScreen& picture = pc->video.picture();
  picture.pset(100, 50, 4);  // a red pixel under the hot spot
  CursorShape shape;
  shape.screenMask.fill(0xFFFF);
  shape.screenMask[0] = 0x7FFF;  // the top left pixel of the cursor is cleared ...
  shape.cursorMask[1] = 0x4000;  // ... and the hot spot is inverted
  shape.hotX = 1;
  shape.hotY = 1;
  pc->mouse.setGraphicsCursor(shape);
  pc->mouse.position();
  auto frame = [&] {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(picture.width() * picture.height() * 3));
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        Rgb c = picture.rgb(picture.pixel(x, y));
        std::copy(c.begin(), c.end(), rgb.begin() + (y * picture.width() + x) * 3);
      }
    return rgb;
  };
  auto rgbAt = [&](const std::vector<std::uint8_t>& rgb, int x, int y) {
    std::size_t at = static_cast<std::size_t>((y * picture.width() + x) * 3);
    return Rgb{rgb[at], rgb[at + 1], rgb[at + 2]};
  };
  const std::uint64_t version = picture.version();

  std::vector<std::uint8_t> hidden = frame();
  overlayCursor(pc->mouse, picture, hidden.data());
  EXPECT_EQ(hidden, frame());  // hidden after the reset: nothing drawn

  pc->mouse.showCursor();
  std::vector<std::uint8_t> shown = frame();
  overlayCursor(pc->mouse, picture, shown.data());
  EXPECT_EQ(rgbAt(shown, 100, 50), picture.rgb(4 ^ 15));
  EXPECT_EQ(rgbAt(shown, 100, 49), picture.rgb(0));  // cleared, was 0 anyway
  EXPECT_EQ(rgbAt(shown, 101, 50), picture.rgb(0));
  // The picture itself is untouched.
  EXPECT_EQ(picture.pixel(100, 50), 4);
  EXPECT_EQ(picture.version(), version);

  // Two hides need two shows.
  pc->mouse.hideCursor();
  pc->mouse.hideCursor();
  pc->mouse.showCursor();
  EXPECT_FALSE(pc->mouse.cursorShown());
  pc->mouse.showCursor();
  EXPECT_TRUE(pc->mouse.cursorShown());
  pc->mouse.showCursor();
  pc->mouse.hideCursor();
  EXPECT_FALSE(pc->mouse.cursorShown());
}

}  // namespace
}  // namespace platform
