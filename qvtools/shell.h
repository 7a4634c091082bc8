#pragma once
// The utility's start, title screen and menu.

#include "platform/pc.h"
#include "qvtools/utility_state.h"

namespace qvtools {

// The program entry: the title screen, then the menu until option 12 ends the program.
void startUtility(platform::Pc& pc);

void showTitleScreen(UtilityState& state);
// Shows the menu, reads a choice and runs it, until option 12.
[[noreturn]] void utilityMenu(UtilityState& state);
// Runs the operation of a menu choice; false for a number that is none.
bool runOption(UtilityState& state, int choice);

}  // namespace qvtools
