#pragma once
// The routines of the menu options.

#include <string>

#include "qvbore/shared_state.h"

namespace qvbore {

// Option 1. On return the name is that of the new data base, or empty.
void startDataBase(SharedState& state, std::string& dataBaseName);
// Option 2 (fromCommandLine 0) and the open of a name given on the command line (1).
// On return the name is that of the opened data base, or empty.
void openExistingDataBase(SharedState& state, std::string& dataBaseName, int fromCommandLine);
void digitizeWellLocations(SharedState& state, const std::string& dataBaseName);  // 3
void deleteWell(SharedState& state, const std::string& dataBaseName);             // 4
void recoverWell(SharedState& state, const std::string& dataBaseName);            // 5
void enterUnitRecords(SharedState& state, const std::string& dataBaseName);       // 6
void editUnitRecords(SharedState& state, const std::string& dataBaseName);        // 7
void listDataBase(SharedState& state, const std::string& dataBaseName);           // 8
void plotStandardSection(SharedState& state, const std::string& dataBaseName);    // 9
void plotSpecialSection(SharedState& state, const std::string& dataBaseName);     // 10
void plotPlanView(SharedState& state, const std::string& dataBaseName);           // 11

}  // namespace qvbore
