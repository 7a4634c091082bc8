// The window of the graphics screen on a display of its own (the test program runs
// under a virtual X server): the window module is loaded, the picture is shown filling
// the window and follows the picture's changes, and keys pressed in the window come
// back as PC keys.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/graphics_window.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/scripted_backend.h"
#include "platform/text_screen.h"
#include "platform/video.h"

// Last: X11's macros (None, True, Bool) would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// X.h names a constant of its own CursorShape.
#undef CursorShape

namespace platform {
namespace {

volatile std::sig_atomic_t gInterrupts = 0;
extern "C" void countInterrupt(int) { gInterrupts = gInterrupts + 1; }

class WindowOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "no X display: run the test under a virtual X server";
    for (int y = 0; y < picture.height(); ++y) {
      picture.pset(0, y, 1);
      picture.lineTo(picture.width() / 2 - 1, y, 1);
      picture.pset(picture.width() / 2, y, 4);
      picture.lineTo(picture.width() - 1, y, 4);
    }
    // The PC's mouse, over the VGA screen's 480 rows.
    mouse.reset();
    mouse.setVerticalRange(0, picture.height() - 1);
    window = GraphicsWindow::open(picture, &mouse);
    ASSERT_NE(window, nullptr);
    settle([this] { return shownAt(0.9) == picture.rgb(4); });
  }
  void TearDown() override {
    window.reset();
    if (display) XCloseDisplay(display);
  }

  // Looks at the window's keys every 20 ms for a fifth of a second, and on until done()
  // holds (three seconds at most), so the window takes its place on the display, shows
  // what changed and takes in what was sent to it.
  void settle(const std::function<bool()>& done = [] { return true; }) {
    XSync(display, False);
    auto start = std::chrono::steady_clock::now();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (auto k = window->pollKey()) polled.push_back(*k);
      auto spent = std::chrono::steady_clock::now() - start;
      if ((spent >= std::chrono::milliseconds(200) && done()) || spent >= std::chrono::seconds(3)) return;
    }
  }

  // The colour shown at a point of the screen, a given part of the way across the
  // middle of the window (which opens at the centre of the screen).
  Rgb shownAt(double across) {
    XWindowAttributes root;
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    int centreX = root.width / 2, centreY = root.height / 2;
    int x = centreX + static_cast<int>((across - 0.5) * root.height * 0.8 * 4 / 3);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, centreY, 1, 1, AllPlanes, ZPixmap);
    unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
  }

  // The point of the screen that shows a pixel of the picture, and the colour shown
  // there.
  std::pair<int, int> screenPoint(double pictureX, double pictureY) {
    XWindowAttributes root;
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    const double height = root.height * 0.8, width = height * 4 / 3;
    return {root.width / 2 + static_cast<int>((pictureX / picture.width() - 0.5) * width),
            root.height / 2 + static_cast<int>((pictureY / picture.height() - 0.5) * height)};
  }
  Rgb shownAtPixel(double pictureX, double pictureY) {
    auto [x, y] = screenPoint(pictureX, pictureY);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
  }
  void moveMouseTo(double pictureX, double pictureY) {
    auto [x, y] = screenPoint(pictureX, pictureY);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
  }

  // The key code of a symbol; one the keyboard map lacks is given a spare code.
  KeyCode codeFor(KeySym symbol) {
    if (KeyCode code = XKeysymToKeycode(display, symbol)) return code;
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perCode);
    KeyCode spare = 0;
    for (int code = high; code >= low && !spare; --code) {
      bool empty = true;
      for (int i = 0; i < perCode; ++i) empty = empty && map[(code - low) * perCode + i] == NoSymbol;
      if (empty) spare = static_cast<KeyCode>(code);
    }
    XFree(map);
    KeySym both[2] = {symbol, symbol};
    XChangeKeyboardMapping(display, spare, 2, both, 1);
    XSync(display, False);
    settle();
    return spare;
  }

  void press(KeySym symbol, KeySym modifier = NoSymbol) {
    KeyCode mod = modifier == NoSymbol ? 0 : codeFor(modifier);
    KeyCode key = codeFor(symbol);
    if (mod) XTestFakeKeyEvent(display, mod, True, 0);
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    if (mod) XTestFakeKeyEvent(display, mod, False, 0);
    XFlush(display);
  }

  GraphicsScreen picture{*graphicsMode(12), nullptr};
  TextScreen text;
  ScriptedBackend backend{text, std::string(), nullptr};
  Video video{text, backend};
  MouseDriver mouse{backend, video, true};
  Display* display = nullptr;
  std::unique_ptr<GraphicsWindow> window;
  std::vector<Key> polled;
};

