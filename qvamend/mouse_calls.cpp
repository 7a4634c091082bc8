#include "qvamend/mouse_calls.h"

namespace qvamend {

// Each screen-mask word is the complement of its cursor-mask word: the cursor's pixels
// are set and the others are left as they are. The centre dot is column 7 of row 7.
const platform::CursorShape kCrossHairCursor{
    .screenMask = {0xFBBF, 0xFD7F, 0xFEFF, 0xFEFF, 0xFEFF, 0x7FFD, 0xBFFB, 0xC6C7, 0xBFFB, 0x7FFD, 0xFEFF, 0xFEFF,
                   0xFEFF, 0xFD7F, 0xFBBF, 0xFFFF},
    .cursorMask = {0x0440, 0x0280, 0x0100, 0x0100, 0x0100, 0x8002, 0x4004, 0x3938, 0x4004, 0x8002, 0x0100, 0x0100,
                   0x0100, 0x0280, 0x0440, 0x0000},
    .hotX = 7,
    .hotY = 7,
};

std::string detectMouse(platform::Pc& pc) { return pc.mouse.reset() == 0 ? "C" : "M"; }

void setMouseRange(platform::Pc& pc, int xMin, int yMin, int xMax, int yMax) {
  pc.mouse.setHorizontalRange(xMin, xMax);
  pc.mouse.setVerticalRange(yMin, yMax);
}

void setCrossHairCursor(platform::Pc& pc) { pc.mouse.setGraphicsCursor(kCrossHairCursor); }

void showMouseCursor(platform::Pc& pc, bool on) {
  if (on)
    pc.mouse.showCursor();
  else
    pc.mouse.hideCursor();
}

PixelPoint getMousePosition(platform::Pc& pc) {
  platform::MouseDriver::Status status = pc.mouse.position();
  return {status.x, status.y};
}

namespace {

ButtonReading readButton(platform::Pc& pc, int button, int downBit) {
  int presses = pc.mouse.pressInfo(button).count;
  platform::MouseDriver::ButtonCount releases = pc.mouse.releaseInfo(button);
  return {presses, releases.count, releases.buttons & downBit};
}

}  // namespace

ButtonReading readLeftButton(platform::Pc& pc) { return readButton(pc, platform::kLeftButton, 1); }
ButtonReading readRightButton(platform::Pc& pc) { return readButton(pc, platform::kRightButton, 2); }

}  // namespace qvamend
