#pragma once
// A window on the desktop that shows the graphics screen while a graphics mode is on,
// scaled to fit the window with the 4:3 shape of the PC display kept, and that takes
// the keyboard meanwhile. There is none without a display: the program then goes on
// with the picture in memory only.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/keys.h"

namespace platform {

class GraphicsScreen;

class SdlWindow {
 public:
  // The window, or nullptr when there is no display or it cannot be opened.
  static std::unique_ptr<SdlWindow> open(const GraphicsScreen& picture);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Show another picture (after a change of graphics mode).
  void show(const GraphicsScreen& picture);
  // Draw the picture if it changed (or always, with force); at most 25 times a second
  // unless forced.
  void present(bool force);
  std::optional<Key> pollKey();
  Key waitKey();

  struct Parts;

 private:
  explicit SdlWindow(std::unique_ptr<Parts> parts);
  // Handle one event; a key when it gives one.
  std::optional<Key> handle(const void* event);
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