TEST_F(WindowOnDisplay, ShowsThePictureAndItsChanges) {
  EXPECT_EQ(shownAt(0.1), picture.rgb(1));
  EXPECT_EQ(shownAt(0.9), picture.rgb(4));
  // The right half turns green; the window shows it at its next look at the keys.
  for (int y = 0; y < picture.height(); ++y) {
    picture.pset(picture.width() / 2, y, 2);
    picture.lineTo(picture.width() - 1, y, 2);
  }
  settle([this] { return shownAt(0.9) == picture.rgb(2); });
  EXPECT_EQ(shownAt(0.1), picture.rgb(1));
  EXPECT_EQ(shownAt(0.9), picture.rgb(2));
}

TEST_F(WindowOnDisplay, KeysPressedInTheWindowComeAsPcKeys) {
  struct Case {
    KeySym symbol;
    KeySym modifier;
    Key key;
  } cases[] = {
      {XK_Return, NoSymbol, keys::Enter},
      {XK_KP_Enter, NoSymbol, keys::Enter},
      {XK_BackSpace, NoSymbol, keys::Backspace},
      {XK_Escape, NoSymbol, keys::Escape},
      {XK_Tab, NoSymbol, Key("\t")},
      {XK_F1, NoSymbol, keys::F1},
      {XK_F10, NoSymbol, keys::F10},
      {XK_Up, NoSymbol, keys::Up},
      {XK_Page_Down, NoSymbol, keys::PageDown},
      {XK_Delete, NoSymbol, keys::Delete},
      {XK_a, NoSymbol, Key("a")},
      {XK_a, XK_Shift_L, Key("A")},
      {XK_7, NoSymbol, Key("7")},
      // Typed text comes in the PC character set.
      {XK_eacute, NoSymbol, Key("\x82")},
      {XK_sterling, NoSymbol, Key("\x9c")},
  };
  for (const auto& c : cases) {
    polled.clear();
    press(c.symbol, c.modifier);
    // A key typed ahead is there for a look at the keyboard; a wait takes the next one.
    settle([this] { return !polled.empty(); });
    ASSERT_EQ(polled.size(), 1u) << XKeysymToString(c.symbol);
    EXPECT_EQ(polled[0], c.key) << XKeysymToString(c.symbol);
  }
  press(XK_b);
  EXPECT_EQ(window->waitKey(), Key("b"));
}

TEST_F(WindowOnDisplay, ControlCInTheWindowIsAnInterrupt) {
  auto previous = std::signal(SIGINT, countInterrupt);
  gInterrupts = 0;
  press(XK_c, XK_Control_L);
  settle([] { return gInterrupts > 0; });
  std::signal(SIGINT, previous);
  EXPECT_EQ(gInterrupts, 1);
  EXPECT_TRUE(polled.empty());
}

TEST_F(WindowOnDisplay, TheMouseInTheWindowIsThePcMouseInPixelsOfThePicture) {
  moveMouseTo(160, 360);
  settle([this] { return std::abs(mouse.x() - 160) <= 2 && std::abs(mouse.y() - 360) <= 2; });
  EXPECT_NEAR(mouse.x(), 160, 2);
  EXPECT_NEAR(mouse.y(), 360, 2);
  XTestFakeButtonEvent(display, 1, True, 0);  // the left button, pressed and let go
  XTestFakeButtonEvent(display, 1, False, 0);
  XTestFakeButtonEvent(display, 2, True, 0);  // the middle one: the PC's mouse has none
  XTestFakeButtonEvent(display, 2, False, 0);
  XTestFakeButtonEvent(display, 3, True, 0);  // the right one, held
  XFlush(display);
  settle([this] { return (mouse.position().buttons & 2) != 0; });
  EXPECT_EQ(mouse.pressInfo(kLeftButton).count, 1);
  EXPECT_EQ(mouse.releaseInfo(kLeftButton).count, 1);
  EXPECT_EQ(mouse.pressInfo(kRightButton).count, 1);
  EXPECT_EQ(mouse.position().buttons, 2);
  XTestFakeButtonEvent(display, 3, False, 0);
  XFlush(display);
  settle([this] { return mouse.position().buttons == 0; });
  EXPECT_TRUE(polled.empty());  // none of it is a key
}

TEST_F(WindowOnDisplay, TheMouseCursorIsDrawnOverThePictureAndNotIntoIt) {
  moveMouseTo(160, 240);
  settle([this] { return std::abs(mouse.x() - 160) <= 2; });
  CursorShape square;  // 16 by 16 pixels of colour 15
  square.cursorMask.fill(0xFFFF);
  mouse.setGraphicsCursor(square);
  mouse.showCursor();
  const double x = mouse.x() + 8, y = mouse.y() + 8;
  settle([&] { return shownAtPixel(x, y) == picture.rgb(15); });
  EXPECT_EQ(shownAtPixel(x, y), picture.rgb(15));
  EXPECT_EQ(picture.pixel(static_cast<int>(x), static_cast<int>(y)), 1);
  mouse.hideCursor();
  settle([&] { return shownAtPixel(x, y) == picture.rgb(1); });
  EXPECT_EQ(shownAtPixel(x, y), picture.rgb(1));
}

}  // namespace
}  // namespace platform
