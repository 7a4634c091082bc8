#pragma once
// A point of the ground in signed decimal degrees: north and east positive.

namespace qvcommon {

struct LatLon {
  double latitude = 0;
  double longitude = 0;
};

}  // namespace qvcommon
