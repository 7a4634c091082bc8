// Every projection against PROJ: a grid of points inside its useful area, projected
// forward by both, and back: our inverse of our map point against PROJ's inverse of
// the same map point, and against the point we started from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projlib/tests/projection_test_support.h"

namespace projtest {
namespace {

// Agreement at the level of rounding: a micrometre (the latitude iterations stop
// below 1e-10 rad, their next correction would be below 1e-12 rad).
constexpr double kRounding = 1e-9;
constexpr double kIterated = 1e-8;
// The meridian distance of these codes has three terms; the fourth, 0.0114 e^6 sin 6phi,
// is up to 2.2 cm on the WGS 84 ellipsoid, and PROJ's series goes further.
constexpr double kThreeTermMeridian = 3e-5;
// The equidistant conic's forward takes three terms, its inverse four: both against
// PROJ and on a round trip it differs by that term.
constexpr double kMixedMeridian = 4e-5;
// The transverse Mercator sphere takes the northing as an arc cosine whose argument is
// within rounding of 1 near the equator, where it resolves only sqrt(2 * 2^-52) rad.
constexpr double kArcCosineNearOne = 2e-4;
// The Van der Grinten northing sqrt(1 - u^2 - 2 A u) cancels near the central
// meridian, where A grows as 1 / dLambda (PROJ's formula alike, but in another order).
constexpr double kVanDerGrintenNorthing = 1e-6;

struct OracleCase {
  const char* name;
  int code;
  ProjectionParameters p;
  const char* proj;  // the PROJ definition without the figure
  double latMin, latMax, lonMin, lonMax;
  double forwardTolerance;  // km, against PROJ
  double inverseTolerance;  // km on the ground, against PROJ and the start point
};

constexpr OracleCase kCases[] = {
    {"transverse Mercator, ellipsoid",
     1,
     {kA, kB, -117, 0.9996},
     "+proj=tmerc +lon_0=-117 +k_0=0.9996",
     -80,
     80,
     -120,
     -114,
     kThreeTermMeridian,
     kThreeTermMeridian},
    {"transverse Mercator, sphere",
     6,
     {kR, kR, -117, 0.9996},
     "+proj=tmerc +lon_0=-117 +k_0=0.9996",
     -80,
     80,
     -150,
     -84,
     kArcCosineNearOne,
     kArcCosineNearOne},
    {"Albers, ellipsoid",
     2,
     {kA, kB, 29.5, 45.5, -96},
     "+proj=aea +lat_1=29.5 +lat_2=45.5 +lon_0=-96",
     15,
     70,
     -130,
     -60,
     kRounding,
     kIterated},
    {"Albers, sphere",
     2,
     {kR, kR, 29.5, 45.5, -96},
     "+proj=aea +lat_1=29.5 +lat_2=45.5 +lon_0=-96",
     15,
     70,
     -130,
     -60,
     kRounding,
     kRounding},
    {"Albers, southern cone",
     2,
     {kA, kB, -20, -40, 25},
     "+proj=aea +lat_1=-20 +lat_2=-40 +lon_0=25",
     -60,
     0,
     0,
     50,
     kRounding,
     kIterated},
    {"Lambert conformal, ellipsoid",
     3,
     {kA, kB, 33, 45, -96},
     "+proj=lcc +lat_1=33 +lat_2=45 +lon_0=-96",
     15,
     70,
     -130,
     -60,
     kRounding,
     kIterated},
    {"Lambert conformal, sphere",
     3,
     {kR, kR, 33, 45, -96},
     "+proj=lcc +lat_1=33 +lat_2=45 +lon_0=-96",
     15,
     70,
     -130,
     -60,
     kRounding,
     kRounding},
    {"Lambert conformal, one parallel",
     3,
     {kA, kB, 40, 40, 10},
     "+proj=lcc +lat_1=40 +lat_2=40 +lon_0=10",
     20,
     65,
     -20,
     40,
     kRounding,
     kIterated},
    {"Lambert conformal, southern cone",
     3,
     {kA, kB, -30, -50, 140},
     "+proj=lcc +lat_1=-30 +lat_2=-50 +lon_0=140",
     -70,
     -10,
     110,
     170,
     kRounding,
     kIterated},
    {"Mercator, ellipsoid", 4, {kA, kB, -96}, "+proj=merc +lon_0=-96", -80, 80, -180, 170, kRounding, kIterated},
    {"Mercator, sphere", 4, {kR, kR, -96}, "+proj=merc +lon_0=-96", -80, 80, -180, 170, kRounding, kRounding},
    {"polyconic, ellipsoid",
     5,
     {kA, kB, -96},
     "+proj=poly +lon_0=-96",
     -60,
     60,
     -126,
     -66,
     kThreeTermMeridian,
     kThreeTermMeridian},
    {"polyconic, sphere", 5, {kR, kR, -96}, "+proj=poly +lon_0=-96", -60, 60, -126, -66, kRounding, kRounding},
    {"equidistant conic, ellipsoid",
     8,
     {kA, kB, 29.5, 45.5, -96},
     "+proj=eqdc +lat_1=29.5 +lat_2=45.5 +lon_0=-96",
     15,
     70,
     -130,
     -60,
     kMixedMeridian,
     kMixedMeridian},
    {"equidistant conic, sphere",
     8,
     {kR, kR, 29.5, 45.5, -96},
     "+proj=eqdc +lat_1=29.5 +lat_2=45.5 +lon_0=-96",
     15,
     70,
     -130,
     -60,
     kRounding,
     kRounding},
    {"Van der Grinten",
     9,
     {kR, kR, -96},
     "+proj=vandg +lon_0=-96",
     -85,
     85,
     -270,
     75,
     kVanDerGrintenNorthing,
     kVanDerGrintenNorthing},
    {"stereographic",
     10,
     {kR, kR, 40, -100},
     "+proj=stere +lat_0=40 +lon_0=-100",
     -10,
     89,
     -160,
     -40,
     kRounding,
     kIterated},
    {"stereographic, north polar",
     10,
     {kR, kR, 90, -100},
     "+proj=stere +lat_0=90 +lon_0=-100",
     0,
     89,
     -280,
     79,
     kRounding,
     kIterated},
    {"orthographic",
     11,
     {kR, kR, 40, -100},
     "+proj=ortho +lat_0=40 +lon_0=-100",
     0,
     89,
     -150,
     -50,
     kRounding,
     kIterated},
    {"orthographic, south polar",
     11,
     {kR, kR, -90, 30},
     "+proj=ortho +lat_0=-90 +lon_0=30",
     -89,
     -5,
     -150,
     209,
     kRounding,
     kIterated},
    {"azimuthal equidistant",
     12,
     {kR, kR, 40, -100},
     "+proj=aeqd +lat_0=40 +lon_0=-100",
     -60,
     89,
     -260,
     60,
     kRounding,
     kIterated},
    {"azimuthal equidistant, north polar",
     12,
     {kR, kR, 90, 0},
     "+proj=aeqd +lat_0=90 +lon_0=0",
     -80,
     89,
     -180,
     179,
     kRounding,
     kIterated},
    {"Lambert azimuthal",
     13,
     {kR, kR, 40, -100},
     "+proj=laea +lat_0=40 +lon_0=-100",
     -60,
     89,
     -260,
     60,
     kRounding,
     kIterated},
    {"Lambert azimuthal, south polar",
     13,
     {kR, kR, -90, 0},
     "+proj=laea +lat_0=-90 +lon_0=0",
     -89,
     60,
     -180,
     179,
     kRounding,
     kIterated},
};

constexpr int kSteps = 40;

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

class OracleTest : public ::testing::TestWithParam<OracleCase> {};

TEST_P(OracleTest, AgreesWithProjBothWays) {
  const OracleCase& c = GetParam();
  Proj proj(c.proj + projFigure(c.p));
  ASSERT_TRUE(proj.valid()) << c.proj;
  Projection ours(c.code, c.p);
  int compared = 0;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      double lat = c.latMin + (c.latMax - c.latMin) * i / kSteps;
      double lon = c.lonMin + (c.lonMax - c.lonMin) * j / kSteps;
      SCOPED_TRACE(testing::Message() << "lat " << lat << " lon " << lon);
      auto expected = proj.forward(lon, lat);
      ASSERT_TRUE(expected.has_value());
      auto map = ours.forward(lon, lat);
      ASSERT_TRUE(map.has_value()) << "error " << ours.err;
      EXPECT_LE(mapDistance(*map, *expected), c.forwardTolerance);

      auto back = ours.inverse((*map)[0], (*map)[1]);
      ASSERT_TRUE(back.has_value()) << "error " << ours.err;
      auto projBack = proj.inverse((*map)[0], (*map)[1]);
      ASSERT_TRUE(projBack.has_value());
      EXPECT_LE(groundDistance(*back, *projBack, c.p[0]), c.inverseTolerance);
      EXPECT_LE(groundDistance(*back, GeoPoint{lon, lat}, c.p[0]), c.inverseTolerance);
      ++compared;
    }
  }
  EXPECT_EQ(ours.messages.take(), "");
}

