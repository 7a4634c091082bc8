/*
 * Copies the host's environment and joins the arguments into a DOS command tail, with a blank
 * before each word: "a" and "b" give " a b".
 */
#include "platform/environment.h"

extern char** environ;

namespace platform {

Environment Environment::fromProcess(int argc, char** argv) {
  std::vector<std::string> entries;
  for (char** e = environ; e && *e; ++e) entries.emplace_back(*e);
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    tail += ' ';
    tail += argv[i];
  }
  return Environment(std::move(entries), std::move(tail));
}

std::string Environment::entry(int i) const {
  if (i < 1 || static_cast<std::size_t>(i) > entries_.size()) return {};
  return entries_[static_cast<std::size_t>(i - 1)];
}

}  // namespace platform
