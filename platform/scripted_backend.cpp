#include "platform/scripted_backend.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/graphics_screen.h"
#include "platform/shell.h"
#include "platform/text_screen.h"

namespace platform {

ScriptedBackend::ScriptedBackend(TextScreen& screen, int inputFd, std::function<void(const std::string&)> writeScreen,
                                 std::string snapshotFolder)
    : screen_(screen), fd_(inputFd), writeScreen_(std::move(writeScreen)), snapshots_(std::move(snapshotFolder)) {}

ScriptedBackend::ScriptedBackend(TextScreen& screen, std::string keys,
                                 std::function<void(const std::string&)> writeScreen, std::string snapshotFolder)
    : screen_(screen),
      buffer_(keys.begin(), keys.end()),
      ended_(true),
      writeScreen_(std::move(writeScreen)),
      snapshots_(std::move(snapshotFolder)) {}

std::optional<unsigned char> ScriptedBackend::nextByte(bool wait) {
  if (buffer_.empty() && !ended_) {
    if (!wait) {
      pollfd p{fd_, POLLIN, 0};
      int r = ::poll(&p, 1, 0);
      if (r <= 0) return std::nullopt;
    }
    unsigned char buf[4096];
    for (;;) {
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ended_ = true;
        break;
      }
      buffer_.insert(buffer_.end(), buf, buf + n);
      break;
    }
  }
  if (buffer_.empty()) return std::nullopt;
  unsigned char b = buffer_.front();
  buffer_.pop_front();
  return b;
}

namespace {

std::optional<Key> tildeKey(int n) {
  switch (n) {
    case 1:
    case 7: return keys::Home;
    case 2: return keys::Insert;
    case 3: return keys::Delete;
    case 4:
    case 8: return keys::End;
    case 5: return keys::PageUp;
    case 6: return keys::PageDown;
    case 11: return keys::F1;
    case 12: return keys::F2;
    case 13: return keys::F3;
    case 14: return keys::F4;
    case 15: return keys::F5;
    case 17: return keys::F6;
    case 18: return keys::F7;
    case 19: return keys::F8;
    case 20: return keys::F9;
    case 21: return keys::F10;
    default: return std::nullopt;
  }
}

std::optional<Key> finalKey(char final) {
  switch (final) {
    case 'A': return keys::Up;
    case 'B': return keys::Down;
    case 'C': return keys::Right;
    case 'D': return keys::Left;
    case 'H': return keys::Home;
    case 'F': return keys::End;
    case 'P': return keys::F1;
    case 'Q': return keys::F2;
    case 'R': return keys::F3;
    case 'S': return keys::F4;
    default: return std::nullopt;
  }
}

// An SGR mouse report's parameters after the "<": button code, x and y, from 1. A
// report that lacks one of them stands for nothing.
std::optional<MouseReport> sgrMouseReport(std::string_view params, char final) {
  // Numbers are not summed past any screen's size, so no report can overflow one.
  constexpr int kBeyondAnyScreen = 100000;
  int fields[3] = {0, 0, 0};
  int field = 0;
  bool digits[3] = {false, false, false};
  for (char c : params.substr(1)) {
    if (c == ';') {
      if (++field > 2) return std::nullopt;
    } else if (c >= '0' && c <= '9') {
      if (fields[field] < kBeyondAnyScreen) fields[field] = fields[field] * 10 + (c - '0');
      digits[field] = true;
    } else {
      return std::nullopt;
    }
  }
  if (field != 2 || !digits[0] || !digits[1] || !digits[2]) return std::nullopt;
  const int code = fields[0];
  MouseReport report;
  report.x = fields[1] - 1;
  report.y = fields[2] - 1;
  // Bit 5 marks a motion, bits 6 and 7 the wheel and the extra buttons, which the PC's
  // two-button mouse does not have; the low bits name the button.
  if (code & 32) {
    report.kind = MouseReport::Kind::Motion;
    return report;
  }
  if (code & (64 | 128)) return std::nullopt;
  switch (code & 3) {
    case 0: report.button = kLeftButton; break;
    case 2: report.button = kRightButton; break;
    default: report.kind = MouseReport::Kind::Motion; return report;
  }
  report.kind = final == 'M' ? MouseReport::Kind::Press : MouseReport::Kind::Release;
  return report;
}

}  // namespace