INSTANTIATE_TEST_SUITE_P(AllCodes, OracleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testName(info.param.name); });

// Map points beyond the edge of the map. The inverse formulas take their longitude
// round by whole turns (beyond the Mercator's x = +-pi a, along the oblique Mercator's
// centre line, above a cone's apex or beside it outside the cone's sector) and their
// latitude to the pole (inside the circle of a cone's pole or beyond that of the
// other), and PROJ gives the same points. The apex of each cone lies at (0, rho0) with
// the rho0 given; the circles of its poles have the radii rhoN and rhoS about it. (The
// equidistant conic only on the sphere: on the ellipsoid its cone constant differs from
// PROJ's by the meridian series, and theta / n far from the central meridian by more.)
struct BeyondEdgeCase {
  const char* name;
  int code;
  ProjectionParameters p;
  const char* proj;
  double x, y;
  double tolerance;  // km on the ground
};

constexpr ProjectionParameters kMercatorEllipsoid{kA, kB, -96};
constexpr ProjectionParameters kMercatorSphere{kR, kR, -96};
constexpr ProjectionParameters kObliqueOnEquator{kR, kR, 1, 0, 0, 10, 0, 30, 40};
// rho0 12452.8
constexpr ProjectionParameters kLambert{kA, kB, 33, 45, -96};
// rho0 -12174.7, the apex below the origin
constexpr ProjectionParameters kLambertSouth{kA, kB, -30, -50, 140};
// rho0 22173.0, the sector +-54.1 degrees about the central meridian
constexpr ProjectionParameters kLambertNarrow{kA, kB, 15, 20, 0};
// rho0 12288.0, rhoN 4043.2, rhoS 16901.0
constexpr ProjectionParameters kAlbers{kA, kB, 29.5, 45.5, -96};
// rho0 12284.9, rhoN 4031.9, rhoS 16899.1
constexpr ProjectionParameters kAlbersSphere{kR, kR, 29.5, 45.5, -96};
// rho0 -14295.6, rhoS -6287.6 (the pole at the apex), rhoN -19214.4
constexpr ProjectionParameters kAlbersSouth{kA, kB, -20, -40, 25};
// rho0 22144.3, rhoN 14837.7, rhoS 27578.8, the sector +-54.1 degrees
constexpr ProjectionParameters kAlbersNarrow{kA, kB, 15, 20, 0};
// rho0 12418.6, rhoN 2411.1
constexpr ProjectionParameters kEquidistantSphere{kR, kR, 29.5, 45.5, -96};

