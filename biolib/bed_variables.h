#pragma once
// The numeric variables of one bed, typed as one answer, as the entry of unit records and
// the pages that edit a well's beds ask them.

#include <array>

#include "biolib/data_base.h"
#include "platform/pc.h"

namespace biolib {

// Asks variables 1 to count (1 to 5) of a bed at the cursor, with the prompt for that
// many, no question mark after it; the other variables are not touched. An answer that
// does not give count numbers, or gives one that a single cannot hold, is asked again.
// After the answer the cursor goes to the next line, or stays on it when newLine is
// false.
void askBedVariables(platform::Pc& pc, int count, std::array<float, biolib::kVariableSlots>& values, bool newLine);

}  // namespace biolib
