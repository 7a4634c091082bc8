#pragma once
// The extent of a map on its projection, from the latitudes and longitudes of its
// corners.

#include <array>

#include "projlib/projection.h"
#include "qvcommon/lat_lon.h"

namespace projlib {

// The points of a map whose extent is sought: its corners, then the central meridian
// at the lowest and at the highest corner latitude, where a conic map's curved southern
// and northern edges lie farthest out.
enum MapCorner { kNorthWest = 0, kSouthWest = 1, kSouthEast = 2, kNorthEast = 3, kExtentLow = 4, kExtentHigh = 5 };
using MapCorners = std::array<qvcommon::LatLon, 6>;
// x [0] and y [1] of each of those points.
using CornerPoints = std::array<std::array<double, 2>, 6>;
// Minimum (row 0) and maximum (row 1) of x [0] and y [1].
using MapExtent = std::array<std::array<double, 2>, 2>;

struct MapExtentOfCorners {
  CornerPoints points{};
  MapExtent extent{};
  // The smallest and the largest latitude and longitude of the four corners.
  qvcommon::LatLon low;
  qvcommon::LatLon high;
};

// Sets the two central-meridian points of corners, projects all six (forward, with the
// projection set up as setupCode tells), in kilometres times unitsPerKm, and finds the
// extent: that of the four corners, widened in y by each central-meridian point whose
// x lies within theirs. Returns 0, or the error of the first point that could not be
// projected (its message printed); result then holds nothing.
int projectMapExtent(Projector& projector, int& setupCode, int code, const ProjectionParameters& parameters,
                     double centreLongitude, double unitsPerKm, MapCorners& corners, MapExtentOfCorners& result);

}  // namespace projlib
