#pragma once
// The configuration directory, QvDir, from the environment variable QVFILES.

#include <string>

#include "platform/environment.h"

namespace qvcommon {

// The text after the first "=" of the first environment entry that contains
// "QVFILES=" anywhere (case matters), followed by a backslash when it is written the
// DOS way (it holds one), else by a slash unless it ends in one; empty when no entry
// does, so that configuration files are opened from the current directory.
std::string locateConfigDirectory(const platform::Environment& environment);

}  // namespace qvcommon
