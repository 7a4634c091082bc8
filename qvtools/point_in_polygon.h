#pragma once
// Where a point lies against a polygon of longitudes and latitudes, by summing the
// angles under which its edges are seen from the point, in single precision.

#include <vector>

namespace qvtools {

inline constexpr int kOutside = -1;
inline constexpr int kOnEdge = 0;
inline constexpr int kInside = 1;
inline constexpr int kOnVertex = 2;

// Vertices in order, closed by the edge from the last back to the first, with the
// bounding box of the vertices as they were added.
struct Polygon {
  std::vector<float> lons;
  std::vector<float> lats;
  float minX = 1e23f;
  float maxX = -1e23f;
  float minY = 1e23f;
  float maxY = -1e23f;

  void add(float lon, float lat);
  int size() const { return static_cast<int>(lons.size()); }
};

// kOutside, kOnEdge, kInside or kOnVertex for the point (x longitude, y latitude).
// A point outside the bounding box is outside without further test.
int pointInPolygon(const Polygon& polygon, double x, double y);

}  // namespace qvtools
