#pragma once
// The directory listing shown before the prompts for data base, projection and plot
// control file names.

#include <string_view>

#include "platform/pc.h"

namespace qvcommon {

// Lists, at the cursor, the directory, then the files matching the DOS pattern
// (name padded to 8 characters, a period, the extension) several to a line, then the
// free space ("Bytes free"). When nothing matches, raises error 53 after the
// directory line: callers list under a handler that ignores it.
void listFiles(platform::Pc& pc, std::string_view pattern);

// The listing as a help before a prompt: when it fails (no matching file, or a folder
// that cannot be read) nothing more is shown, and the prompt follows.
void listFilesAsHelp(platform::Pc& pc, std::string_view pattern);

}  // namespace qvcommon
