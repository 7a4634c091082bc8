#pragma once
// The PC speaker: beeps and tones. What was sounded is also kept in a log, so a run
// without a person can tell what the user would have heard.

#include <string>
#include <vector>

namespace platform {

class Backend;

class Speaker {
 public:
  explicit Speaker(Backend& backend) : backend_(backend) {}
  void beep();
  // A tone of a frequency in hertz lasting a number of clock ticks (18.2 a second).
  void tone(double frequency, double ticks);
  // "BEEP" and "TONE <frequency> <ticks>" in the order sounded.
  const std::vector<std::string>& log() const { return log_; }

 private:
  Backend& backend_;
  std::vector<std::string> log_;
};

}  // namespace platform
