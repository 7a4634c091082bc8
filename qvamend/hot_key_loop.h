#pragma once
// The hot-key loop of the plan view, which the start-up enters once a data base is
// open and its whole map is the window.

#include "qvamend/editor_state.h"

namespace qvamend {

// How the user left the data base.
enum class SessionEnd {
  EndProgram,       // the editor ends
  AnotherDataBase,  // the editor asks for another data base and starts on it
};

// Runs the loop for the open data base until the user leaves it; the data base pair
// is closed when it returns.
SessionEnd redrawAndChoose(EditorState& state);

}  // namespace qvamend
