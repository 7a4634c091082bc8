#include "platform/graphics_window.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/graphics_screen.h"
#include "platform/mouse.h"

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

}  // namespace

bool GraphicsWindow::displayPresent() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

bool GraphicsWindow::available() { return displayPresent() && moduleEntry() != nullptr; }

std::unique_ptr<GraphicsWindow> GraphicsWindow::open(const GraphicsScreen& picture, MouseDriver* mouse) {
  // Without a desktop display there is nothing to open; the module is not even
  // loaded, so it cannot take over a text console.
  if (!displayPresent()) return nullptr;
  window::OpenWindow* entry = moduleEntry();
  if (!entry) return nullptr;
  std::unique_ptr<window::Window> w(entry(window::kInterfaceVersion));
  if (!w) return nullptr;
  auto window = std::unique_ptr<GraphicsWindow>(new GraphicsWindow(std::move(w), mouse));
  window->show(picture);
  return window;
}

GraphicsWindow::GraphicsWindow(std::unique_ptr<window::Window> window, MouseDriver* mouse)
    : window_(std::move(window)), mouse_(mouse) {}

GraphicsWindow::CursorState GraphicsWindow::cursorState() const {
  if (!mouse_ || !mouse_->cursorShown()) return {};
  return {true, mouse_->x(), mouse_->y()};
}

GraphicsWindow::~GraphicsWindow() = default;

void GraphicsWindow::show(const GraphicsScreen& picture) {
  picture_ = &picture;
  shownOnce_ = false;
  present(true);
}

void GraphicsWindow::present(bool force) {
  if (!picture_) return;
  auto now = std::chrono::steady_clock::now();
  const CursorState cursor = cursorState();
  bool changed = !shownOnce_ || shownVersion_ != picture_->version() || !(cursor == shownCursor_);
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
  // The mouse cursor is drawn over what is shown, never into the picture; the
  // desktop's pointer gives way to it meanwhile.
  if (mouse_) overlayCursor(*mouse_, g, rgb_.data());
  if (!shownOnce_ || cursor.shown != shownCursor_.shown) window_->showPointer(!cursor.shown);
  window_->show(window::Frame{g.width(), g.height(), rgb_.data()});
  shownVersion_ = g.version();
  shownCursor_ = cursor;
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
    case window::Event::Kind::Press:
    case window::Event::Kind::Release:
    case window::Event::Kind::Motion: {
      if (!mouse_) return std::nullopt;
      MouseReport report;
      report.kind = event.kind == window::Event::Kind::Press     ? MouseReport::Kind::Press
                    : event.kind == window::Event::Kind::Release ? MouseReport::Kind::Release
                                                                 : MouseReport::Kind::Motion;
      report.button = event.button;
      report.x = event.x;
      report.y = event.y;
      mouse_->report(report);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<Key> GraphicsWindow::pollKey() {
  present(false);
  if (!pendingKeys_.empty()) {
    Key k = pendingKeys_.front();
    pendingKeys_.pop_front();
    return k;
  }
  while (auto event = window_->next(0)) {
    if (auto k = keyOf(*event)) return k;
  }
  return std::nullopt;
}

bool GraphicsWindow::pollMouse() {
  present(false);
  while (auto event = window_->next(0)) {
    if (auto k = keyOf(*event)) {
      pendingKeys_.push_back(*k);
      continue;
    }
    if (event->kind == window::Event::Kind::Press || event->kind == window::Event::Kind::Release ||
        event->kind == window::Event::Kind::Motion)
      return true;
  }
  return false;
}

Key GraphicsWindow::waitKey() {
  present(true);
  if (!pendingKeys_.empty()) {
    Key k = pendingKeys_.front();
    pendingKeys_.pop_front();
    return k;
  }
  for (;;) {
    if (auto event = window_->next(0.1)) {
      if (auto k = keyOf(*event)) return *k;
    }
    present(false);
  }
}

}  // namespace platform
