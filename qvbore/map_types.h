#pragma once
// The map types of a sheet: four quadrangle sizes, whose northwest corner lies on a
// grid of their size and gives the other corners, and "other", whose four corners are
// all entered.

#include <array>

#include "qvbore/shared_state.h"

namespace qvbore {

struct MapType {
  const char* text;  // as the menu of types shows it
  float height;      // degrees of latitude
  float width;       // degrees of longitude
};

inline constexpr std::array<MapType, 5> kMapTypes{{
    {" 7 1/2 MINUTE", 0.125f, 0.125f},
    {" 15 MINUTE", 0.25f, 0.25f},
    {" 30 MIN LAT x 1 DEG LONG", 0.5f, 1},
    {" 1 DEG LAT x 2 DEG LONG", 1, 2},
    {" OTHER", 0, 0},
}};
inline constexpr int kOtherMapType = 5;

// An angle in decimal degrees is a whole multiple of a size. The test is made in
// whole seconds of arc, so that a corner typed on the grid in degrees, minutes and
// seconds is on it whatever the rounding of its decimal degrees.
bool onMapGrid(double degrees, float size);

// NW, SW, SE, NE of a sheet of a quadrangle type from its northwest corner.
std::array<LatLon, 4> cornersFromNorthWest(LatLon northWest, const MapType& type);

// The types menu until a type 1 to 5 is chosen, then the corners of the sheet: the
// northwest corner (asked again until it lies on the type's grid) for types 1 to 4,
// all four corners for type 5.
std::array<LatLon, 4> askSheetCorners(SharedState& state);

}  // namespace qvbore
