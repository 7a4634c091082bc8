#pragma once
// Making a wanted stroke font the one held for drawing, with the standard font 0 as
// the fallback; without font 0 the program cannot plot and stops.

#include <string>
#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"

namespace borelib {

// configDir + the font number without blanks + ".FNT": font 7 is "7.FNT", font -1
// "-1.FNT".
std::string fontFileName(std::string_view configDir, int font);

// The row of the plots' messages: the last text row on the screen, else the prompt row.
int plotMessageRow(std::string_view device, int promptRow, int lastTextRow);

// Loads font wantedFont into font unless currentFont already equals it (then nothing
// is read). A font file that cannot be opened shows "AN ERROR HAS OCCURRED IN OPEN OF
// FONT FILE " and its name, then "SETTING STANDARD AS REPLACEMENT", and font 0 is
// loaded instead, with wantedFont set to 0; a file that does not load (too large or
// malformed, after the loader's message) is replaced the same way. When font 0 itself
// cannot be opened or loaded, messageRow is cleared, "STANDARD FONT 0 NOT AVAILABLE -
// PROGRAM STOPPING" is shown there and the program ends. errorFlag is 0 once a font is
// loaded.
void selectFont(platform::Pc& pc, std::string_view configDir, int& currentFont, int& wantedFont, FontArray& font,
                int& errorFlag, int messageRow);

}  // namespace borelib
