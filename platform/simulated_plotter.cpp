/*
 * Plays a plotter on the master side of a pseudo-terminal, whose slave path can be opened like a
 * serial device. A thread polls the master and hands each byte to take, which records it and
 * answers the requests it knows through reply. The mutex guards the recorded bytes and the
 * digitized point, which callers reach while that thread runs.
 */
#include "platform/simulated_plotter.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <chrono>

namespace platform {

SimulatedPlotter::SimulatedPlotter(Settings settings) : settings_(settings) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) return;
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    ::close(master_);
    master_ = -1;
    return;
  }
  char name[128];
  if (::ptsname_r(master_, name, sizeof name) != 0) {
    ::close(master_);
    master_ = -1;
    return;
  }
  // The plotter holds the device open itself, so the terminal lives on between the
  // program's opens and closes; it starts raw, as a serial line is.
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ >= 0) {
    termios t;
    if (::tcgetattr(slave_, &t) == 0) {
      ::cfmakeraw(&t);
      ::tcsetattr(slave_, TCSANOW, &t);
    }
  }
  slavePath_ = name;
  thread_ = std::thread([this] { run(); });
}

SimulatedPlotter::~SimulatedPlotter() {
  // The thread sees stop_ after a poll of at most 20 ms; the descriptors are closed only after the
  // join, since it still uses master_.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

void SimulatedPlotter::run() {
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    char buf[512];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) continue;
    for (ssize_t i = 0; i < n; ++i) take(buf[i]);
  }
}

void SimulatedPlotter::take(char c) {
  {
    // The lock ends with this block because the OD branch takes the same mutex again.
    std::lock_guard<std::mutex> lock(mutex_);
    received_ += c;
  }
  // ESC . L: the output buffer size.
  if (escapeState_ == 1) {
    // State 1 follows ESC, state 2 follows ESC and a dot; bytes of a sequence never reach
    // instruction_.
    escapeState_ = c == '.' ? 2 : 0;
    return;
  }
  if (escapeState_ == 2) {
    escapeState_ = 0;
    if (c == 'L') reply(std::to_string(settings_.bufferSize));
    return;
  }
  if (c == 27) {
    escapeState_ = 1;
    return;
  }
  if (c != ';') {
    // White space is dropped and letters are raised, so "o p;" is read as OP.
    if (!std::isspace(static_cast<unsigned char>(c))) instruction_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return;
  }
  std::string op = instruction_.substr(0, 2);
  instruction_.clear();
  const auto& p = settings_.p1p2;
  if (op == "OP") {
    reply(std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," + std::to_string(p[3]));
  } else if (op == "OD") {
    std::array<int, 2> point;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      point = settings_.digitizedPoint;
    }
    reply(std::to_string(point[0]) + "," + std::to_string(point[1]) + ",0");
  }
}

void SimulatedPlotter::reply(const std::string& text) {
  if (settings_.silent) return;
  std::string line = text + "\r";
  ssize_t ignored = ::write(master_, line.data(), line.size());
  (void)ignored;
}

std::string SimulatedPlotter::received() {
  // No real size equals npos, so the first look never returns; the call ends when two looks 50 ms
  // apart find the same size.
  std::size_t seen = std::string::npos;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(mutex_);
    if (received_.size() == seen) return received_;
    seen = received_.size();
  }
}

void SimulatedPlotter::setDigitizedPoint(int x, int y) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.digitizedPoint = {x, y};
}

}  // namespace platform
