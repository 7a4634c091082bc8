// The special points of the projections: poles, the equator, the central meridian,
// antipodes, the edge of the map, and the places where rounding would have spoilt a
// formula.

#include <gtest/gtest.h>

#include <cmath>

#include "projlib/tests/projection_test_support.h"

namespace projtest {
namespace {

using projlib::kDegToRad;
using projlib::kPi;

constexpr double kPiR = kPi * kR;

TEST(TransverseMercator, SphereTakesTheArcCosineOverItsWholeRange) {
  // 120 degrees from the central meridian at 30 N the northing lies beyond the pole.
  Projection tm(6, {kR, kR, 0, 1});
  auto m = tm.forward(120, 30);
  ASSERT_TRUE(m);
  double expected = kR * std::atan2(std::tan(30 * kDegToRad), std::cos(120 * kDegToRad));
  EXPECT_NEAR((*m)[1], expected, 1e-9);
  EXPECT_GT((*m)[1], kR * kPi / 2);
}

TEST(TransverseMercator, ArcCosineJustPastOneOnTheEquator) {
  // cos(dLambda) / sqrt(1 - sin^2 dLambda) rounds above 1 for many small dLambda; the
  // northing there is 0, not a NaN (and elsewhere within the arc cosine's resolution
  // near 1 of it).
  Projection tm(6, {kR, kR, 0, 1});
  int pastOne = 0;
  for (int i = 1; i < 2000; ++i) {
    double dLambda = i * 1e-3;
    double b = std::sin(dLambda * kDegToRad);
    bool past = std::cos(dLambda * kDegToRad) / std::sqrt(1 - b * b) > 1;
    pastOne += past;
    auto m = tm.forward(dLambda, 0);
    ASSERT_TRUE(m);
    if (past) {
      EXPECT_EQ((*m)[1], 0) << dLambda;
    }
    EXPECT_LE(std::fabs((*m)[1]), 2e-4) << dLambda;
  }
  EXPECT_GT(pastOne, 0);
}

TEST(TransverseMercator, EllipsoidInverseBeyondThePoleGivesThePole) {
  Projection tm(1, {kA, kB, -117, 0.9996});
  auto g = tm.inverse(50, 10100);
  ASSERT_TRUE(g);
  EXPECT_EQ((*g)[1], 90);
  EXPECT_NEAR((*g)[0], -117, 1e-12);
  g = tm.inverse(50, -10100);
  ASSERT_TRUE(g);
  EXPECT_EQ((*g)[1], -90);
}

TEST(TransverseMercator, EditorTakesTheSphereFormulasForANearSphere) {
  // e = 1e-6: below the editor's limit of 1e-5, above the main program's 1e-7. Thirty
  // degrees off the central meridian the ellipsoid series has drifted by metres.
  double b = kR * std::sqrt(1 - 1e-12);
  ProjectionParameters p{kR, b, 0, 1};
  Projection editor(1, p, projlib::kQvamendProjections);
  Projection main(1, p, projlib::kQvboreProjections);
  Projection sphere(1, {kR, kR, 0, 1});
  auto e = editor.forward(30, 40);
  auto m = main.forward(30, 40);
  auto s = sphere.forward(30, 40);
  ASSERT_TRUE(e && m && s);
  EXPECT_LE(mapDistance(*e, *s), 1e-9);
  EXPECT_GT(mapDistance(*m, *s), 1e-3);
}

TEST(LambertConformal, PolesOfACone) {
  Projection lcc(3, {kA, kB, 33, 45, -96});
  auto apex = lcc.forward(-50, 90);
  ASSERT_TRUE(apex);
  EXPECT_EQ((*apex)[0], 0);
  // The apex lies at y = rho0, on the central meridian above the origin.
  auto below = lcc.forward(-96, 80);
  ASSERT_TRUE(below);
  EXPECT_EQ((*below)[0], 0);
  EXPECT_GT((*apex)[1], (*below)[1]);
  EXPECT_FALSE(lcc.forward(-50, -90));
  EXPECT_EQ(lcc.err, 402);
  // The inverse of the apex is the north pole.
  auto g = lcc.inverse((*apex)[0], (*apex)[1]);
  ASSERT_TRUE(g);
  EXPECT_NEAR((*g)[1], 90, 1e-12);
}

TEST(Albers, CirclesOfThePolesGiveThePoles) {
  // Parallels of 29.5 and 45.5 N: the north pole projects to a circle of radius 4043 km
  // about the apex at (0, 12288), the south pole to one of 16901 km. A map point inside
  // the first, or beyond the second, comes back as that pole, on the meridian through
  // it (which PROJ's ellipsoid refuses and its sphere gives alike).
  Projection aea(2, {kA, kB, 29.5, 45.5, -96});
  struct Case {
    double x, y, lat;
  };
  const Case cases[] = {{0, 10000, 90}, {1000, 11000, 90}, {-3000, 11000, 90}, {0, -6000, -90}, {5000, -7000, -90}};
  for (const Case& c : cases) {
    auto g = aea.inverse(c.x, c.y);
    ASSERT_TRUE(g) << c.x << " " << c.y << " error " << aea.err;
    EXPECT_EQ((*g)[1], c.lat) << c.x << " " << c.y;
    // The point and two points of the meridian found lie on one ray from the apex.
    auto pole = aea.forward((*g)[0], c.lat);
    auto mid = aea.forward((*g)[0], 40);
    ASSERT_TRUE(pole && mid);
    double ux = (*pole)[0] - (*mid)[0], uy = (*pole)[1] - (*mid)[1];
    double vx = c.x - (*mid)[0], vy = c.y - (*mid)[1];
    EXPECT_NEAR((ux * vy - uy * vx) / std::hypot(ux, uy), 0, 1e-8) << c.x << " " << c.y;
  }
}

TEST(Mercator, SphereInverseTakesTheLatitudeOfY) {
  Projection merc(4, {kR, kR, 0});
  for (double y : {-12000.0, -500.0, 3000.0, 20000.0}) {
    auto g = merc.inverse(100, y);
    ASSERT_TRUE(g);
    EXPECT_NEAR((*g)[1], (kPi / 2 - 2 * std::atan(std::exp(-y / kR))) / kDegToRad, 1e-12);
  }
}

TEST(Mercator, InverseThenForwardGivesTheMapPointBack) {
  Projection merc(4, {kA, kB, -96});
  auto g = merc.inverse(-1234.5, 6789.25);
  ASSERT_TRUE(g);
  auto m = merc.forward((*g)[0], (*g)[1]);
  ASSERT_TRUE(m);
  EXPECT_LE(mapDistance(*m, {-1234.5, 6789.25}), 1e-8);
}

TEST(Polyconic, EquatorMapsToYZeroAndBackWithoutAdjustingTheLongitude) {
  Projection poly(5, {kA, kB, 170});
  auto m = poly.forward(-175, 0);  // 15 degrees east of 170 E
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[1], 0);
  auto g = poly.inverse((*m)[0], 0);
  ASSERT_TRUE(g);
  EXPECT_EQ((*g)[1], 0);
  EXPECT_NEAR((*g)[0], 185, 1e-9);
}

TEST(Polyconic, AngleBeyondARightAngleKeepsItsSide) {
  // Near the pole and a quarter turn from the central meridian, E = dLambda sin phi
  // passes 90 degrees: its arc sine alone would put the point on the near side.
  Projection poly(5, {kA, kB, 0});
  for (auto [lon, lat] : {std::pair{90.5, 86.0}, {-90.25, 85.75}, {90.5, -85.5}}) {
    ASSERT_GT(std::fabs(lon * std::sin(lat * kDegToRad)), 90);
    auto m = poly.forward(lon, lat);
    ASSERT_TRUE(m);
    auto g = poly.inverse((*m)[0], (*m)[1]);
    ASSERT_TRUE(g) << lon << " " << lat << " error " << poly.err;
    EXPECT_NEAR((*g)[0], lon, 1e-9);
    EXPECT_NEAR((*g)[1], lat, 1e-9);
  }
}

TEST(Conics, InverseBeyondTheApexKeepsTheQuadrant) {
  // 170 degrees from the central meridian the polar angle n * dLambda passes 90
  // degrees: the point lies above the apex (rho0 - y < 0).
  struct Cone {
    int code;
    ProjectionParameters p;
  };
  const Cone cones[] = {
      {2, {kA, kB, 50, 70, 0}}, {3, {kA, kB, 50, 70, 0}}, {8, {kR, kR, 50, 70, 0}}, {3, {kA, kB, -50, -70, 0}}};
  for (const Cone& c : cones) {
    Projection pr(c.code, c.p);
    for (double lon : {170.0, -170.0}) {
      double lat = c.p[2] > 0 ? 60 : -60;
      auto m = pr.forward(lon, lat);
      ASSERT_TRUE(m);
      auto g = pr.inverse((*m)[0], (*m)[1]);
      ASSERT_TRUE(g) << c.code << " " << pr.err;
      EXPECT_NEAR((*g)[0], lon, 1e-9) << c.code;
      EXPECT_NEAR((*g)[1], lat, 1e-9) << c.code;
    }
  }
}

TEST(ObliqueMercator, PoleOfTheCentreLineProjectsIntoInfinity) {
  // On a sphere with its origin on the equator the centre line is the great circle
  // through the two points; its pole is their cross product.
  double p1[] = {10 * kDegToRad, 0 * kDegToRad}, p2[] = {30 * kDegToRad, 40 * kDegToRad};  // lat, lon
  auto unit = [](const double* p) {
    return std::array<double, 3>{std::cos(p[0]) * std::cos(p[1]), std::cos(p[0]) * std::sin(p[1]), std::sin(p[0])};
  };
  auto a = unit(p1), b = unit(p2);
  std::array<double, 3> n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  double lat = std::atan2(n[2], std::hypot(n[0], n[1])) / kDegToRad;
  double lon = std::atan2(n[1], n[0]) / kDegToRad;
  Projection om(7, {kR, kR, 1, 0, 0, 10, 0, 30, 40});
  EXPECT_FALSE(om.forward(lon, lat));
  EXPECT_EQ(om.err, 2001);
  EXPECT_FALSE(om.forward(lon + 180, -lat));
  EXPECT_EQ(om.err, 2001);
  EXPECT_TRUE(om.forward(lon + 1, lat));
}

TEST(VanDerGrinten, EquatorAndCentralMeridian) {
  Projection vg(9, {kR, kR, -96});
  auto onEquator = vg.forward(-46, 0);
  ASSERT_TRUE(onEquator);
  EXPECT_NEAR((*onEquator)[0], kR * 50 * kDegToRad, 1e-9);
  EXPECT_EQ((*onEquator)[1], 0);
  auto onMeridian = vg.forward(-96, -45);
  ASSERT_TRUE(onMeridian);
  EXPECT_EQ((*onMeridian)[0], 0);
  EXPECT_NEAR((*onMeridian)[1], -kPiR * std::tan(std::asin(0.5) / 2), 1e-9);
  auto g = vg.inverse((*onEquator)[0], 0);
  ASSERT_TRUE(g);
  EXPECT_NEAR((*g)[0], -46, 1e-12);
  g = vg.inverse(0, (*onMeridian)[1]);
  ASSERT_TRUE(g);
  EXPECT_NEAR((*g)[0], -96, 1e-12);
  EXPECT_NEAR((*g)[1], -45, 1e-9);
}

TEST(VanDerGrinten, NorthingJustOffTheEquatorHasNoNegativeRoot) {
  // 1 - u^2 - 2 A u rounds just below 0 a hair off the equator far from the meridian.
  Projection vg(9, {1, 1, 0});
  for (int i = 1; i <= 2000; ++i) {
    for (double lon : {180.0, -180.0, 120.0, 90.0}) {
      double lat = (i % 2 ? 1 : -1) * 1e-9 * i;
      auto m = vg.forward(lon, lat);
      ASSERT_TRUE(m) << lat << " " << lon;
      EXPECT_LE(std::fabs((*m)[1]), 1e-5);
    }
  }
}

TEST(VanDerGrinten, LatitudeIterationsSettleOrReport) {
  Projection vg(9, {1, 1, 0});
  auto m = vg.forward(-1.5, 60);
  ASSERT_TRUE(m);
  double x2 = std::pow((*m)[0] / kPi, 2), c = std::fabs((*m)[1] / kPi);
  ASSERT_LE(c, projlib::VanDerGrinten::kLowLatitudeLimit);
  double lat = 59 * kDegToRad;
  EXPECT_EQ(projlib::VanDerGrinten::lowLatitude(x2, c, lat), nullptr);
  EXPECT_NEAR(lat, 60 * kDegToRad, 1e-9);
  // At 76.5 N its corrections shrink by only a quarter each: from the plain start
  // 2 arctan c it has not settled after 35 of them.
  m = vg.forward(-1.5, 76.5);
  ASSERT_TRUE(m);
  x2 = std::pow((*m)[0] / kPi, 2);
  c = std::fabs((*m)[1] / kPi);
  lat = 2 * std::atan(c);
  EXPECT_EQ(projlib::VanDerGrinten::lowLatitude(x2, c, lat), &projlib::fault::kVanDerGrintenLow);

  m = vg.forward(-150, 80);
  ASSERT_TRUE(m);
  c = std::fabs((*m)[1] / kPi);
  ASSERT_GT(c, projlib::VanDerGrinten::kLowLatitudeLimit);
  lat = 79 * kDegToRad;
  EXPECT_EQ(projlib::VanDerGrinten::highLatitude(kPi, std::fabs((*m)[1]), -150 * kDegToRad, lat), nullptr);
  EXPECT_NEAR(lat, 80 * kDegToRad, 1e-9);
}

TEST(VanDerGrinten, WholeMapComesBack) {
  // Up to the poles and round to the opposite meridian, where the plain iterations
  // would not have settled. Where both the latitude and the longitude difference are
  // small the forward formulas themselves lose digits (PROJ's as well): centimetres
  // half a degree from the origin.
  Projection vg(9, {kR, kR, 20});
  for (double lat = -89.5; lat <= 89.5; lat += 2.5) {
    for (double lon = -159.5; lon <= 199.5; lon += 7.5) {
      auto m = vg.forward(lon, lat);
      ASSERT_TRUE(m);
      auto g = vg.inverse((*m)[0], (*m)[1]);
      ASSERT_TRUE(g) << lat << " " << lon << " error " << vg.err;
      EXPECT_LE(groundDistance(*g, {lon, lat}, kR), 1e-4) << lat << " " << lon;
    }
  }
}

TEST(Azimuthal, CentreMapsToTheOriginAndBack) {
  for (int code = 10; code <= 13; ++code) {
    Projection az(code, {kR, kR, 40, -100});
    auto m = az.forward(-100, 40);
    ASSERT_TRUE(m);
    EXPECT_NEAR((*m)[0], 0, 1e-9);
    EXPECT_NEAR((*m)[1], 0, 1e-9);
    auto g = az.inverse(0, 0);
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[0], -100);
    EXPECT_EQ((*g)[1], 40);
  }
}

