#pragma once
// The window of the graphics screen lives in a module of its own: a shared object
// that is opened only when a window is to be shown, so that a program that never
// shows one (a scripted run, a terminal without a display) does not load the desktop
// libraries behind it. The module knows nothing of the PC: it shows frames of RGB
// bytes and hands back what the user does in the window, one event at a time.
//
// Program and module are built together; the entry point still checks the version of
// this interface, so that a stale module left in place is not used.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/keys.h"

namespace platform::window {

// Raised whenever Frame, Event or Window change.
inline constexpr int kInterfaceVersion = 2;

// The module's one entry point: extern "C" Window* qvOpenWindow(int interfaceVersion).
inline constexpr char kEntryPoint[] = "qvOpenWindow";

// A picture of width x height pixels, rows from the top, three bytes a pixel (red,
// green, blue).
struct Frame {
  int width = 0;
  int height = 0;
  const std::uint8_t* rgb = nullptr;
};

// One thing the user did in the window.
struct Event {
  enum class Kind {
    Key,        // a key that types no text: key holds the PC key
    Text,       // typed text, in UTF-8
    Interrupt,  // the window was closed, or Ctrl+C pressed in it
    Press,      // a mouse button pressed: button 0 the left one, 1 the right one
    Release,    // and released
    Motion,     // the mouse moved
  };
  Kind kind = Kind::Key;
  Key key;
  std::string text;
  // Where the mouse was, a pixel of the frame shown last counted from its top left
  // corner (outside the frame: its nearest pixel), and the button.
  int x = 0;
  int y = 0;
  int button = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // Shows a frame (the bytes are copied), scaled to fit the window with the 4:3 shape
  // of the PC display kept; the window redraws it by itself when uncovered or resized.
  virtual void show(const Frame& frame) = 0;
  // The next event, waiting for one at most this many seconds (0: only what is there).
  virtual std::optional<Event> next(double seconds) = 0;
  // The desktop's own mouse pointer over the window, hidden while the frame shows a
  // cursor of its own.
  virtual void showPointer(bool shown) = 0;
};

// A window on the desktop, or nullptr when it cannot be opened or the version differs.
using OpenWindow = Window*(int interfaceVersion);

}  // namespace platform::window
