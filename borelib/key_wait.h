#pragma once
// The operator prompts of the plots wait for one key.

#include "platform/keys.h"
#include "platform/pc.h"

namespace borelib {

// The next keystroke, not echoed, its letters a-z upper-cased; a function or cursor
// key is returned as the two characters the keyboard gives for it.
platform::Key waitKeyUpper(platform::Pc& pc);

}  // namespace borelib
