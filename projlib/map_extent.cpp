/*
 * Finds the rectangle that a map sheet covers on its projection. The latitudes of the four corners
 * place two extra points on the central meridian, then the six points are projected in turn and
 * scaled. The corners give the first extent, and the extra points may then stretch it in y, so
 * they are tested after the corner loop is complete.
 */
#include "projlib/map_extent.h"

#include "qvcommon/numeric_helpers.h"

namespace projlib {
namespace {

// The starting values of the minimum and maximum searches.
constexpr double kFarAbove = 1e23;
constexpr double kFarBelow = -1e23;

}  // namespace

int projectMapExtent(Projector& projector, int& setupCode, int code, const ProjectionParameters& parameters,
                     double centreLongitude, double unitsPerKm, MapCorners& corners, MapExtentOfCorners& result) {
  using qvcommon::maxDouble;
  using qvcommon::minDouble;
  corners[kExtentLow].longitude = corners[kExtentHigh].longitude = centreLongitude;
  qvcommon::LatLon low{kFarAbove, kFarAbove}, high{kFarBelow, kFarBelow};
  for (int i = kNorthWest; i <= kNorthEast; ++i) {
    low.latitude = minDouble(low.latitude, corners[i].latitude);
    low.longitude = minDouble(low.longitude, corners[i].longitude);
    high.latitude = maxDouble(high.latitude, corners[i].latitude);
    high.longitude = maxDouble(high.longitude, corners[i].longitude);
  }
  corners[kExtentLow].latitude = low.latitude;
  corners[kExtentHigh].latitude = high.latitude;

  CornerPoints points{};
  double minX = kFarAbove, minY = kFarAbove, maxX = kFarBelow, maxY = kFarBelow;
  for (int i = kNorthWest; i <= kExtentHigh; ++i) {
    GeoPoint geo{corners[i].longitude, corners[i].latitude};
    MapPoint map{};
    int err = 0;
    projector.projectPoint(geo, map, setupCode, code, kForward, parameters, err);
    // The caller's result is still untouched here, but the two central-meridian entries of corners
    // have already been overwritten.
    if (err != 0) return err;
    points[i] = {map[0] * unitsPerKm, map[1] * unitsPerKm};
    // The central-meridian points stay out of the minimum and maximum, since they are judged
    // against the x range of the corners alone.
    if (i > kNorthEast) continue;
    minX = minDouble(minX, points[i][0]);
    maxX = maxDouble(maxX, points[i][0]);
    minY = minDouble(minY, points[i][1]);
    maxY = maxDouble(maxY, points[i][1]);
  }
  for (int i : {kExtentLow, kExtentHigh}) {
    // With corner x from -200 to 200 and minY -5, a central point at (0, -15) lowers minY to -15;
    // one at x = 300 lies off the sheet and changes nothing.
    if (points[i][0] >= minX && points[i][0] <= maxX) {
      minY = minDouble(minY, points[i][1]);
      maxY = maxDouble(maxY, points[i][1]);
    }
  }
  result.points = points;
  result.extent = {{{minX, minY}, {maxX, maxY}}};
  result.low = low;
  result.high = high;
  return 0;
}

}  // namespace projlib
