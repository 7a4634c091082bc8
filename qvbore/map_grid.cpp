#include "qvbore/map_grid.h"

#include <cfloat>
#include <cmath>

namespace qvbore {
namespace {

constexpr MapType kTypes[kMapTypes] = {
    {" 7 1/2 MINUTE", 0.125f, 0.125f},       {" 15 MINUTE", 0.25f, 0.25f}, {" 30 MIN LAT x 1 DEG LONG", 0.5f, 1.0f},
    {" 1 DEG LAT x 2 DEG LONG", 1.0f, 2.0f}, {" OTHER", 0.0f, 0.0f},
};

// The angle in single precision when it is on the grid of the extent: its magnitude
// less the whole number of extents it holds is exactly 0. The number of extents is
// counted in seconds of arc, as the sheets are numbered.
std::optional<float> onGrid(double angle, float extent) {
  if (!(std::fabs(angle) <= FLT_MAX)) return std::nullopt;
  const float value = static_cast<float>(angle);
  const float magnitude = std::fabs(value);
  const float sheets = std::floor(magnitude * 3600.0f / (extent * 3600.0f));
  const float remainder = magnitude - sheets * extent;
  if (remainder != 0.0f) return std::nullopt;
  return value;
}

}  // namespace

const MapType& mapType(int type) { return kTypes[type - 1]; }

std::optional<std::array<biolib::LatLon, 4>> gridCorners(int type, biolib::LatLon northWest) {
  const MapType& t = mapType(type);
  auto latitude = onGrid(northWest.latitude, t.latitudeExtent);
  auto longitude = onGrid(northWest.longitude, t.longitudeExtent);
  if (!latitude || !longitude) return std::nullopt;
  biolib::LatLon nw{*latitude, *longitude};
  biolib::LatLon sw{nw.latitude - t.latitudeExtent, nw.longitude};
  biolib::LatLon se{sw.latitude, nw.longitude + t.longitudeExtent};
  biolib::LatLon ne{nw.latitude, se.longitude};
  return std::array<biolib::LatLon, 4>{nw, sw, se, ne};
}

}  // namespace qvbore