constexpr const char* kMerc = "+proj=merc +lon_0=-96";
constexpr const char* kOmerc = "+proj=omerc +k_0=1 +lat_0=0 +lat_1=10 +lon_1=0 +lat_2=30 +lon_2=40";
constexpr const char* kLcc = "+proj=lcc +lat_1=33 +lat_2=45 +lon_0=-96";
constexpr const char* kLccSouth = "+proj=lcc +lat_1=-30 +lat_2=-50 +lon_0=140";
constexpr const char* kLccNarrow = "+proj=lcc +lat_1=15 +lat_2=20 +lon_0=0";
constexpr const char* kAea = "+proj=aea +lat_1=29.5 +lat_2=45.5 +lon_0=-96";
constexpr const char* kAeaSouth = "+proj=aea +lat_1=-20 +lat_2=-40 +lon_0=25";
constexpr const char* kAeaNarrow = "+proj=aea +lat_1=15 +lat_2=20 +lon_0=0";
constexpr const char* kEqdc = "+proj=eqdc +lat_1=29.5 +lat_2=45.5 +lon_0=-96";

constexpr BeyondEdgeCase kBeyondEdge[] = {
    {"Mercator just beyond the east edge", 4, kMercatorEllipsoid, kMerc, 20410, 0, kIterated},
    {"Mercator beyond the west edge", 4, kMercatorEllipsoid, kMerc, -25000, 8000, kIterated},
    {"Mercator three turns east", 4, kMercatorEllipsoid, kMerc, 123456, -3000, kIterated},
    {"Mercator sphere beyond the east edge", 4, kMercatorSphere, kMerc, 21000, 15000, kRounding},
    {"Mercator sphere a turn and a half west", 4, kMercatorSphere, kMerc, -60000, -2000, kRounding},
    {"oblique Mercator two turns along", 7, kObliqueOnEquator, kOmerc, 0, -80060.3, kIterated},
    {"oblique Mercator two and a half turns along, off the line", 7, kObliqueOnEquator, kOmerc, 3000, 100000, kIterated},
    {"Lambert above the apex", 3, kLambert, kLcc, 0, 15000, kIterated},
    {"Lambert above the apex, east", 3, kLambert, kLcc, 3000, 14000, kIterated},
    {"Lambert above the apex, far west", 3, kLambert, kLcc, -8000, 13000, kIterated},
    {"Lambert southern cone beyond its apex", 3, kLambertSouth, kLccSouth, 0, -16000, kIterated},
    {"Lambert southern cone beyond its apex, east", 3, kLambertSouth, kLccSouth, 5000, -13000, kIterated},
    {"Lambert narrow cone beside its sector, east", 3, kLambertNarrow, kLccNarrow, 9400, 18750, kIterated},
    {"Lambert narrow cone beside its sector, west", 3, kLambertNarrow, kLccNarrow, -9850, 20400, kIterated},
    {"Albers above the apex", 2, kAlbers, kAea, 0, 20000, kIterated},
    {"Albers above the apex, east", 2, kAlbers, kAea, 6000, 15000, kIterated},
    {"Albers southern cone beyond its apex", 2, kAlbersSouth, kAeaSouth, 0, -22000, kIterated},
    {"Albers southern cone beyond its apex, east", 2, kAlbersSouth, kAeaSouth, 7000, -18000, kIterated},
    {"Albers narrow cone beside its sector", 2, kAlbersNarrow, kAeaNarrow, -16000, 15000, kIterated},
    {"Albers sphere inside the north pole's circle", 2, kAlbersSphere, kAea, 1000, 12000, kRounding},
    {"Albers sphere beyond the south pole's circle", 2, kAlbersSphere, kAea, 4000, -6000, kRounding},
    {"equidistant conic sphere above the apex", 8, kEquidistantSphere, kEqdc, 3000, 17000, kRounding},
    {"equidistant conic sphere above the apex, west", 8, kEquidistantSphere, kEqdc, -5000, 15000, kRounding},
};

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const BeyondEdgeCase& c, std::ostream* os) { *os << c.name; }

