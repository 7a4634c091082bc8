#pragma once
// The back end for a person at a terminal, through ncurses: the text screen is drawn
// with its colours and the PC characters as Unicode, keys come from the terminal's own
// key decoding. The terminal is given back on every way out of the program.

#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace platform {

class TextScreen;

// Given a snapshot folder, the pictures of the graphics modes are also saved there each
// time the program waits for a key, as the scripted back end saves them.
std::unique_ptr<Backend> makeTerminalBackend(TextScreen& screen, std::string snapshotFolder = {});

// Why the terminal named by TERM cannot show the programs' screens (one without
// cursor addressing, such as TERM=dumb, or a type the system does not know), as the
// line to tell the user; nothing when it can.
std::optional<std::string> terminalProblem();

}  // namespace platform