TEST(Azimuthal, DistancesFromTheCentre) {
  Projection ortho(11, {kR, kR, 0, 0});
  auto edge = ortho.forward(90, 0);  // 90 degrees away: g = 0 is still projected
  ASSERT_TRUE(edge);
  EXPECT_NEAR((*edge)[0], kR, 1e-9);
  auto g = ortho.inverse(0.5 * kR, 0);  // arcsin(1/2): 30 degrees
  ASSERT_TRUE(g);
  EXPECT_NEAR((*g)[0], 30, 1e-12);

  Projection aeqd(12, {kR, kR, 0, 0});
  auto far = aeqd.forward(120, 0);
  ASSERT_TRUE(far);
  EXPECT_NEAR(std::hypot((*far)[0], (*far)[1]), kR * 2 * kPi / 3, 1e-9);

  Projection laea(13, {kR, kR, 40, -100});
  g = laea.inverse(0, -2 * kR);  // the circle of radius 2R is the antipode
  ASSERT_TRUE(g);
  EXPECT_NEAR((*g)[1], -40, 1e-9);
  EXPECT_NEAR(std::fabs(std::remainder((*g)[0] - 80, 360)), 0, 1e-9);
}

TEST(Azimuthal, AntipodeWithinTolerance) {
  // The equal-area antipode test took g = -1 exactly; g comes out 1 ulp off for a
  // centre at 40 N, and a point a metre from the antipode is no better.
  for (double offset : {0.0, 1e-5}) {
    Projection laea(13, {kR, kR, 40, -100});
    EXPECT_FALSE(laea.forward(80 + offset, -40));
    EXPECT_EQ(laea.err, 1101);
    Projection stere(10, {kR, kR, 40, -100});
    EXPECT_FALSE(stere.forward(80 + offset, -40));
    EXPECT_EQ(stere.err, 1001);
  }
}

