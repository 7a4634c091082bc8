#include "platform/graphics_window.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/graphics_screen.h"

namespace platform {
namespace {

// The window module, at its place relative to the folder of the running program.
std::string modulePath() {
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string path(self, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1) + QV_WINDOW_MODULE;
}

// The module's entry point, or nullptr when it cannot be loaded. It is looked for
// once and stays loaded to the end of the process: the desktop libraries it brings in
// may keep threads and exit handlers of their own.
window::OpenWindow* moduleEntry() {
  static window::OpenWindow* const entry = []() -> window::OpenWindow* {
    std::string path = modulePath();
    if (path.empty()) return nullptr;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return nullptr;
    return reinterpret_cast<window::OpenWindow*>(::dlsym(module, window::kEntryPoint));
  }();
  return entry;
}

bool haveDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<GraphicsWindow> GraphicsWindow::open(const GraphicsScreen& picture) {
  // Without a desktop display there is nothing to open; the module is not even
  // loaded, so it cannot take over a text console.
  if (!haveDisplay()) return nullptr;
  window::OpenWindow* entry = moduleEntry();
  if (!entry) return nullptr;
  std::unique_ptr<window::Window> w(entry(window::kInterfaceVersion));
  if (!w) return nullptr;
  auto window = std::unique_ptr<GraphicsWindow>(new GraphicsWindow(std::move(w)));
  window->show(picture);
  return window;
}

GraphicsWindow::GraphicsWindow(std::unique_ptr<window::Window> window) : window_(std::move(window)) {}

GraphicsWindow::~GraphicsWindow() = default;

void GraphicsWindow::show(const GraphicsScreen& picture) {
  picture_ = &picture;
  shownOnce_ = false;
  present(true);
}

void GraphicsWindow::present(bool force) {
  if (!picture_) return;
  auto now = std::chrono::steady_clock::now();
  bool changed = !shownOnce_ || shownVersion_ != picture_->version();
  if (!changed || (!force && now - lastPresent_ < std::chrono::milliseconds(40))) return;
  lastPresent_ = now;
  const GraphicsScreen& g = *picture_;
  rgb_.resize(static_cast<std::size_t>(g.width() * g.height() * 3));
  std::size_t at = 0;
  for (int y = 0; y < g.height(); ++y) {
    for (int x = 0; x < g.width(); ++x) {
      Rgb c = g.rgb(g.pixel(x, y));
      rgb_[at++] = c[0];
      rgb_[at++] = c[1];
      rgb_[at++] = c[2];
    }
  }
  window_->show(window::Frame{g.width(), g.height(), rgb_.data()});
  shownVersion_ = g.version();
  shownOnce_ = true;
}

std::optional<Key> GraphicsWindow::keyOf(const window::Event& event) {
  switch (event.kind) {
    case window::Event::Kind::Key: return event.key;
    case window::Event::Kind::Text: {
      std::string pc = utf8ToCp437(event.text);
      if (pc.empty()) return std::nullopt;
      // One event may carry several characters (an input method); the first counts.
      return Key(1, pc[0]);
    }
    case window::Event::Kind::Interrupt:
      // Closing the window is the same as an interrupt at the terminal.
      std::raise(SIGINT);
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Key> GraphicsWindow::pollKey() {
  present(false);
  while (auto event = window_->next(0)) {
    if (auto k = keyOf(*event)) return k;
  }
  return std::nullopt;
}

Key GraphicsWindow::waitKey() {
  present(true);
  for (;;) {
    if (auto event = window_->next(0.1)) {
      if (auto k = keyOf(*event)) return *k;
    }
    present(false);
  }
}

}  // namespace platform
