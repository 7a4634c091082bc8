#include "qvamend/pointing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics_screen.h"
#include "qvamend/conversions.h"
#include "qvamend/mouse_calls.h"

namespace qvamend {
namespace {

// A press or motion report of the scripted mouse, at a pixel of the screen.
std::string mouseAt(int button, int x, int y, char final = 'M') {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x + 1) + ";" + std::to_string(y + 1) + final;
}
const std::string kUp = "\x1b[A", kDown = "\x1b[B", kRight = "\x1b[C", kLeft = "\x1b[D", kHome = "\x1b[H",
                  kEnd = "\x1b[F", kPageUp = "\x1b[5~", kPageDown = "\x1b[6~", kDelete = "\x1b[3~";

// The editor on the VGA screen with a map of w by h inches laid out as the plan view
// lays it out: the viewport's pixels, and its window from corner to corner of the map
// in plotter units about the map's centre.
class PointingTest : public ::testing::Test {
 protected:
  void start(const std::string& keys, float w = 18, float h = 22, int left = 36, int top = 0, int width = 447,
             int height = 460) {
    pc_ = platform::makeScriptedPc(keys);
    state_ = std::make_unique<EditorState>(*pc_);
    EditorState& s = *state_;
    s.screen.lastTextRow = 30;
    s.pc.video.setMode(12);
    s.plotWindow = {0, w, 0, h};
    s.viewWindow = s.plotWindow;
    s.centreOffsetX = w / 2 * 1016;
    s.centreOffsetY = h / 2 * 1016;
    s.viewportLeft = left;
    s.viewportTop = top;
    s.viewportWidth = width;
    s.viewportHeight = height;
    picture().setViewport(left, top, left + width, top + height);
    picture().setWindow(toPlotUnits(0, s.centreOffsetX), toPlotUnits(0, s.centreOffsetY),
                        toPlotUnits(w, s.centreOffsetX), toPlotUnits(h, s.centreOffsetY));
    s.pointerDevice = detectMouse(s.pc);
  }
  platform::GraphicsScreen& picture() { return pc_->video.picture(); }
  EditorState& state() { return *state_; }

