#pragma once
// What the loaders of font and symbol files share: the end test of a file read item
// by item, and the report of a file they refuse.

#include <string>
#include <vector>

#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "platform/text_stream.h"

namespace borelib {

// True when nothing but blanks and line ends is left, which are skipped: a file may
// end with blank lines or trailing blanks.
bool nothingLeft(platform::TextStream& in);

// Shows the lines at the text cursor, sounds two beeps and pauses 5 seconds, so the
// user can read them before the program goes on or ends.
LoadResult reportLoadFailure(platform::Pc& pc, int status, std::vector<std::string> message);

}  // namespace borelib
