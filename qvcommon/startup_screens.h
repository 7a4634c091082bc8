#pragma once
// Start-up pieces that every program repeats: the presence test of its configuration
// files and its boxed title screen.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace qvcommon {

// A configuration file a program cannot start without, and the word its message
// names it by ("PLOTTER", "SCREEN", ...).
struct ConfigFile {
  const char* name;
  const char* what;
};

// Tries to open each file of configDir for input on the control channel, in order,
// each under its own handler: a failure shows "AN ERROR HAS OCCURRED OPENING <what>
// CONFIGURATION FILE" and, on the next line, configDir + "(<name>)". Every file is
// closed again but the last, which stays open for its reader. Returns the lines shown,
// two for each file that failed (none when all opened).
std::vector<std::string> checkConfigFiles(platform::Pc& pc, std::string_view configDir,
                                          std::span<const ConfigFile> files, int& errorFlag);

// "QVBORE" spelled out with two blanks between its letters: "Q  V  B  O  R  E".
std::string spellOut(std::string_view name);

// Clears the screen in its current colours and draws the title: a double-line box
// from column 5 to 75 and row 2 to 24, nameLine on row 6 and versionLine on row 8 from
// column 25, the heading and the three lines of the disclaimer below.
void showTitleScreen(platform::Pc& pc, std::string_view nameLine, std::string_view versionLine);

// The version line every program shows.
inline constexpr std::string_view kVersion = "VERSION 8.0 FOR LINUX";

}  // namespace qvcommon