  // The pixel of the viewport where the keyboard cross-hair starts.
  std::pair<int, int> startPixel(int code) {
    const borelib::PlotWindow& w = state().viewWindow;
    auto px = [&](float x) {
      return static_cast<int>(std::nearbyint(picture().toPixelX(toPlotUnits(x, state().centreOffsetX))));
    };
    auto py = [&](float y) {
      return static_cast<int>(std::nearbyint(picture().toPixelY(toPlotUnits(y, state().centreOffsetY))));
    };
    if (code == 1) return {px(w.maxX) - 10, py(w.maxY) + 10};
    return {px(w.minX) + 10, py(w.minY) - 10};
  }
  // The point in plot inches of a pixel of the viewport.
  std::pair<float, float> inchesAt(double px, double py) {
    return {plotUnitsToInches(static_cast<float>(picture().fromPixelX(px)), state().centreOffsetX),
            plotUnitsToInches(static_cast<float>(picture().fromPixelY(py)), state().centreOffsetY)};
  }

  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<EditorState> state_;
};

TEST_F(PointingTest, TheKeyboardCrossHairMovesByItsKeysAndTheirLetters) {
  struct Case {
    std::string keys;
    int startCode;
    int dx, dy;  // pixels from the start
    int code;
  };
  const Case cases[] = {
      {"\r", 0, 0, 0, 0},
      {"\r", 1, 0, 0, 1},  // Enter gives back the start code
      {kUp + "\r", 0, 0, -10, 0},
      {"H\r", 0, 0, -10, 0},
      {"h\r", 0, 0, -10, 0},
      {kDown + "P\r", 0, 0, 20, 0},
      {kLeft + "K\r", 1, -20, 0, 1},
      {kRight + "M\r", 0, 20, 0, 0},
      {kHome + "G\r", 0, -20, -20, 0},
      {kPageUp + "I\r", 0, 20, -20, 0},
      {kPageDown + "Q\r", 0, 20, 20, 0},
      {kEnd + "O\r", 0, -20, 20, 0},
      {"F" + kRight + "\r", 0, 20, 0, 0},
      {"f" + kRight + "\r", 0, 20, 0, 0},
      {"S" + kRight + "\r", 0, 1, 0, 0},
      {"s" + kUp + "\r", 0, 0, -1, 0},
      {kDelete + kRight + "\r", 0, 1, 0, 0},               // Del counts as S
      {"FS" + kRight + "F" + kRight + "\r", 0, 21, 0, 0},  // no key goes back to 10
      {"Z*" + kRight + "\r", 0, 10, 0, 0},                 // keys not in the table do nothing
      {kRight + "0", 1, 10, 0, 0},
      {"1", 0, 0, 0, 1},
      {"2", 0, 0, 0, 2},
      {kDown + "3", 0, 0, 10, 3},
  };
  for (const auto& c : cases) {
    start(c.keys);
    state().pointerDevice = "C";
    auto [px, py] = startPixel(c.startCode);
    Pick pick = pickPoint(state(), c.startCode);
    auto [x, y] = inchesAt(px + c.dx, py + c.dy);
    EXPECT_EQ(pick.code, c.code) << c.keys;
    EXPECT_EQ(pick.x, x) << c.keys;
    EXPECT_EQ(pick.y, y) << c.keys;
    EXPECT_TRUE(pc_->keyboard.inputEnded()) << c.keys;
  }
}

TEST_F(PointingTest, TheCrossHairStartsInsideTheWindowOfTheViewAndStaysWhereItEnded) {
  start(kRight + "\r");
  state().pointerDevice = "C";
  // The view is the section display: its window, not the plan view's, places the start.
  state().plotWindow = {500, 600, 500, 600};
  auto [px, py] = startPixel(0);
  EXPECT_GT(px, 0);
  EXPECT_LT(py, state().viewportHeight);
  pickPoint(state(), 0);
  const int x = state().viewportLeft + px + 10, y = state().viewportTop + py;
  EXPECT_EQ(picture().pixel(x, y), 15);
  EXPECT_EQ(picture().pixel(x - 2, y), 15);
  EXPECT_EQ(picture().pixel(x, y + 2), 15);
  EXPECT_EQ(picture().pixel(x - 10, y), 0);  // the start's marker was erased
}

TEST_F(PointingTest, EGivesBackThePointPickedLastAndNoOtherEvenWhenTheCrossHairMoved) {
  start(kRight + kUp + "E" + kRight + "\r" + kDown + "e");
  state().pointerDevice = "C";
  Pick first = pickPoint(state(), 1);
  EXPECT_EQ(first.code, 4);
  EXPECT_EQ(first.x, 0);  // nothing picked yet
  EXPECT_EQ(first.y, 0);
  Pick second = pickPoint(state(), 0);
  EXPECT_EQ(second.code, 0);
  Pick third = pickPoint(state(), 0);
  EXPECT_EQ(third.code, 4);
  EXPECT_EQ(third.x, second.x);
  EXPECT_EQ(third.y, second.y);
}

TEST_F(PointingTest, APickPastTheEdgeOfASixtyInchMapIsNotWrapped) {
  // A map 60 inches wide on the 519 pixels of the plan view: 20 pixels past its right
  // edge lie beyond 16-bit plotter units.
  start("F" + kRight + kRight + "\r", 60, 40, 0, 67, 519, 346);
  state().pointerDevice = "C";
  auto [px, py] = startPixel(1);
  Pick pick = pickPoint(state(), 1);
  auto [x, y] = inchesAt(px + 40, py);
  EXPECT_EQ(pick.x, x);
  EXPECT_NEAR(pick.x, 60 + 30 * 60.0 / 519, 0.01);
  EXPECT_GT(toPlotUnits(pick.x, state().centreOffsetX), 32767);
}

TEST_F(PointingTest, EveryPickClearsTheMessageRow) {
  for (std::string pointer : {"C", "M"}) {
    start(pointer == "C" ? std::string("\r") : mouseAt(0, 100, 100));
    state().pointerDevice = pointer;
    showPrompt(state(), "ENTER LOWER LEFT CORNER");
    EXPECT_EQ(pc_->screen.rowText(30).substr(0, 23), "ENTER LOWER LEFT CORNER");
    pickPoint(state(), 0);
    EXPECT_EQ(pc_->screen.rowText(30).find_first_not_of(' '), std::string::npos) << pointer;
  }
}

TEST_F(PointingTest, TheMarkerIsPaintedAndErasedInTheBackgroundColour) {
  start("");
  // Something drawn under the marker.
  picture().resetWindow();
  for (int y = 100; y <= 120; ++y) {
    picture().pset(90 - state().viewportLeft, y - state().viewportTop, 4);
    picture().lineTo(130 - state().viewportLeft, y - state().viewportTop, 4);
  }
  picture().setWindow(toPlotUnits(0, state().centreOffsetX), toPlotUnits(0, state().centreOffsetY),
                      toPlotUnits(18, state().centreOffsetX), toPlotUnits(22, state().centreOffsetY));
  const int cx = 110, cy = 110;  // a pixel of the screen
  auto device = [&](int x, int y) {
    return std::pair<float, float>{static_cast<float>(picture().fromPixelX(x - state().viewportLeft)),
                                   static_cast<float>(picture().fromPixelY(y - state().viewportTop))};
  };
  auto [dx, dy] = device(cx, cy);
  drawPickMarker(state(), dx, dy, 2);
  for (int d = -2; d <= 2; ++d) {
    EXPECT_EQ(picture().pixel(cx + d, cy), 15);
    EXPECT_EQ(picture().pixel(cx, cy + d), 15);
  }
  EXPECT_EQ(picture().pixel(cx + 1, cy + 1), 4);
  EXPECT_EQ(picture().pixel(cx + 3, cy), 4);
  drawPickMarker(state(), 0, 0, 3);  // no such mode: nothing
  EXPECT_EQ(picture().pixel(cx, cy), 15);
  drawPickMarker(state(), 0, 0, 0);
  for (int d = -2; d <= 2; ++d) {
    EXPECT_EQ(picture().pixel(cx + d, cy), 0);  // a gap in the drawing, not what was there
    EXPECT_EQ(picture().pixel(cx, cy + d), 0);
  }
  EXPECT_EQ(picture().pixel(cx + 1, cy + 1), 4);
  // Mode 1 erases the marker drawn last and draws the new one.
  auto [ex, ey] = device(cx + 5, cy);
  drawPickMarker(state(), dx, dy, 2);
  drawPickMarker(state(), ex, ey, 1);
  EXPECT_EQ(picture().pixel(cx, cy + 2), 0);
  EXPECT_EQ(picture().pixel(cx + 5, cy + 2), 15);
}

TEST_F(PointingTest, TheMouseGivesTheButtonAndWhereTheMouseIsOnceThePressIsSeen) {
  struct Case {
    std::string reports;
    int x, y;  // pixels of the screen the pick comes back at
    int code;
  };
  const Case cases[] = {
      {mouseAt(0, 100, 200), 100, 200, 0},
      {mouseAt(2, 100, 200), 100, 200, 1},
      {mouseAt(0, 100, 200) + mouseAt(2, 100, 200), 100, 200, 1},  // both buttons: the right
      // The position is read after the press, not at it.
      {mouseAt(0, 100, 200) + mouseAt(32, 150, 250), 150, 250, 0},
      // Motions and releases alone end no pick.
      {mouseAt(32, 300, 300) + mouseAt(0, 300, 300, 'm') + mouseAt(0, 120, 220), 120, 220, 0},
      // Held inside the viewport.
      {mouseAt(0, 5, 470), 36, 460, 0},
      {mouseAt(2, 630, 3), 483, 3, 1},
  };
  for (const auto& c : cases) {
    start(c.reports);
    ASSERT_EQ(state().pointerDevice, "M");
    Pick pick = pickPoint(state(), 0);
    auto [x, y] = inchesAt(c.x - state().viewportLeft, c.y - state().viewportTop);
    EXPECT_EQ(pick.code, c.code) << c.reports;
    EXPECT_EQ(pick.x, x) << c.reports;
    EXPECT_EQ(pick.y, y) << c.reports;
    EXPECT_FALSE(pc_->mouse.cursorShown());
  }
}

TEST_F(PointingTest, KeysBeforeAPressAreKeptAndAPickWithoutOneEndsWithTheInput) {
  start("ab" + mouseAt(0, 100, 200) + "c");
  Pick pick = pickPoint(state(), 0);
  EXPECT_EQ(pick.code, 0);
  EXPECT_EQ(pc_->keyboard.wait(), "a");
  EXPECT_EQ(pc_->keyboard.wait(), "b");
  // A press made before the next pick ends it at once.
  start(mouseAt(2, 100, 200) + mouseAt(0, 110, 210, 'm') + "x");
  EXPECT_EQ(pickPoint(state(), 0).code, 1);
  EXPECT_THROW(pickPoint(state(), 0), platform::EndOfInput);
}

TEST(CrossHairCursor, ItsHotSpotIsTheDotTheArrowsPointAt) {
  auto pc = platform::makeScriptedPc("\x1b[<32;101;101M");
  pc->video.setMode(12);
  ASSERT_EQ(detectMouse(*pc), "M");
  setCrossHairCursor(*pc);
  showMouseCursor(*pc, true);
  getMousePosition(*pc);
  const platform::GraphicsScreen& picture = pc->video.picture();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(picture.width() * picture.height() * 3), 0);
  platform::overlayCursor(pc->mouse, picture, rgb.data());
  auto white = [&](int x, int y) { return rgb[static_cast<std::size_t>((y * picture.width() + x) * 3)] == 255; };
  EXPECT_TRUE(white(100, 100));  // the dot
  EXPECT_FALSE(white(101, 101));
  EXPECT_FALSE(white(99, 100));
  EXPECT_TRUE(white(100, 95));  // the tip of the upper arrow
  EXPECT_TRUE(white(95, 100));  // and of the left one
  EXPECT_TRUE(white(105, 100));
  EXPECT_TRUE(white(100, 105));
}

}  // namespace
}  // namespace qvamend
