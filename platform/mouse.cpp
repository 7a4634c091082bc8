/*
 * Keeps a mouse's position, buttons and press and release counts, and paints its cursor over a
 * finished RGB image. Reports come in through deliverMouse and report, which update the state; the
 * program's queries first poll the back end, so a report that has just arrived is already in the
 * answer. Positions stay inside the current ranges, which reset takes from the screen mode in use.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

#include "platform/backend.h"
#include "platform/graphics_screen.h"
#include "platform/video.h"

namespace platform {
namespace {

// The text screen as the driver sees it: 640 pixels across, 8 pixel rows a text row.
constexpr int kTextScreenWidth = 640;
constexpr int kTextRowHeight = 8;

}  // namespace

// Without an attached driver the report is dropped.
void Backend::deliverMouse(const MouseReport& report) {
  if (mouse_) mouse_->report(report);
}

MouseDriver::MouseDriver(Backend& backend, const Video& video, bool present)
    : backend_(backend), video_(video), present_(present) {}

int MouseDriver::reset() {
  // With no mouse the state is left as it was, and 0 tells the program so.
  if (!present_) return 0;
  // With 25 text rows the height is 25 * 8 = 200, so y runs from 0 to 199 and the middle is (320,
  // 100).
  int width = kTextScreenWidth, height = video_.textRows() * kTextRowHeight;
  if (const GraphicsScreen* picture = video_.pictureIfAny()) {
    width = picture->width();
    height = picture->height();
  }
  minX_ = 0;
  maxX_ = width - 1;
  minY_ = 0;
  maxY_ = height - 1;
  x_ = width / 2;
  y_ = height / 2;
  shownCount_ = -1;
  down_ = {};
  presses_ = {};
  releases_ = {};
  return kMouseButtons;
}

void MouseDriver::showCursor() {
  // The count stops at 0, so extra shows are not saved up and one hide is enough to hide the
  // cursor again. Two hides from 0 give -2 and need two shows.
  if (shownCount_ < 0) ++shownCount_;
}

void MouseDriver::hideCursor() { --shownCount_; }

void MouseDriver::takeIn() {
  // The result is not needed: the callers read the state, which is valid whether or not a report
  // came.
  if (present_) backend_.pollMouse();
}

bool MouseDriver::reportsEnded() const { return !present_ || backend_.inputClosed(); }

int MouseDriver::buttonBits() const { return (down_[kLeftButton] ? 1 : 0) | (down_[kRightButton] ? 2 : 0); }

MouseDriver::Status MouseDriver::position() {
  takeIn();
  return {buttonBits(), x_, y_};
}

// Shared by presses and releases. The poll comes before the button check, so even a call with an
// unknown button takes in a report.
MouseDriver::ButtonCount MouseDriver::takeCount(std::array<ButtonCount, kMouseButtons>& counts, int button) {
  takeIn();
  if (button < 0 || button >= kMouseButtons) return {buttonBits(), 0, x_, y_};
  // Reading and clearing are one step: after three presses the first call gives 3 and the next
  // gives 0, unless its own poll brings another press.
  ButtonCount info = std::exchange(counts[static_cast<std::size_t>(button)], {});
  info.buttons = buttonBits();
  // With nothing counted the cleared entry holds (0, 0), so the current position is given instead.
  if (info.count == 0) {
    info.x = x_;
    info.y = y_;
  }
  return info;
}

MouseDriver::ButtonCount MouseDriver::pressInfo(int button) { return takeCount(presses_, button); }
MouseDriver::ButtonCount MouseDriver::releaseInfo(int button) { return takeCount(releases_, button); }

void MouseDriver::setHorizontalRange(int minimum, int maximum) {
  // std::clamp requires the low end not to exceed the high one, so the ends are put in order
  // before clampPosition uses them.
  if (minimum > maximum) std::swap(minimum, maximum);
  minX_ = minimum;
  maxX_ = maximum;
  clampPosition();
}

void MouseDriver::setVerticalRange(int minimum, int maximum) {
  if (minimum > maximum) std::swap(minimum, maximum);
  minY_ = minimum;
  maxY_ = maximum;
  clampPosition();
}

void MouseDriver::setGraphicsCursor(const CursorShape& shape) { cursor_ = shape; }

void MouseDriver::clampPosition() {
  x_ = std::clamp(x_, minX_, maxX_);
  y_ = std::clamp(y_, minY_, maxY_);
}

void MouseDriver::report(const MouseReport& report) {
  if (!present_) return;
  x_ = report.x;
  y_ = report.y;
  // Clamping comes before the counting below, so the position stored with a press also lies inside
  // the ranges. A report for an unknown button still moves the mouse.
  clampPosition();
  if (report.kind == MouseReport::Kind::Motion || report.button < 0 || report.button >= kMouseButtons) return;
  auto b = static_cast<std::size_t>(report.button);
  bool press = report.kind == MouseReport::Kind::Press;
  down_[b] = press;
  ButtonCount& count = press ? presses_[b] : releases_[b];
  ++count.count;
  count.x = x_;
  count.y = y_;
}

void overlayCursor(const MouseDriver& mouse, const GraphicsScreen& picture, std::uint8_t* rgb) {
  if (!mouse.cursorShown()) return;
  const CursorShape& shape = mouse.cursor();
  const std::uint8_t all = picture.mapColour(15);
  for (int row = 0; row < 16; ++row) {
    // The hot spot lands on the mouse position: with x = 100 and hotX = 3 the columns cover 97 to
    // 112. Near an edge, the parts outside the picture are skipped.
    int y = mouse.y() - shape.hotY + row;
    if (y < 0 || y >= picture.height()) continue;
    for (int column = 0; column < 16; ++column) {
      int x = mouse.x() - shape.hotX + column;
      if (x < 0 || x >= picture.width()) continue;
      const std::uint16_t bit = static_cast<std::uint16_t>(0x8000u >> column);
      std::uint8_t colour = picture.pixel(x, y);
      // A clear screen bit blackens the pixel to colour 0 and a set one keeps it; a set cursor bit
      // then flips the bits in all. Screen 1 with cursor 0 therefore leaves the picture showing
      // through.
      if (!(shape.screenMask[static_cast<std::size_t>(row)] & bit)) colour = 0;
      if (shape.cursorMask[static_cast<std::size_t>(row)] & bit) colour ^= all;
      Rgb c = picture.rgb(colour);
      // In a picture 320 wide, pixel (2, 1) starts at byte (320 + 2) * 3 = 966.
      std::size_t at = static_cast<std::size_t>((y * picture.width() + x) * 3);
      rgb[at] = c[0];
      rgb[at + 1] = c[1];
      rgb[at + 2] = c[2];
    }
  }
}

}  // namespace platform
