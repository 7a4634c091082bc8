#pragma once
// The library's prompt for a data base name.

#include <string>

#include "platform/pc.h"

namespace borelib {

// "ENTER DATA BASE NAME: " on text row 25 (blanked first); a reply that contains a
// blank, which would make an invalid DOS file name, is refused with two lines on rows
// 22 and 23 and asked again. Any other reply, the empty one included, is returned.
std::string promptDataBaseName(platform::Pc& pc);

}  // namespace borelib
