#pragma once
// The back end for a person at a terminal, through ncurses: the text screen is drawn
// with its colours and the PC characters as Unicode, keys come from the terminal's own
// key decoding. The terminal is given back on every way out of the program.

#include <memory>

#include "platform/backend.h"

namespace platform {

class TextScreen;

std::unique_ptr<Backend> makeTerminalBackend(TextScreen& screen);

}  // namespace platform
