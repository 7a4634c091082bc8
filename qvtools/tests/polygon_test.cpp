// The point test of the polygon trim and the positions typed or read in degrees,
// minutes and seconds.
#include <gtest/gtest.h>

#include <vector>

#include "qvtools/dms.h"
#include "qvtools/point_in_polygon.h"

namespace qvtools {
namespace {

// Checks the point test against small polygons whose answers can be seen from a sketch, then the
// conversion of degrees, minutes and seconds to signed decimal degrees. Vertices are kept here as
// longitude and latitude, which become x and y, and polygonOf() turns a list of them into the
// Polygon under test. The cases are tables, so a new shape or point needs just another row.
struct Vertex {
  float lon;
  float lat;
};

// Vertices go in by add() alone; the bounding box test below relies on that to fill the limits.
Polygon polygonOf(const std::vector<Vertex>& vertices) {
  Polygon p;
  for (const Vertex& v : vertices) p.add(v.lon, v.lat);
  return p;
}

// The list is open: the edge from (0, 1) back to (0, 0) is implied, and the point (0, 0.5) tests
// it. The next two variants reverse the direction and repeat the first vertex, which makes the
// closing edge a point.
const std::vector<Vertex> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<Vertex> kSquareClockwise = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const std::vector<Vertex> kSquareClosedTwice = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
// A U: the notch between x 1 and 2 reaches down to y 1.
const std::vector<Vertex> kNotch = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// Two triangles meeting at (1, 1).
const std::vector<Vertex> kBowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};

// The polygon is a pointer to one of the lists above, which must therefore outlive the table.
struct PointCase {
  const char* name;
  const std::vector<Vertex>* polygon;
  double x;
  double y;
  int result;
};

// From (1.5, 2) in the notch a ray to the right meets the edges at x 2 and x 3, an even number, so
// the point is outside although the box holds it. In the bow-tie (1, 1) is no vertex: two edges
// cross there, so the answer is the edge code. Coordinates such as 0.25 and 0.5 are exact in
// binary, which makes the edge cases free of rounding.
const PointCase kPoints[] = {
    {"inside", &kSquare, 0.5, 0.5, kInside},
    {"outside the box", &kSquare, 1.5, 0.5, kOutside},
    {"on the first edge", &kSquare, 0.5, 0, kOnEdge},
    {"on the closing edge", &kSquare, 0, 0.5, kOnEdge},
    {"on the edge into the last vertex", &kSquare, 0.5, 1, kOnEdge},
    {"on a vertex", &kSquare, 1, 1, kOnVertex},
    {"on the last vertex", &kSquare, 0, 1, kOnVertex},
    {"clockwise inside", &kSquareClockwise, 0.25, 0.75, kInside},
    {"clockwise on an edge", &kSquareClockwise, 1, 0.25, kOnEdge},
    {"clockwise outside the box", &kSquareClockwise, -0.1, 0.5, kOutside},
    {"first vertex repeated at the end", &kSquareClosedTwice, 0.5, 0.5, kInside},
    {"in the notch, inside the box", &kNotch, 1.5, 2, kOutside},
    {"in the left arm", &kNotch, 0.5, 2.5, kInside},
    {"in the right arm", &kNotch, 2.5, 2.5, kInside},
    {"below the notch", &kNotch, 1.5, 0.5, kInside},
    {"on the bottom of the notch", &kNotch, 1.5, 1, kOnEdge},
    {"bow-tie, left lobe", &kBowTie, 0.5, 1, kInside},
    {"bow-tie, right lobe", &kBowTie, 1.5, 1, kInside},
    {"bow-tie, between the lobes", &kBowTie, 1, 0.5, kOutside},
    {"bow-tie, where the edges cross", &kBowTie, 1, 1, kOnEdge},
};

TEST(PointInPolygon, Table) {
  for (const PointCase& c : kPoints) {
    EXPECT_EQ(pointInPolygon(polygonOf(*c.polygon), c.x, c.y), c.result) << c.name;
  }
}

TEST(PointInPolygon, BoundingBoxFromTheVertices) {
  Polygon p = polygonOf(kNotch);
  EXPECT_EQ(p.minX, 0);
  EXPECT_EQ(p.maxX, 3);
  EXPECT_EQ(p.minY, 0);
  EXPECT_EQ(p.maxY, 3);
  // A polygon without vertices contains nothing, and asking it must still give an answer.
  EXPECT_EQ(pointInPolygon(Polygon{}, 0, 0), kOutside);
}

// The same three numbers serve for both latitude and longitude, so a row differs between the two
// just in the letter and the expected sign.
struct DmsCase {
  double degrees, minutes, seconds;
  const char* latLetter;
  const char* lonLetter;
  double latitude, longitude;
};

TEST(Dms, SignsComeFromTheLettersInEitherCase) {
  // Signs typed with the numbers are dropped: -40, -30 with N gives 40.5. Minutes above 59 are
  // carried on: 10 degrees, 90 minutes and 36 seconds are 10 + 1.5 + 0.01 = 11.51.
  const DmsCase cases[] = {
      {40, 30, 0, "N", "E", 40.5, 40.5},
      {40, 30, 0, "n", "e", 40.5, 40.5},
      {-40, -30, 0, "N", "W", 40.5, -40.5},
      {40, 30, 0, "S", "w", -40.5, -40.5},
      // Any letter but N (latitude) or E (longitude) is negative.
      {40, 30, 0, "X", "N", -40.5, -40.5},
      {10, 90, 36, "N", "E", 11.51, 11.51},
  };
  for (const DmsCase& c : cases) {
    biolib::LatLon p =
        latLonFromDms(c.degrees, c.minutes, c.seconds, c.latLetter, c.degrees, c.minutes, c.seconds, c.lonLetter);
    EXPECT_DOUBLE_EQ(p.latitude, c.latitude) << c.latLetter;
    EXPECT_DOUBLE_EQ(p.longitude, c.longitude) << c.lonLetter;
  }
  // Here the sign is passed as a factor instead of a letter, giving -104.785. The comparison is
  // exact, so the expected value is built from the same divisions.
  EXPECT_EQ(dmsToDecimal(-1, 104, 47, 6), -(104 + 47.0 / 60 + 6.0 / 3600));
}

}  // namespace
}  // namespace qvtools
