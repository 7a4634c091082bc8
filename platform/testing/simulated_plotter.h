#pragma once
// A pen plotter for tests, on a pseudo-terminal: the program opens the terminal's
// device as its serial port (QV_COMn = devicePath()). The plotter records every byte
// it receives and answers the queries a program waits for, each reply ended by a
// carriage return: ESC . L with its buffer size, "OP;" with P1 and P2, and "OD;" with
// the digitized point and the pen state. It runs on a thread of its own until it is
// destroyed.

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "platform/testing/pseudo_terminal.h"

namespace platform {

class SimulatedPlotter {
 public:
  struct Settings {
    int bufferSize = 1024;
    std::array<int, 4> p1p2{-500, -380, 500, 380};  // P1x, P1y, P2x, P2y
    std::array<int, 2> digitizedPoint{0, 0};
    bool silent = false;  // answers nothing, as a plotter that is switched off
  };

  explicit SimulatedPlotter(Settings settings);
  SimulatedPlotter() : SimulatedPlotter(Settings{}) {}
  ~SimulatedPlotter();
  SimulatedPlotter(const SimulatedPlotter&) = delete;
  SimulatedPlotter& operator=(const SimulatedPlotter&) = delete;

  // The device a program opens; empty when no pseudo-terminal could be had.
  const std::string& devicePath() const { return terminal_.path(); }
  // Everything received so far, once nothing more has come for a moment.
  std::string received();
  // The point "OD;" reports from now on.
  void setDigitizedPoint(int x, int y);

 private:
  void run();
  void take(char c);
  void reply(const std::string& text);

  Settings settings_;
  PseudoTerminal terminal_;
  std::mutex mutex_;
  std::string received_;
  std::string instruction_;
  int escapeState_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace platform
