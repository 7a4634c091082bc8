#pragma once
// Anything the programs print on: the text screen, an output file channel, the printer.
// Printing follows the PC rules: items follow each other, a line end starts a new
// line, and a comma between items moves to the next print zone of 14 columns.

#include <string_view>

namespace platform {

class PrintSink {
 public:
  static constexpr int kZoneWidth = 14;
  virtual ~PrintSink() = default;
  // Bytes of the PC character set, no line end in them.
  virtual void write(std::string_view text) = 0;
  virtual void lineEnd() = 0;
  // Column (from 1) at which the next character goes.
  virtual int column() const = 0;
  // Characters a line holds; printing past it wraps. Files have no limit.
  virtual int width() const = 0;

  // Move to the start of the next print zone, or to a new line when there is none.
  void zone();
  // Text followed by a line end.
  void line(std::string_view text) {
    write(text);
    lineEnd();
  }
};

}  // namespace platform
