#include "qvtools/point_in_polygon.h"

#include <cmath>

#include "qvcommon/numeric_helpers.h"

namespace qvtools {
namespace {

// The vector from the point to a vertex, taken in double precision and kept as singles.
struct Vector {
  float x;
  float y;
  float length;
};

Vector toVertex(const Polygon& p, int k, double x, double y) {
  auto i = static_cast<std::size_t>(k - 1);
  float dx = static_cast<float>(p.lons[i] - x);
  float dy = static_cast<float>(p.lats[i] - y);
  return {dx, dy, std::sqrt(dx * dx + dy * dy)};
}

bool isZero(const Vector& v) { return v.x == 0 && v.y == 0; }

}  // namespace

void Polygon::add(float lon, float lat) {
  lons.push_back(lon);
  lats.push_back(lat);
  minX = qvcommon::minSingle(minX, lon);
  maxX = qvcommon::maxSingle(maxX, lon);
  minY = qvcommon::minSingle(minY, lat);
  maxY = qvcommon::maxSingle(maxY, lat);
}

int pointInPolygon(const Polygon& p, double x, double y) {
  const int n = p.size();
  if (n == 0 || x < p.minX || x > p.maxX || y < p.minY || y > p.maxY) return kOutside;
  // The running angle from the direction of vertex n, as its cosine and sine; last is
  // the last sine that was not 0.
  float c = 1;
  float s = 0;
  float last = 0;
  int crossings = 0;
  Vector u = toVertex(p, n, x, y);
  if (isZero(u)) return kOnVertex;
  for (int k = 1; k <= n; ++k) {
    Vector w = toVertex(p, k, x, y);
    if (isZero(w)) return kOnVertex;
    float lengths = u.length * w.length;
    float sinA = (u.x * w.y - w.x * u.y) / lengths;
    float cosA = (u.x * w.x + u.y * w.y) / lengths;
    // Seen under 180 degrees: the point lies on the edge between the two vertices.
    if (!(cosA + 1 > 0)) return kOnEdge;
    if (k == n) break;
    float nextS = s * cosA + c * sinA;
    float nextC = c * cosA - s * sinA;
    // The running angle passes through 180 degrees.
    if (nextS * s <= 0 && nextS * last <= 0 && nextS * sinA < 0) ++crossings;
    s = nextS;
    c = nextC;
    u = w;
    if (s != 0) last = s;
  }
  return crossings % 2 == 1 ? kInside : kOutside;
}

}  // namespace qvtools
