#pragma once
// The printer. Where its lines go is the setting QV_PRINTER: a file path (lines are
// appended to it), or "|command" (each print job is piped into the command), "|lp" when
// the setting is not given. A job starts with the first line printed and ends with
// endJob(); lines end with CR LF. A printer that cannot take the output raises the
// standard device errors, with the first line of failureHint() as their detail.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/print_sink.h"

namespace platform {

class Printer : public PrintSink {
 public:
  explicit Printer(std::string setting);
  ~Printer() override;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  void write(std::string_view text) override;
  void lineEnd() override;
  int column() const override { return column_; }
  int width() const override { return 255; }

  // Finish the current job (a command then prints it). Raises a device error if the
  // job did not reach the printer.
  void endJob();

  // What the user is told besides the error when the printer fails, a line each: that
  // the print command failed or is missing (or the file cannot be written), and that
  // QV_PRINTER chooses the printer.
  std::vector<std::string> failureHint() const;

 private:
  void start();
  void send(std::string_view bytes);

  std::string setting_;
  std::FILE* out_ = nullptr;
  bool isPipe_ = false;
  int column_ = 1;
};

}  // namespace platform
