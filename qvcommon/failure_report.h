#pragma once
// A failure that an option did not handle itself (a full disk, a file that cannot be
// written or read, a damaged record): the programs show it, close the option's files
// and give the menu back.

#include <string>

#include "platform/error.h"
#include "platform/pc.h"

namespace qvcommon {

// "AN ERROR ", the number and " HAS OCCURRED(SEE BASICA MANUAL" in print zones, on a
// line of its own.
void showErrorNumber(platform::Pc& pc, int errorNumber);

// The runtime's message, with the file the failure concerns when there is one:
// "FILE DEMO.BSF: Disk full".
std::string failureText(const platform::BasicError& error);

}  // namespace qvcommon
