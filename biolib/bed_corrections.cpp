#include "biolib/bed_corrections.h"

#include <cmath>

namespace biolib {
namespace {

// Degrees to radians as the stored depths have always been corrected: this double
// constant rather than pi / 180. The factor is kept as a single, so a plunge of 90
// gives exactly 1.
constexpr double kRadiansPerDegree = 0.01745329;

// Index of the first bed, from the top down, whose identifier is id; -1 if none.
int firstBedWithId(const BedArrays& beds, int count, const std::string& id) {
  for (int i = 0; i < count; ++i) {
    if (beds.bedIds[static_cast<std::size_t>(i)] == id) return i;
  }
  return -1;
}

}  // namespace

int correctBeds(BedArrays& beds, int count, bool plungeFlag, bool elevationFlag, float plunge, float& topElevation,
                float& datumShift, const DatumSettings& datum) {
  auto n = static_cast<std::size_t>(count);
  if (plungeFlag) {
    auto factor = static_cast<float>(std::sin(static_cast<double>(plunge) * kRadiansPerDegree));
    for (std::size_t i = 0; i < n; ++i) {
      beds.bedTops[i] = beds.bedTops[i] * factor;
      beds.bedBottoms[i] = beds.bedBottoms[i] * factor;
    }
  }
  if (elevationFlag) {
    for (std::size_t i = 0; i < n; ++i) {
      beds.bedTops[i] = topElevation - beds.bedTops[i];
      beds.bedBottoms[i] = topElevation - beds.bedBottoms[i];
    }
  }
  if (datum.hangFlag != "Y") {
    datumShift = 0;
    return count;
  }

  int first = firstBedWithId(beds, count, datum.datumBed1);
  if (first < 0) return 0;
  float datumBottom = beds.bedBottoms[static_cast<std::size_t>(first)];
  if (!datum.datumBed2.empty()) {
    // Only the first occurrence counts, and it must start exactly where the first
    // datum bed ends: no tolerance.
    int second = firstBedWithId(beds, count, datum.datumBed2);
    if (second < 0 || beds.bedTops[static_cast<std::size_t>(second)] != datumBottom) return 0;
  }

  float shift = datum.datumLevel - datumBottom;
  datumShift = shift;
  topElevation = topElevation + shift;
  for (std::size_t i = 0; i < n; ++i) {
    beds.bedTops[i] = beds.bedTops[i] + shift;
    beds.bedBottoms[i] = beds.bedBottoms[i] + shift;
  }
  return count;
}

}  // namespace biolib
