#pragma once
// The types of map a data base can cover. A map of types 1 to 4 is one sheet of a
// grid: its northwest corner lies on whole multiples of the sheet's extent in latitude
// and longitude, and the other corners follow from it. A map of type 5 has any four
// corners.

#include <array>
#include <optional>

#include "biolib/data_base.h"

namespace qvbore {

struct MapType {
  const char* menuText;  // with its leading blank, as the type menu shows it
  float latitudeExtent;  // degrees; 0 for type 5
  float longitudeExtent;
};

inline constexpr int kMapTypes = 5;
inline constexpr int kOtherMapType = 5;

// Type 1 to 5.
const MapType& mapType(int type);

// The corners NW, SW, SE, NE of a sheet of a grid type (1 to 4) with that northwest
// corner, or nothing when the corner is off the grid. The test is made on the corner
// in single precision, so that an angle typed in degrees, minutes and seconds that
// lands on the grid is taken even though its decimal degrees are not exact in double
// precision (4 37 30 is 4.625000000000001); the corners are the grid points found.
std::optional<std::array<biolib::LatLon, 4>> gridCorners(int type, biolib::LatLon northWest);

}  // namespace qvbore
