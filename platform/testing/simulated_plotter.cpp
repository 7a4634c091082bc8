/*
 * A thread polls the master end of the pseudo-terminal and hands each byte to take(), a small
 * parser that records it, sorts the stream into escape sequences and semicolon-ended instructions,
 * and answers queries through reply(). The recorded bytes and the digitized point are shared with
 * the test's thread under the mutex; the parser's own state belongs to the plotter's thread.
 * Destruction raises the stop flag and joins that thread before the members go.
 */
#include "platform/testing/simulated_plotter.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <chrono>

namespace platform {

SimulatedPlotter::SimulatedPlotter(Settings settings) : settings_(settings) {
  if (!terminal_.path().empty()) thread_ = std::thread([this] { run(); });
}

SimulatedPlotter::~SimulatedPlotter() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void SimulatedPlotter::run() {
  while (!stop_) {
    pollfd p{terminal_.master(), POLLIN, 0};
    // The 20 ms timeout lets an idle loop come back to look at stop_, so the destructor's join
    // does not wait for input.
    if (::poll(&p, 1, 20) <= 0) continue;
    char buf[512];
    ssize_t n = ::read(terminal_.master(), buf, sizeof buf);
    if (n <= 0) continue;
    for (ssize_t i = 0; i < n; ++i) take(buf[i]);
  }
}

void SimulatedPlotter::take(char c) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    received_ += c;
  }
  // ESC . L: the output buffer size.
  if (escapeState_ == 1) {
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
    if (!std::isspace(static_cast<unsigned char>(c)))
      instruction_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
  ssize_t ignored = ::write(terminal_.master(), line.data(), line.size());
  (void)ignored;
}

std::string SimulatedPlotter::received() {
  std::size_t seen = std::string::npos;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(mutex_);
    // Two looks 50 ms apart must find the same length. The first look compares with npos, which
    // the length does not reach, so a call takes at least 100 ms.
    if (received_.size() == seen) return received_;
    seen = received_.size();
  }
}

void SimulatedPlotter::setDigitizedPoint(int x, int y) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.digitizedPoint = {x, y};
}

}  // namespace platform
