/*
 * Two clocks behind one interface: one sleeps and reads the host's steady clock, the other just
 * adds to a count of seconds.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

class RealClock : public Clock {
 public:
  void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

class VirtualClock : public Clock {
 public:
  void sleep(double seconds) override { t_ += seconds; }
  // After sleep(2) on a fresh clock, the first reading is 2.001 and the next 2.002.
  double now() override { return t_ += 0.001; }

 private:
  double t_ = 0;
};

}  // namespace

std::unique_ptr<Clock> makeRealClock() { return std::make_unique<RealClock>(); }
std::unique_ptr<Clock> makeVirtualClock() { return std::make_unique<VirtualClock>(); }

}  // namespace platform
