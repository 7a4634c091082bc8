#pragma once
// The main menu, the F9 pause of long loops and the command interpreter option.

#include <string_view>

#include "qvbore/shared_state.h"

namespace qvbore {

// The control loop of the program; it returns only by ending the program.
[[noreturn]] void mainMenu(SharedState& state);

// The routine of a menu choice. A failure that the option did not handle itself (a
// full disk, a file that cannot be written or read) is shown with its number, message
// and file, the option's files are closed, and the menu comes back; after options 1
// and 2 no data base is then current.
void runOption(SharedState& state, int choice);

// A cleared screen with one line, and "Press any key to continue." at row 24 until a key.
void showNoticeAndWait(SharedState& state, std::string_view notice);

// The F9 handler: waits for one key (not shown); Q sets AbortFlag, any other key
// lets the interrupted work go on.
void onAbortKey(SharedState& state);

// Option 12: command lines passed to the command interpreter until an empty one.
void runDosCommand(SharedState& state);

}  // namespace qvbore
