#include "platform/printer.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/dos_path.h"
#include "platform/error.h"

namespace platform {

Printer::Printer(std::string setting) : setting_(setting.empty() ? "|lp" : std::move(setting)) {}

Printer::~Printer() {
  try {
    endJob();
  } catch (...) {
  }
}

void Printer::start() {
  if (out_) return;
  // A printer that has gone away must be reported, not end the program with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  if (setting_.starts_with('|')) {
    std::string command = setting_.substr(1) + " 2>/dev/null";
    out_ = ::popen(command.c_str(), "w");
    isPipe_ = true;
  } else {
    out_ = std::fopen(hostPath(setting_).c_str(), "ab");
    isPipe_ = false;
  }
  if (!out_) raise(err::DeviceUnavailable, setting_ + ": " + std::strerror(errno));
}

void Printer::send(std::string_view bytes) {
  start();
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fflush(out_) != 0) {
    int e = errno;
    std::FILE* f = out_;
    out_ = nullptr;
    if (isPipe_)
      ::pclose(f);
    else
      std::fclose(f);
    column_ = 1;
    raise(e == ENOSPC ? err::DiskFull : err::DeviceFault, setting_ + ": " + std::strerror(e));
  }
}

void Printer::write(std::string_view text) {
  if (text.empty()) return;
  send(text);
  column_ += static_cast<int>(text.size());
}

void Printer::lineEnd() {
  send("\r\n");
  column_ = 1;
}

void Printer::endJob() {
  if (!out_) return;
  std::FILE* f = out_;
  out_ = nullptr;
  column_ = 1;
  if (isPipe_) {
    int status = ::pclose(f);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      raise(err::DeviceFault, setting_ + ": the print command failed");
  } else if (std::fclose(f) != 0) {
    raise(err::DeviceFault, setting_ + ": " + std::strerror(errno));
  }
}

}  // namespace platform