class BeyondEdgeTest : public ::testing::TestWithParam<BeyondEdgeCase> {};

TEST_P(BeyondEdgeTest, GivesPointsAsProjDoes) {
  const BeyondEdgeCase& c = GetParam();
  Proj proj(c.proj + projFigure(c.p));
  ASSERT_TRUE(proj.valid()) << c.proj;
  Projection ours(c.code, c.p);
  auto expected = proj.inverse(c.x, c.y);
  ASSERT_TRUE(expected.has_value());
  auto back = ours.inverse(c.x, c.y);
  ASSERT_TRUE(back.has_value()) << "error " << ours.err;
  EXPECT_LE(groundDistance(*back, *expected, c.p[0]), c.tolerance)
      << (*back)[0] << " " << (*back)[1] << " against " << (*expected)[0] << " " << (*expected)[1];
  EXPECT_EQ(ours.messages.take(), "");
}

INSTANTIATE_TEST_SUITE_P(MapPoints, BeyondEdgeTest, ::testing::ValuesIn(kBeyondEdge),
                         [](const auto& info) { return testName(info.param.name); });

// The polyconic close to the equator, down to 1e-11 degrees from it: the inverse of
// every forward result is the point, and PROJ's inverse of it. Latitudes within 1e-7
// rad (5.73e-6 degrees), which the forward puts on the equator, come back on it; those
// just beyond, which an ellipsoid's meridian distance brings nearer than 1e-7 to it,
// do not.
constexpr double kNearEquator[] = {1e-2, 1e-4, 1e-5, 5.75e-6, 5.73e-6, 5.7e-6, 1e-6, 1e-9, 1e-11};
constexpr double kNearEquatorLongitudes[] = {-170, -116, -95.5, -96, -50, -21};

