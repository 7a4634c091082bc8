#pragma once
// A pseudo-terminal for the simulated serial devices of the tests: the program opens
// the terminal's device as its serial port (QV_COMn = path()), the simulation reads
// and writes the other end. The simulation holds the device open itself, so the
// terminal lives on between the program's opens and closes; it starts raw, as a
// serial line is.

#include <string>

namespace platform {

class PseudoTerminal {
 public:
  // On failure path() is empty and the ends are -1.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& path() const { return path_; }
  // The simulation's end: what the program writes is read here, what is written here
  // the program reads.
  int master() const { return master_; }
  // Closes the simulation's end: the program's reads and writes fail from now on, as
  // on a line whose device was switched off.
  void closeMaster();

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

}  // namespace platform
