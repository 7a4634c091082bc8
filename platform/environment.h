#pragma once
// The process environment as DOS offers it: its entries one by one in order, and the
// command tail (what followed the program name on the command line).

#include <string>
#include <vector>

namespace platform {

class Environment {
 public:
  // Entries of the host environment and the words of the command line.
  static Environment fromProcess(int argc, char** argv);
  Environment() = default;
  Environment(std::vector<std::string> entries, std::string commandTail)
      : entries_(std::move(entries)), tail_(std::move(commandTail)) {}

  // The i-th entry (from 1) as NAME=value; empty past the last one.
  std::string entry(int i) const;
  // The command tail with its leading blank, as DOS passes it: " mydata".
  const std::string& commandTail() const { return tail_; }

 private:
  std::vector<std::string> entries_;
  std::string tail_;
};

}  // namespace platform