struct PolyconicFigure {
  const char* name;
  ProjectionParameters p;
  double projTolerance;  // km on the ground
};

constexpr PolyconicFigure kPolyconicFigures[] = {
    {"ellipsoid", {kA, kB, -96}, kThreeTermMeridian},
    {"sphere", {kR, kR, -96}, kRounding},
};

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const PolyconicFigure& c, std::ostream* os) { *os << c.name; }

class PolyconicNearEquatorTest : public ::testing::TestWithParam<PolyconicFigure> {};

TEST_P(PolyconicNearEquatorTest, InverseOfEveryForwardResultIsThePoint) {
  const PolyconicFigure& f = GetParam();
  Proj proj("+proj=poly +lon_0=-96" + projFigure(f.p));
  ASSERT_TRUE(proj.valid());
  Projection ours(5, f.p);
  for (double distance : kNearEquator) {
    for (double lat : {distance, -distance}) {
      for (double lon : kNearEquatorLongitudes) {
        SCOPED_TRACE(testing::Message() << "lat " << lat << " lon " << lon);
        auto map = ours.forward(lon, lat);
        ASSERT_TRUE(map.has_value());
        auto back = ours.inverse((*map)[0], (*map)[1]);
        ASSERT_TRUE(back.has_value()) << "error " << ours.err;
        double expectedLat = std::fabs(lat * projlib::kDegToRad) <= projlib::kEquatorTolerance ? 0 : lat;
        EXPECT_LE(groundDistance(*back, GeoPoint{lon, expectedLat}, f.p[0]), kRounding);
        auto projBack = proj.inverse((*map)[0], (*map)[1]);
        ASSERT_TRUE(projBack.has_value());
        EXPECT_LE(groundDistance(*back, *projBack, f.p[0]), f.projTolerance);
      }
    }
  }
  EXPECT_EQ(ours.messages.take(), "");
}

INSTANTIATE_TEST_SUITE_P(Figures, PolyconicNearEquatorTest, ::testing::ValuesIn(kPolyconicFigures),
                         [](const auto& info) { return std::string(info.param.name); });

// The Van der Grinten inverse at its edges: near the rim (the meridian 180 degrees from
// the central one, on the map circle itself), near the central meridian and near the
// pole. PROJ's inverse is off there as well, so the check is against our forward: the
// point found must map back onto the map point within a millimetre. At the rim, where
// the forward is exact to rounding, the point found must also be the point projected,
// within 1e-9 degrees. (Near the equator the forward itself cancels, PROJ's alike, and
// is no measure.)
constexpr double kMapBack = 1e-6;
constexpr double kNineDigits = 1e-9 * projlib::kDegToRad * kR;

struct VanDerGrintenEdge {
  const char* name;
  std::vector<double> latitudes;
  std::vector<double> dLambdas;  // from the central meridian
  bool startPoint;               // also against the point projected
};

const VanDerGrintenEdge kVanDerGrintenEdges[] = {
    {"rim",
     {30, 40, 50, 60, 70, 80, -30, -45, -65, -80},
     {170, 179, 179.9, 179.999, 179.99999, 179.9999999, 179.999999999, 180, -179.99999, -179.9999999, -180},
     true},
    {"central meridian and pole",
     {45, 60, 75, 85, 86.9, 89, 89.9, 89.99999, -86.9, -89.9},
     {1e-3, 1e-5, 7.9e-7, 1e-8, -1e-6, 30, 120, -179},
     false},
};

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const VanDerGrintenEdge& c, std::ostream* os) { *os << c.name; }

class VanDerGrintenEdgeTest : public ::testing::TestWithParam<VanDerGrintenEdge> {};

