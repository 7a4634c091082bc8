#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/environment.h"
#include "platform/error.h"

namespace platform {
namespace {

std::string upperTrimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  std::string out;
  for (char c : s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

[[noreturn]] void badText(std::string_view text) { raise(err::BadFileName, std::string(text)); }

speed_t speedConstant(int speed) {
  switch (speed) {
    case 75: return B75;
    case 110: return B110;
    case 150: return B150;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
  }
}

bool knownOption(const std::string& option) {
  static const char* const withNumber[] = {"CS", "DS", "CD", "OP", "TB", "RB"};
  for (const char* name : {"RS", "LF", "PE", "ASC", "BIN"})
    if (option == name) return true;
  for (const char* name : withNumber) {
    std::size_t n = std::strlen(name);
    if (option.compare(0, n, name) == 0 && (option.size() == n || allDigits(std::string_view(option).substr(n))))
      return true;
  }
  return false;
}

}  // namespace

SerialSettings parseSerialDeviceText(std::string_view text) {
  std::string all = upperTrimmed(text);
  if (all.size() < 5 || all.compare(0, 3, "COM") != 0 || all[3] < '1' || all[3] > '4' || all[4] != ':') badText(text);
  SerialSettings s;
  s.port = all[3] - '0';
  std::vector<std::string> fields;
  std::string rest = all.substr(5);
  if (!upperTrimmed(rest).empty()) {
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = rest.find(',', start);
      fields.push_back(upperTrimmed(
          std::string_view(rest).substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  auto field = [&](std::size_t i) -> const std::string* {
    return i < fields.size() && !fields[i].empty() ? &fields[i] : nullptr;
  };
  if (auto f = field(0)) {
    if (!allDigits(*f) || f->size() > 6 || speedConstant(std::stoi(*f)) == B0) badText(text);
    s.speed = std::stoi(*f);
  }
  if (auto f = field(1)) {
    if (f->size() != 1 || std::string_view("NEOSM").find((*f)[0]) == std::string_view::npos) badText(text);
    s.parity = (*f)[0];
  }
  if (auto f = field(2)) {
    if (*f != "5" && *f != "6" && *f != "7" && *f != "8") badText(text);
    s.dataBits = (*f)[0] - '0';
  }
  s.stopBits = s.speed <= 110 ? 2 : 1;
  if (auto f = field(3)) {
    if (*f == "1")
      s.stopBits = 1;
    else if (*f == "2" || *f == "1.5")
      s.stopBits = 2;
    else
      badText(text);
  }
  for (std::size_t i = 4; i < fields.size(); ++i) {
    if (fields[i].empty()) continue;
    if (!knownOption(fields[i])) badText(text);
    s.options.push_back(fields[i]);
  }
  return s;
}

SerialChannel::SerialChannel(int fd, std::string path, double replyTimeout, bool input, bool output)
    : fd_(fd), path_(std::move(path)), replyTimeout_(replyTimeout), input_(input), output_(output) {}

SerialChannel::~SerialChannel() {
  if (fd_ >= 0) ::close(fd_);
}

void SerialChannel::close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) raise(err::DeviceIoError, path_ + ": " + std::strerror(errno));
}

bool SerialChannel::fill(double wait) {
  if (fd_ < 0) raise(err::BadFileNameOrNumber);
  using clock = std::chrono::steady_clock;
  double limit = wait < 0 ? replyTimeout_ : wait;
  bool forever = wait < 0 && replyTimeout_ <= 0;
  auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(limit));
  for (;;) {
    int ms = 0;
    if (forever) {
      ms = -1;
    } else {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
      ms = left > 0 ? static_cast<int>(std::min<long long>(left, INT_MAX)) : 0;
    }
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, ms);
    if (r < 0) {
      if (errno == EINTR) continue;
      raise(err::DeviceIoError, path_ + ": " + std::strerror(errno));
    }
    if (r == 0) return false;
    char buf[256];
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n > 0) {
      buffer_.append(buf, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    // The other end went away (a hang-up reads as the end of the data or EIO).
    raise(err::DeviceIoError, path_ + (n == 0 ? ": end of data" : std::string(": ") + std::strerror(errno)));
  }
}

int SerialChannel::peek() {
  for (;;) {
    if (buffer_.empty() && !fill(-1)) raise(err::DeviceTimeout, path_ + ": no reply");
    if (dropLineFeed_) {
      dropLineFeed_ = false;
      if (buffer_[0] == '\n') {
        buffer_.erase(0, 1);
        continue;
      }
    }
    char c = buffer_[0];
    return c == '\r' ? '\n' : static_cast<unsigned char>(c);
  }
}

int SerialChannel::get() {
  int c = peek();
  // The line feed that may follow a carriage return is dropped when it comes, so a
  // reply ended by a carriage return alone is complete without waiting for more.
  if (buffer_[0] == '\r') dropLineFeed_ = true;
  buffer_.erase(0, 1);
  return c;
}

std::size_t SerialChannel::bytesWaiting() {
  if (fd_ >= 0) {
    int n = 0;
    if (::ioctl(fd_, FIONREAD, &n) == 0 && n > 0) fill(0);
  }
  std::size_t count = buffer_.size();
  if (dropLineFeed_ && count > 0 && buffer_[0] == '\n') --count;
  return count;
}

bool SerialChannel::atEnd() { return bytesWaiting() == 0; }

int SerialChannel::readByte(double seconds) {
  if (buffer_.empty() && !fill(seconds < 0 ? 0 : seconds)) return -1;
  // The reader of raw bytes keeps its own line ends: no line feed is held back for it.
  dropLineFeed_ = false;
  auto c = static_cast<unsigned char>(buffer_[0]);
  buffer_.erase(0, 1);
  return c;
}

int SerialChannel::width() const { return INT_MAX; }

void SerialChannel::writeBytes(std::string_view bytes) {
  if (fd_ < 0) raise(err::BadFileNameOrNumber);
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) raise(err::DeviceIoError, path_ + ": " + std::strerror(errno));
    // The device takes no more for now: wait for room, at most the reply time.
    pollfd p{fd_, POLLOUT, 0};
    int ms = replyTimeout_ > 0 ? static_cast<int>(replyTimeout_ * 1000) : -1;
    int r = ::poll(&p, 1, ms);
    if (r == 0) raise(err::DeviceTimeout, path_ + ": output blocked");
    if (r < 0 && errno != EINTR) raise(err::DeviceIoError, path_ + ": " + std::strerror(errno));
  }
}

