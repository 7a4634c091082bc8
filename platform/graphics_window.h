#pragma once
// A window on the desktop that shows the graphics screen while a graphics mode is on,
// scaled to fit the window with the 4:3 shape of the PC display kept, and that takes
// the keyboard meanwhile. There is none without a display, nor when the window module
// cannot be loaded: the program then goes on with the picture in memory only.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/window_module.h"

namespace platform {

class GraphicsScreen;
class MouseDriver;

class GraphicsWindow {
 public:
  // Whether a display is there to open a window on (nothing is loaded to tell).
  static bool displayPresent();
  // Whether a window can be opened: a display, and the window module loaded.
  static bool available();
  // The window, or nullptr when there is no display or it cannot be opened. With a
  // mouse driver, what the mouse does in the window is reported to it, and its cursor
  // is drawn over the picture while it is shown.
  static std::unique_ptr<GraphicsWindow> open(const GraphicsScreen& picture, MouseDriver* mouse = nullptr);
  ~GraphicsWindow();
  GraphicsWindow(const GraphicsWindow&) = delete;
  GraphicsWindow& operator=(const GraphicsWindow&) = delete;

  // Show another picture (after a change of graphics mode).
  void show(const GraphicsScreen& picture);
  // Draw the picture if it changed (or always, with force); at most 25 times a second
  // unless forced.
  void present(bool force);
  std::optional<Key> pollKey();
  Key waitKey();
  // Takes in the events that have arrived up to and including the next one of the
  // mouse; keys on the way are kept, in their order, for pollKey and waitKey.
  bool pollMouse();

 private:
  GraphicsWindow(std::unique_ptr<window::Window> window, MouseDriver* mouse);
  // The key of an event, if it gives one; a mouse event goes to the mouse driver.
  std::optional<Key> keyOf(const window::Event& event);
  // Where the mouse cursor is and whether it shows, to tell when it moved.
  struct CursorState {
    bool shown = false;
    int x = 0;
    int y = 0;
    bool operator==(const CursorState&) const = default;
  };
  CursorState cursorState() const;

  std::unique_ptr<window::Window> window_;
  MouseDriver* mouse_;
  std::deque<Key> pendingKeys_;
  const GraphicsScreen* picture_ = nullptr;
  CursorState shownCursor_;
  std::uint64_t shownVersion_ = 0;
  bool shownOnce_ = false;
  std::chrono::steady_clock::time_point lastPresent_{};
  std::vector<std::uint8_t> rgb_;
};

}  // namespace platform