TEST_P(VanDerGrintenEdgeTest, InverseMapsBackOntoTheMapPoint) {
  const VanDerGrintenEdge& c = GetParam();
  constexpr double kCentre = -96;
  Projection ours(9, {kR, kR, kCentre});
  for (double lat : c.latitudes) {
    for (double dLambda : c.dLambdas) {
      double lon = kCentre + dLambda;
      SCOPED_TRACE(testing::Message() << "lat " << lat << " dLambda " << dLambda);
      auto map = ours.forward(lon, lat);
      ASSERT_TRUE(map.has_value());
      auto back = ours.inverse((*map)[0], (*map)[1]);
      ASSERT_TRUE(back.has_value()) << "error " << ours.err;
      auto again = ours.forward((*back)[0], (*back)[1]);
      ASSERT_TRUE(again.has_value());
      EXPECT_LE(mapDistance(*again, *map), kMapBack);
      if (c.startPoint) {
        EXPECT_LE(groundDistance(*back, GeoPoint{lon, lat}, kR), kNineDigits);
      }
    }
  }
  EXPECT_EQ(ours.messages.take(), "");
}

INSTANTIATE_TEST_SUITE_P(Edges, VanDerGrintenEdgeTest, ::testing::ValuesIn(kVanDerGrintenEdges),
                         [](const auto& info) { return testName(info.param.name); });

// PROJ's two-point oblique Mercator always measures u from the centre of the map,
// while ours measures it from the natural origin where the centre line crosses the
// equator of the aposphere. The two agree up to one shift along the centre line, and
// PROJ's unrotated (u, v) has from the natural origin the distance that our (x, y)
// has from ours: that pins the shift.
struct ObliqueCase {
  const char* name;
  ProjectionParameters p;
  double latMin, latMax, lonMin, lonMax;
};

constexpr ObliqueCase kObliqueCases[] = {
    {"ellipsoid", {kA, kB, 0.9996, 40, 0, 47, -122, 35, -110}, 30, 50, -125, -105},
    {"sphere", {kR, kR, 1, 45, 0, 50, 10, 40, 30}, 30, 60, 0, 40},
    {"southern", {kA, kB, 0.9999, -35, 0, -30, 140, -40, 150}, -45, -25, 130, 160},
};

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const ObliqueCase& c, std::ostream* os) { *os << c.name; }

class ObliqueOracleTest : public ::testing::TestWithParam<ObliqueCase> {};

TEST_P(ObliqueOracleTest, AgreesWithProjUpToItsFalseOrigin) {
  const ObliqueCase& c = GetParam();
  const ProjectionParameters& p = c.p;
  char def[200];
  std::snprintf(def, sizeof def,
                "+proj=omerc +k_0=%.17g +lat_0=%.17g +lat_1=%.17g +lon_1=%.17g +lat_2=%.17g +lon_2=%.17g", p[2], p[3],
                p[5], p[6], p[7], p[8]);
  Proj proj(def + projFigure(p));
  Proj unrotated(std::string(def) + " +no_rot" + projFigure(p));
  ASSERT_TRUE(proj.valid() && unrotated.valid());
  Projection ours(7, p);
  std::optional<MapPoint> shift;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      double lat = c.latMin + (c.latMax - c.latMin) * i / kSteps;
      double lon = c.lonMin + (c.lonMax - c.lonMin) * j / kSteps;
      SCOPED_TRACE(testing::Message() << "lat " << lat << " lon " << lon);
      auto map = ours.forward(lon, lat);
      auto theirs = proj.forward(lon, lat);
      auto uv = unrotated.forward(lon, lat);
      ASSERT_TRUE(map && theirs && uv);
      MapPoint d{(*map)[0] - (*theirs)[0], (*map)[1] - (*theirs)[1]};
      if (!shift) shift = d;
      EXPECT_LE(mapDistance(d, *shift), kRounding);
      EXPECT_NEAR(std::hypot((*map)[0], (*map)[1]), std::hypot((*uv)[0], (*uv)[1]), kRounding);

      auto back = ours.inverse((*map)[0], (*map)[1]);
      ASSERT_TRUE(back.has_value()) << "error " << ours.err;
      auto projBack = proj.inverse((*map)[0] - (*shift)[0], (*map)[1] - (*shift)[1]);
      ASSERT_TRUE(projBack.has_value());
      EXPECT_LE(groundDistance(*back, *projBack, p[0]), kIterated);
      EXPECT_LE(groundDistance(*back, GeoPoint{lon, lat}, p[0]), kIterated);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TwoPoints, ObliqueOracleTest, ::testing::ValuesIn(kObliqueCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace projtest
