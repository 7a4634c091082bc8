#pragma once
// Pointing at the graphics screen: a point picked with the mouse or with a cross-hair
// moved from the keyboard, the small cross that marks a point, and the prompt line
// above the picture. The view on the screen (the plan view or the section display)
// has set the graphics viewport and window in plotter units, and the editor state
// holds its pixel rectangle, its window in plot inches and its centre offsets.

#include <string_view>

#include "qvamend/editor_state.h"

namespace qvamend {

// How a pick ended: 0 the left button, key "0", or Enter after start code 0; 1 the
// right button (both buttons too), key "1", or Enter after start code 1; 2 and 3 the
// keys "2" and "3"; 4 the key "E", which gives back the point picked last.
struct Pick {
  float x = 0;  // plot inches
  float y = 0;
  int code = 0;
};

// Waits until the user has picked a point, with the pointer device of the state. The
// start code places the keyboard cross-hair 10 pixels inside the lower left corner of
// the view's window (0) or its upper right corner (1), and is what Enter returns. The
// cross-hair may be moved past the window, and the point it then gives lies outside.
// Every return clears the message row; the keyboard cross-hair stays on the screen.
Pick pickPoint(EditorState& state, int startCode);

// The marker, a cross of 5 by 5 pixels at a point in device coordinates: mode 0 erases
// the one drawn last, 1 erases it and draws a new one, 2 draws a new one and leaves the
// old; any other mode does nothing. It is painted in colour 15 and erased by painting
// it in the background colour 0 over what lay beneath.
void drawPickMarker(EditorState& state, float x, float y, int mode);

// The text at column 1 of the message row, without a line end, so that an answer
// typed next follows it.
void showPrompt(EditorState& state, std::string_view text);

// Blanks the message row of the graphics screen, columns 1 to 79.
void clearMessageRow(EditorState& state);

}  // namespace qvamend
