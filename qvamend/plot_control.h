#pragma once
// The editor plot control file: a text file the user writes, read item by item, seven
// numbers: the map scale denominators in x and y (plot inches = km x 39370.1 / scale),
// then the frame of the section display as in the section plot control file (end
// elevation, base elevation, vertical scale, tick interval, column width). Nothing
// after them is read. It is not interchangeable with the plot control files of qvbore.

#include <optional>
#include <string>

#include "qvamend/editor_state.h"

namespace qvamend {

// Asks for the plot control file (the data base name + ".PLT" by default, "QUIT" ends
// the program) until one is read whose values can be used, computes the map window
// and checks the size of the map: a map larger than 60 inches either way ends the
// program after a key, and so does "N" to the question whether to continue.
void readEditorPlotControl(EditorState& state);

// Reads the seven values from the file open on channel 6. A file that ends too soon or
// holds text where a number belongs, and values no map or section can be drawn with
// (a map scale or vertical scale of 0 or less, a base elevation not above the end
// elevation, a tick interval of 0 or less, a negative column width), give the line
// that says what is wrong with the file of that name; nothing when the values are
// good.
std::optional<std::string> readPlotControlValues(EditorState& state, const std::string& fileName,
                                                 EditorPlotControl& values);

}  // namespace qvamend
