#include "platform/keyboard.h"

#include "platform/text_screen.h"

namespace platform {
namespace {
constexpr std::size_t kMaxLine = 255;
}

bool Keyboard::trapTakes(const Key& key) {
  if (trap_ == Trap::Off || inHandler_ || key != keys::F9) return false;
  pending_ = true;
  return true;
}

std::optional<Key> Keyboard::poll() {
  if (!queue_.empty()) {
    Key k = queue_.front();
    queue_.pop_front();
    return k;
  }
  while (auto k = backend_.pollKey()) {
    if (!trapTakes(*k)) return k;
  }
  return std::nullopt;
}

Key Keyboard::wait() {
  if (!queue_.empty()) {
    backend_.showBeforeWait();
    Key k = queue_.front();
    queue_.pop_front();
    return k;
  }
  for (;;) {
    Key k = backend_.waitKey();
    if (!trapTakes(k)) return k;
    runHandlerIfDue();
  }
}

void Keyboard::discardTypeAhead() {
  if (backend_.keysAreScripted()) return;
  queue_.clear();
  while (auto k = backend_.pollKey()) trapTakes(*k);
}

void Keyboard::setTrap(Trap state) {
  trap_ = state;
  if (trap_ == Trap::Off) pending_ = false;
  runHandlerIfDue();
}

void Keyboard::runHandlerIfDue() {
  if (trap_ != Trap::On || !pending_ || inHandler_ || !handler_) return;
  pending_ = false;
  inHandler_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inHandler_};
  handler_();
}

void Keyboard::checkEvents() {
  // Keys typed ahead stay queued in their order; only when the queue is empty is the
  // back end asked, one key at a time, so a scripted run sees its keys in order.
  if (queue_.empty()) {
    if (auto k = backend_.pollKey()) {
      if (!trapTakes(*k)) queue_.push_back(*k);
    }
  }
  runHandlerIfDue();
}

std::string Keyboard::readLine(TextScreen& screen) {
  std::string line;
  for (;;) {
    Key k = wait();
    if (keys::isExtended(k) || k.empty()) continue;
    char c = k[0];
    if (c == '\r' || c == '\n') return line;
    if (c == '\b' || c == 127) {
      if (!line.empty()) {
        line.pop_back();
        screen.backspace();
      }
      continue;
    }
    if (c == 27) {  // Esc clears the line typed so far
      while (!line.empty()) {
        line.pop_back();
        screen.backspace();
      }
      continue;
    }
    if (static_cast<unsigned char>(c) < 32 || line.size() >= kMaxLine) continue;
    line += c;
    screen.write(std::string_view(&c, 1));
  }
}

}  // namespace platform
