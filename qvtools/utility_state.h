#pragma once
// The program state of the utility, one set for the whole run: the input data base
// (channels 2 and 3) with its header as last read, the current well and its beds.
// Each option works on it and leaves nothing open behind.

#include <string>

#include "biolib/data_base.h"
#include "platform/pc.h"

namespace qvtools {

struct UtilityState {
  explicit UtilityState(platform::Pc& pc) : pc(pc), input(pc.files) {}

  platform::Pc& pc;
  biolib::DataBase input;
  biolib::DataBaseHeader inputHeader;
  biolib::WellRecord well;
  biolib::BedArrays beds{biolib::kUtilityBedCapacity};
  int bedCount = 0;
};

}  // namespace qvtools
