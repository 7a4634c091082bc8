#pragma once
// The choice of the data base to edit: its name from the command line or a prompt,
// its bed identifier list, its header and the screen of its title and corners.

#include "qvamend/editor_state.h"

namespace qvamend {

// Chooses and opens the data base (the pair stays open on channels 2 and 3), loads
// its bed identifiers and header and shows its information. With fromCommandTail a
// name given on the command line is taken without asking. An empty name ends the
// program. The projection and plot control file names are emptied, so that their
// defaults come from the new data base's name.
void promptEditorDataBase(EditorState& state, bool fromCommandTail);

// Asks for the bed identifier file (the data base name + ".BED" for an empty reply)
// until one has been read into the bed identifier table.
void loadEditorBedIdentifiers(EditorState& state);

// The title and the four corners of the data base, then a wait for a key.
void showDataBaseInfo(EditorState& state);

// Closes the data base pair, if open.
void closeEditorDataBase(EditorState& state);

}  // namespace qvamend
