#pragma once
#include <string>

#include "qvbore/shared_state.h"

namespace qvbore {

// The dialogue that names, opens and reads the bed identifier file; it ends only when a
// file has been read. The name typed (or the default, the data base name + ".BED")
// becomes bedFileName.
void loadBedIdentifiers(SharedState& state, std::string& bedFileName);

}  // namespace qvbore
