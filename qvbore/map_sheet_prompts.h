#pragma once
// The questions that give a map its corners: the menu of map types, then the
// northwest corner of a grid sheet (asked again until it lies on the grid) or the four
// corners of any other map. Options 1 and 3 ask them alike.

#include <array>

#include "qvbore/shared_state.h"

namespace qvbore {

// The menu of types until a type 1 to 5 is chosen. A refused answer shows its notice on
// row 25 and waits for a key; with clearPromptLine the prompt line is then cleared
// before the menu is shown again.
int askMapType(SharedState& state, bool clearPromptLine);

// NW, SW, SE, NE of a map of the type, each typed as degrees, minutes, seconds and a
// hemisphere letter.
std::array<LatLon, 4> askMapCorners(SharedState& state, int type);

}  // namespace qvbore
