/*
 * Builds a record as a string of filler, lays the zero-filled counts and the padded button code
 * over it at the layout's columns, and writes it with its ending to the master end of the
 * pseudo-terminal.
 */
#include "platform/testing/simulated_tablet.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

void place(std::string& record, int column, int length, std::string_view text) {
  if (column < 1 || length <= 0) return;
  auto at = static_cast<std::size_t>(column - 1);
  if (record.size() < at + static_cast<std::size_t>(length)) record.resize(at + static_cast<std::size_t>(length), ' ');
  // The text must have at least length characters, as both kinds of caller ensure by padding; a
  // shorter one would pull the later columns to the left.
  record.replace(at, static_cast<std::size_t>(length), text.substr(0, static_cast<std::size_t>(length)));
}

std::string zeroFilled(long value, int width) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%0*ld", width, value);
  return buf;
}

}  // namespace

SimulatedTablet::SimulatedTablet(Layout layout) : layout_(std::move(layout)) {}

std::string SimulatedTablet::record(long x, long y, std::string_view button) const {
  const Layout& l = layout_;
  // With the default layout, record(12, 345, "1") gives 00012,00345,1: the commas at columns 6 and
  // 12 are filler left showing.
  std::string r(static_cast<std::size_t>(l.length), l.filler);
  place(r, l.xColumn, l.xLength, zeroFilled(x, l.xLength));
  place(r, l.yColumn, l.yLength, zeroFilled(y, l.yLength));
  std::string code(button);
  code.resize(static_cast<std::size_t>(l.buttonLength > 0 ? l.buttonLength : 0), ' ');
  place(r, l.buttonColumn, l.buttonLength, code);
  return r;
}

void SimulatedTablet::press(long x, long y, std::string_view button) { send(record(x, y, button) + layout_.end); }

void SimulatedTablet::send(std::string_view bytes) {
  while (!bytes.empty() && terminal_.master() >= 0) {
    ssize_t n = ::write(terminal_.master(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    // A write may take only part of the bytes; the rest goes out on the next round.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace platform
