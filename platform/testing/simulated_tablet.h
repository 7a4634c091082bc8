#pragma once
// A digitizing tablet for tests, on a pseudo-terminal: the program opens the
// terminal's device as its serial port (QV_COMn = devicePath()). Each press of a
// cursor button sends one record of the tablet's layout: the x and y counts and the
// button code at fixed columns, ended by a carriage return and a line feed. Records
// wait in the terminal until the program reads them (a few thousand bytes at most).

#include <string>
#include <string_view>

#include "platform/testing/pseudo_terminal.h"

namespace platform {

class SimulatedTablet {
 public:
  // Columns count from 1. The counts are right-aligned and zero-filled in their
  // fields, the button code left-aligned; the other places of the record hold the
  // filler.
  struct Layout {
    int xColumn = 1, xLength = 5;
    int yColumn = 7, yLength = 5;
    int buttonColumn = 13, buttonLength = 1;
    int length = 13;
    char filler = ',';
    std::string end = "\r\n";
  };

  explicit SimulatedTablet(Layout layout);
  SimulatedTablet() : SimulatedTablet(Layout{}) {}

  // The device a program opens; empty when no pseudo-terminal could be had.
  const std::string& devicePath() const { return terminal_.path(); }
  const Layout& layout() const { return layout_; }

  // The record of a press at (x, y) counts, without its end.
  std::string record(long x, long y, std::string_view button) const;
  // Sends the record of a press.
  void press(long x, long y, std::string_view button);
  // Sends bytes as they are, for records of any other form.
  void send(std::string_view bytes);
  // The tablet goes away (switched off, cable pulled): reads of the port fail from now on.
  void hangUp() { terminal_.closeMaster(); }

 private:
  Layout layout_;
  PseudoTerminal terminal_;
};

}  // namespace platform
