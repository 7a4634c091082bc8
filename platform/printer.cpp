#include "platform/printer.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>

#include "platform/dos_path.h"
#include "platform/error.h"

namespace platform {

Printer::Printer(std::string setting) : setting_(setting.empty() ? "|lp" : std::move(setting)) {}

std::vector<std::string> Printer::failureHint() const {
  std::string what = setting_.starts_with('|') ? "THE PRINT COMMAND " + setting_.substr(1) + " FAILED OR IS MISSING"
                                               : "THE PRINTER FILE " + setting_ + " CANNOT BE WRITTEN";
  return {what, "THE SETTING QV_PRINTER CHOOSES THE PRINTER"};
}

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
  if (!out_) raise(err::DeviceUnavailable, failureHint().front());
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
    raise(e == ENOSPC ? err::DiskFull : err::DeviceFault, failureHint().front());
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
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) raise(err::DeviceFault, failureHint().front());
  } else if (std::fclose(f) != 0) {
    raise(err::DeviceFault, failureHint().front());
  }
}

}  // namespace platform
