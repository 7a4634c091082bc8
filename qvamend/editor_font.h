#pragma once
// The stroke font of the editor's drawing, with the standard font 0 as the fallback.

#include "qvamend/editor_state.h"

namespace qvamend {

// Loads font wantedFont into the state's font unless currentFont already equals it,
// showing "LOADING A FONT" at column 65 of the message row while it loads. A font file
// that cannot be opened, or does not load, is reported there and font 0 is loaded
// instead (wantedFont becomes 0). When font 0 itself cannot be opened or loaded, the
// program ends with "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING".
void selectEditorFont(EditorState& state, int& currentFont, int& wantedFont);

}  // namespace qvamend
