#pragma once
// The keyboard: a type-ahead queue in front of the back end, the function-key trap
// that long loops use for their pause, and line input with echo.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/keys.h"

namespace platform {

class TextScreen;

class Keyboard {
 public:
  // The F9 trap: off (F9 is an ordinary key), held (presses are remembered but not
  // handled) or on (a press, or a remembered one, runs the handler at the next check).
  enum class Trap { Off, Held, On };

  explicit Keyboard(Backend& backend) : backend_(backend) {}

  // A waiting key, or none; never waits.
  std::optional<Key> poll();
  // The next key, waiting for it.
  Key wait();
  // Put keys back at the front of the queue, as if not yet read.
  void unread(const Key& key) { queue_.push_front(key); }
  // Nothing is queued and the back end will give no more keys (scripted keys ran
  // out): a loop that polls while it waits for a device can end as a wait would.
  bool inputEnded() const { return queue_.empty() && backend_.inputEnded(); }
  // Throws away the keys typed ahead, those queued and those the back end holds, so
  // that the next wait takes a key typed after it. Scripted keys are kept: each one
  // was written for the question it answers.
  void discardTypeAhead();

  void bindTrap(std::function<void()> handler) { handler_ = std::move(handler); }
  void setTrap(Trap state);
  Trap trap() const { return trap_; }
  // A point between two statements: look at the keyboard and, with the trap on,
  // run the handler for a press.
  void checkEvents();

  // One line typed with echo at the cursor: printable characters are shown and kept,
  // Backspace takes the last one back, Enter ends the line. At most 255 characters.
  std::string readLine(TextScreen& screen);

 private:
  // Feed a key from the back end through the trap; true if the trap took it.
  bool trapTakes(const Key& key);
  void runHandlerIfDue();

  Backend& backend_;
  std::deque<Key> queue_;
  Trap trap_ = Trap::Off;
  bool pending_ = false;
  bool inHandler_ = false;
  std::function<void()> handler_;
};

// Keeps the trap in a state for a scope and turns it off however the scope is left.
class TrapScope {
 public:
  TrapScope(Keyboard& keyboard, Keyboard::Trap state) : keyboard_(keyboard) { keyboard_.setTrap(state); }
  ~TrapScope() { keyboard_.setTrap(Keyboard::Trap::Off); }
  TrapScope(const TrapScope&) = delete;
  TrapScope& operator=(const TrapScope&) = delete;

 private:
  Keyboard& keyboard_;
};

}  // namespace platform
