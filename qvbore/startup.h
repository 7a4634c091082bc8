#pragma once
#include "platform/pc.h"

namespace qvbore {

// The program entry: start-up, then the main menu.
void startMainProgram(platform::Pc& pc);

}  // namespace qvbore
