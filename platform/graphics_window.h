#pragma once
// A window on the desktop that shows the graphics screen while a graphics mode is on,
// scaled to fit the window with the 4:3 shape of the PC display kept, and that takes
// the keyboard meanwhile. There is none without a display, nor when the window module
// cannot be loaded: the program then goes on with the picture in memory only.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/window_module.h"

namespace platform {

class GraphicsScreen;

class GraphicsWindow {
 public:
  // The window, or nullptr when there is no display or it cannot be opened.
  static std::unique_ptr<GraphicsWindow> open(const GraphicsScreen& picture);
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

 private:
  explicit GraphicsWindow(std::unique_ptr<window::Window> window);
  // The key of an event, if it gives one.
  std::optional<Key> keyOf(const window::Event& event);

  std::unique_ptr<window::Window> window_;
  const GraphicsScreen* picture_ = nullptr;
  std::uint64_t shownVersion_ = 0;
  bool shownOnce_ = false;
  std::chrono::steady_clock::time_point lastPresent_{};
  std::vector<std::uint8_t> rgb_;
};

}  // namespace platform
