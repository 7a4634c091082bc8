#pragma once
// Start-up of the main program: the configuration directory, the presence test of the
// configuration files, the screen type, the plotter configuration, the title screen, then the menu.

#include "platform/pc.h"
#include "qvbore/shared_state.h"

namespace qvbore {

// The program entry: start-up, then the main menu, which ends the program.
void startMainProgram(platform::Pc& pc);

// Tries CONFIG8.PLT, CONFIG8.DIG and CONFIG8.SCR in QvDir, each failure shown with its
// two message lines; leaves CONFIG8.SCR open on channel 1. Ends the program when any
// of them failed.
void checkConfigFiles(SharedState& state);

// Reads the screen type from CONFIG8.SCR, left open on channel 1, into the screen
// configuration, and gives the text screen the rows of the screen type. An unknown
// type ends the program with its message.
void readScreenType(SharedState& state);

// Reads CONFIG8.PLT: the plotter port, three numbers not used, 18 line types.
void readPlotterConfig(SharedState& state);

void showTitleScreen(SharedState& state);

// Clears the screen and ends the program with the given status (0 from the menu).
[[noreturn]] void exitProgram(SharedState& state, int status = 0);

}  // namespace qvbore
