#pragma once
// Time for pauses and timeouts. Programs pause through this clock only, so a run
// without a person (and every test) can use a clock that never sleeps.

#include <memory>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void sleep(double seconds) = 0;
  // Seconds since some fixed start; only differences mean anything.
  virtual double now() = 0;
  void pauseSeconds(int seconds) {
    if (seconds > 0) sleep(seconds);
  }
};

std::unique_ptr<Clock> makeRealClock();
// A clock whose pauses take no time: they only move it on. Each reading also moves it
// on by a millisecond, so a loop that waits for time to pass still ends.
std::unique_ptr<Clock> makeVirtualClock();

}  // namespace platform