void SerialChannel::write(std::string_view text) {
  writeBytes(text);
  column_ += static_cast<int>(text.size());
}

void SerialChannel::lineEnd() {
  writeBytes("\r\n");
  column_ = 1;
}

std::string SerialPorts::devicePath(int port) const {
  std::string key = "QV_COM" + std::to_string(port) + "=";
  for (int i = 1;; ++i) {
    std::string entry = environment_.entry(i);
    if (entry.empty()) break;
    if (entry.compare(0, key.size(), key) == 0 && entry.size() > key.size()) return entry.substr(key.size());
  }
  return "/dev/ttyS" + std::to_string(port - 1);
}

std::unique_ptr<Channel> SerialPorts::open(std::string_view name, FileMode mode) const {
  std::string head = upperTrimmed(name.substr(0, name.find(':')));
  if (head.size() != 4 || head.compare(0, 3, "COM") != 0) return nullptr;
  // A port named without a colon ("COM1") takes the defaults.
  std::string text(name);
  if (text.find(':') == std::string::npos) text += ':';
  SerialSettings s = parseSerialDeviceText(text);
  std::string path = devicePath(s.port);
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int e = errno;
    raise(e == ENOENT || e == ENXIO || e == ENODEV ? err::DeviceUnavailable : errorFromErrno(e),
          path + ": " + std::strerror(e));
  }
  termios t;
  if (::tcgetattr(fd, &t) == 0) {
    // Raw bytes both ways; the line settings from the device text.
    t.c_iflag &=
        static_cast<tcflag_t>(~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | INPCK));
    t.c_oflag &= static_cast<tcflag_t>(~OPOST);
    t.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHONL | ICANON | ISIG | IEXTEN));
    t.c_cflag &= static_cast<tcflag_t>(~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS));
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag |= s.dataBits == 5 ? CS5 : s.dataBits == 6 ? CS6 : s.dataBits == 7 ? CS7 : CS8;
    if (s.parity != 'N') {
      t.c_cflag |= PARENB;
      t.c_iflag |= INPCK;
      if (s.parity == 'O' || s.parity == 'M') t.c_cflag |= PARODD;
      if (s.parity == 'S' || s.parity == 'M') t.c_cflag |= CMSPAR;
    }
    if (s.stopBits == 2) t.c_cflag |= CSTOPB;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speedConstant(s.speed));
    ::cfsetospeed(&t, speedConstant(s.speed));
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
      int e = errno;
      ::close(fd);
      raise(err::DeviceIoError, path + ": " + std::strerror(e));
    }
  }
  bool input = mode == FileMode::Input || mode == FileMode::Random;
  bool output = mode != FileMode::Input;
  return std::make_unique<SerialChannel>(fd, path, replyTimeout, input, output);
}

}  // namespace platform
