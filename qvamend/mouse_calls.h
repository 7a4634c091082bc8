#pragma once
// The editor's calls of the mouse driver, one routine for each thing it asks of it.

#include <string>

#include "platform/mouse.h"
#include "platform/pc.h"

namespace qvamend {

// The editor's graphics cursor: four short arrows pointing at a centre dot, which is
// the hot spot, so the pixel picked is the one the arrows point at.
extern const platform::CursorShape kCrossHairCursor;

// "M" when a mouse driver answers its reset, "C" (the keyboard cross-hair) otherwise.
std::string detectMouse(platform::Pc& pc);
// Confines the mouse to a rectangle of pixels of the whole screen.
void setMouseRange(platform::Pc& pc, int xMin, int yMin, int xMax, int yMax);
void setCrossHairCursor(platform::Pc& pc);
void showMouseCursor(platform::Pc& pc, bool on);

struct PixelPoint {
  int x = 0;
  int y = 0;
};
// Where the mouse is, in pixels of the whole screen.
PixelPoint getMousePosition(platform::Pc& pc);

// A button's presses and releases since it was last read, and whether it is down now
// (1 for the left button, 2 for the right one, else 0).
struct ButtonReading {
  int presses = 0;
  int releases = 0;
  int down = 0;
};
ButtonReading readLeftButton(platform::Pc& pc);
ButtonReading readRightButton(platform::Pc& pc);

}  // namespace qvamend
