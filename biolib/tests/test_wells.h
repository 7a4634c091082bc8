#pragma once
// Wells and beds for the tests of the library, made up by hand.

#include <string>

#include "biolib/data_base.h"

namespace qvtest {

// A vertical well at 40 N, 105 W, top elevation 100, total depth 50, no beds.
inline biolib::WellRecord newWell(const std::string& id) {
  biolib::WellRecord w;
  w.wellId = id;
  w.topElevation = 100;
  w.totalDepth = 50;
  w.latitude = 40;
  w.longitude = -105;
  w.plunge = 90;
  return w;
}

// Beds named id + number, each 2 thick, the first variable its number.
inline void fillBeds(biolib::BedArrays& beds, int count, const std::string& id) {
  for (int i = 0; i < count; ++i) {
    auto k = static_cast<std::size_t>(i);
    beds.bedIds[k] = id + std::to_string(i + 1);
    beds.bedTops[k] = static_cast<float>(2 * i);
    beds.bedBottoms[k] = static_cast<float>(2 * i + 2);
    beds.bedValues[k] = {static_cast<float>(i + 1), 0, 0, 0, 0};
  }
}

}  // namespace qvtest
