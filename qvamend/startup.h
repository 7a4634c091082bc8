#pragma once
// Start-up of the graphic editor: the configuration directory, the presence test of
// its configuration files, the screen type, the plotter configuration, the title
// screen, the symbol table, the mouse, the standard font; then, for each data base the
// user edits, its choice, its bed identifiers and information, its plot control file
// and map window, and the hot-key loop.

#include <functional>

#include "platform/pc.h"
#include "qvamend/editor_state.h"
#include "qvamend/hot_key_loop.h"

namespace qvamend {

// The program entry.
void startEditor(platform::Pc& pc);

// The editor with the hot-key loop given: the start-up, then for every data base the
// user chooses the loop, until it ends the program.
using HotKeyLoop = std::function<SessionEnd(EditorState&)>;
void runEditor(platform::Pc& pc, const HotKeyLoop& loop);

// Fills the menus and the prompt settings, switches to the text screen and tries to
// open CONFIG8.SYM, CONFIG8.PLT and CONFIG8.SCR in QvDir, each failure shown with its
// two lines; leaves CONFIG8.SCR open on channel 1. Ends the program when any failed.
void editorCheckConfigFiles(EditorState& state);

// The screen type from CONFIG8.SCR, left open on channel 1; an unknown type ends the
// program with its message.
void readEditorScreenType(EditorState& state);

// Reads CONFIG8.PLT (the plotter port, three numbers not used, 18 line types), sets
// the colours of the text screen, shows the title screen and loads the symbol table;
// a symbol file the loader refuses ends the program.
void readEditorPlotterConfig(EditorState& state);

void showEditorTitleScreen(EditorState& state);

// The text mode in the editor's colours, bright white on blue, cleared.
void textScreenInEditorColours(EditorState& state);

// The F9 pause of the long drawing loops: waits for a key; Q sets the abort flag, any
// other key clears it.
void pauseOnF9(EditorState& state);

}  // namespace qvamend