TEST(Azimuthal, PolarAspectsInBothHemispheres) {
  for (int code = 10; code <= 13; ++code) {
    for (double pole : {90.0, -90.0}) {
      Projection az(code, {kR, kR, pole, 30});
      double lat = pole > 0 ? 50 : -50;
      for (double lon : {-150.0, -60.0, 30.0, 100.0, 179.0}) {
        auto m = az.forward(lon, lat);
        ASSERT_TRUE(m);
        auto g = az.inverse((*m)[0], (*m)[1]);
        ASSERT_TRUE(g);
        EXPECT_NEAR((*g)[0], lon, 1e-9) << code << " " << pole;
        EXPECT_NEAR((*g)[1], lat, 1e-9) << code << " " << pole;
      }
    }
  }
}

TEST(Longitude, HugeValuesAreReducedAtOnce) {
  // A conic with nearly symmetric parallels has n near 0, and theta / n of a distant
  // map point runs into many turns.
  for (double lambda : {1e6, -3e12, 7.5, -kPi, kPi + 1e-9}) {
    double adjusted = projlib::adjustLongitude(lambda);
    EXPECT_LE(std::fabs(adjusted), kPi);
    EXPECT_NEAR(std::remainder(adjusted - lambda, 2 * kPi), 0, 1e-3);
  }
  // A Mercator point billions of turns east comes back at once, within a turn.
  Projection merc(4, {kR, kR, 0});
  auto g = merc.inverse(1e15, 0);
  ASSERT_TRUE(g);
  EXPECT_LE(std::fabs((*g)[0]), 180);
}

}  // namespace
}  // namespace projtest
