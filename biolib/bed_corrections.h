#pragma once
// The corrections that readBeds applies to the beds of a well after reading them, in
// this order, each on what the one before left: plunge (depths along the hole become
// vertical depths), elevations (depths become elevations below the top of the well),
// and hanging on a datum bed.

#include "biolib/data_base.h"

namespace biolib {

// Returns the count, or 0 when the hanging leaves the well out (then topElevation and
// datumShift are unchanged). Without hanging datumShift becomes 0.
int correctBeds(BedArrays& beds, int count, bool plungeFlag, bool elevationFlag, float plunge, float& topElevation,
                float& datumShift, const DatumSettings& datum);

}  // namespace biolib
