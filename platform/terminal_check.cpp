// Whether the terminal can show the screens at all. Kept apart from the back end:
// term.h defines macros under many plain names.
#include "platform/terminal_backend.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>

namespace platform {

std::optional<std::string> terminalProblem() {
  const char* type = std::getenv("TERM");
  const std::string need = "THIS PROGRAM NEEDS A TERMINAL WITH CURSOR ADDRESSING";
  if (!type || !*type) return need + "; TERM IS NOT SET";
  int error = 0;
  if (setupterm(nullptr, 1, &error) != OK) return need + "; TERM=" + type + " IS NOT KNOWN HERE";
  const char* moveCursor = tigetstr("cup");
  const bool addressable = moveCursor != nullptr && moveCursor != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!addressable) return need + "; TERM=" + type + " HAS NONE";
  return std::nullopt;
}

}  // namespace platform
