#pragma once
// The PC's mouse driver: the functions a program calls, by their driver numbers, in
// pixels of the graphics mode that is on (of the 640-pixel-wide text screen in the
// text mode). A back end delivers what the mouse does as reports, each in its turn
// among the keys; the driver keeps the position, the buttons held down and, for each
// button, the presses and releases since the program last asked.
//
// The cursor is an overlay: a back end that shows the screen draws it over the
// picture (overlayCursor), and it never enters the picture itself, which tests and
// snapshots read.

#include <array>
#include <cstdint>

namespace platform {

class Backend;
class GraphicsScreen;
class Video;

inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;
inline constexpr int kMouseButtons = 2;

// What the mouse did: a button pressed or released, or the mouse moved. The position
// is in pixels of the screen, counted from 0 at the top left corner.
struct MouseReport {
  enum class Kind { Press, Release, Motion };
  Kind kind = Kind::Motion;
  int button = kLeftButton;  // the button pressed or released
  int x = 0;
  int y = 0;
};

// The graphics cursor: 16 rows of 16 pixels, bit 15 of a word the leftmost pixel.
// Under the cursor a pixel is ANDed with the screen mask and then XORed with the
// cursor mask; the hot spot is the pixel of the cursor that stands at the position.
struct CursorShape {
  std::array<std::uint16_t, 16> screenMask{};
  std::array<std::uint16_t, 16> cursorMask{};
  int hotX = 0;
  int hotY = 0;
};

class MouseDriver {
 public:
  // present: whether the PC has a mouse and its driver (otherwise reset says none).
  MouseDriver(Backend& backend, const Video& video, bool present);

  // Function 0, reset: the position to the middle of the screen, the ranges to the
  // whole screen, the cursor hidden, the counts cleared. Returns the number of
  // buttons, or 0 when there is no mouse.
  int reset();
  // Functions 1 and 2: show and hide the cursor. Each hide must be undone by a show
  // before the cursor shows again, as the driver counts them.
  void showCursor();
  void hideCursor();

  // Functions 3, 5 and 6 take in what the mouse did since they were last called (at
  // most one report each, so reports reach the program in their order).
  struct Status {
    int buttons = 0;  // bit 0 the left button down, bit 1 the right one
    int x = 0;
    int y = 0;
  };
  // Function 3: the buttons down and the position.
  Status position();
  struct ButtonCount {
    int buttons = 0;  // the buttons down now, as function 3 gives them
    int count = 0;    // presses (or releases) of the button since it was last asked
    int x = 0;        // the position at the last of them
    int y = 0;
  };
  // Functions 5 and 6: the presses or releases of a button; its count starts again
  // from 0. Another button number gives a count of 0.
  ButtonCount pressInfo(int button);
  ButtonCount releaseInfo(int button);

  // Functions 7 and 8: confine the position to a range of x or y (given the wrong
  // way round, the two ends are swapped); the position is moved inside at once.
  void setHorizontalRange(int minimum, int maximum);
  void setVerticalRange(int minimum, int maximum);
  // Function 9: the shape of the graphics cursor.
  void setGraphicsCursor(const CursorShape& shape);

  // No report will come any more: the scripted input has been read to its end.
  bool reportsEnded() const;

  // For the back ends: one report taken in; and what shows the cursor needs.
  void report(const MouseReport& report);
  bool cursorShown() const { return present_ && shownCount_ == 0; }
  const CursorShape& cursor() const { return cursor_; }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  void takeIn();
  // A button's count of presses or releases, started again from 0.
  ButtonCount takeCount(std::array<ButtonCount, kMouseButtons>& counts, int button);
  void clampPosition();
  int buttonBits() const;

  Backend& backend_;
  const Video& video_;
  bool present_;
  int x_ = 0, y_ = 0;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  int shownCount_ = -1;  // the cursor shows at 0
  std::array<bool, kMouseButtons> down_{};
  std::array<ButtonCount, kMouseButtons> presses_{};
  std::array<ButtonCount, kMouseButtons> releases_{};
  CursorShape cursor_;
};

// Draws the mouse cursor, when it is shown, over a picture of the screen given as
// three bytes a pixel (red, green, blue), rows from the top, in the mode's colours.
void overlayCursor(const MouseDriver& mouse, const GraphicsScreen& picture, std::uint8_t* rgb);

}  // namespace platform