std::optional<ScriptedBackend::Event> ScriptedBackend::decode(bool wait) {
  for (;;) {
    auto b = nextByte(wait);
    if (!b) return std::nullopt;
    if (*b == '\n' || *b == '\r') return keys::Enter;
    if (*b == 127) return keys::Backspace;
    if (*b != 27) return Key(1, static_cast<char>(*b));
    // ESC [ and ESC O begin a sequence; ESC before anything else is the Esc key.
    auto next = nextByte(true);
    if (!next) return keys::Escape;
    if (*next != '[' && *next != 'O') {
      buffer_.push_front(*next);
      return keys::Escape;
    }
    char introducer = static_cast<char>(*next);
    std::string params;
    std::optional<unsigned char> c;
    for (;;) {
      c = nextByte(true);
      if (!c || *c < 0x30 || *c > 0x3F) break;
      params += static_cast<char>(*c);
    }
    while (c && *c >= 0x20 && *c <= 0x2F) c = nextByte(true);
    if (!c) return keys::Escape;
    std::optional<Key> key;
    if (introducer == '[' && !params.empty() && params[0] == '<' && (*c == 'M' || *c == 'm')) {
      if (auto report = sgrMouseReport(params, static_cast<char>(*c))) return *report;
      continue;
    }
    if (introducer == '[' && *c == '~') {
      // The key's number; one of more digits than any key has is no key, and is not
      // summed any further.
      constexpr int kBeyondAnyKey = 1000;
      int n = 0;
      for (char p : params) {
        if (p == ';') break;
        if (p >= '0' && p <= '9' && n < kBeyondAnyKey) n = n * 10 + (p - '0');
      }
      key = tildeKey(n);
    } else {
      key = finalKey(static_cast<char>(*c));
    }
    if (key) return *key;
    // An unknown sequence stands for no key.
  }
}

std::optional<Key> ScriptedBackend::nextKey(bool wait) {
  if (!pendingKeys_.empty()) {
    Key k = pendingKeys_.front();
    pendingKeys_.pop_front();
    return k;
  }
  for (;;) {
    auto event = decode(wait);
    if (!event) return std::nullopt;
    if (auto* key = std::get_if<Key>(&*event)) return *key;
    deliverMouse(std::get<MouseReport>(*event));
  }
}

std::optional<Key> ScriptedBackend::pollKey() { return nextKey(false); }

Key ScriptedBackend::waitKey() {
  writeScreenIfChanged();
  auto k = nextKey(true);
  if (!k) throw EndOfInput();
  return *k;
}

bool ScriptedBackend::pollMouse() {
  for (;;) {
    auto event = decode(false);
    if (!event) return false;
    if (auto* key = std::get_if<Key>(&*event)) {
      pendingKeys_.push_back(*key);
      continue;
    }
    deliverMouse(std::get<MouseReport>(*event));
    return true;
  }
}

int ScriptedBackend::runCommand(const std::string& commandLine) { return runShell(commandLine, &screen_); }

void ScriptedBackend::finish() {
  writeScreenIfChanged();
  snapshots_.show(nullptr);
}

void ScriptedBackend::showGraphics(const GraphicsScreen* picture) { snapshots_.show(picture); }

void ScriptedBackend::writeScreenIfChanged() {
  // Snapshots are an aid to the reader of a run; the run itself goes on.
  if (!snapshots_.saveIfChanged())
    std::fprintf(stderr, "cannot write snapshots into %s\n", snapshots_.folder().c_str());
  if (!writeScreen_) return;
  std::string shot = screen_.snapshot();
  if (everWritten_ && shot == lastWritten_) return;
  everWritten_ = true;
  lastWritten_ = shot;
  writeScreen_(shot + "\f\n");
}

}  // namespace platform
