// The shared arithmetic: the arc helpers at and past their ends, the fast sine and
// cosine of the iterations, and the latitude iterations against their forward
// functions.

#include "projlib/projection_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace projlib {
namespace {

TEST(ArcHelpers, ValuesRoundedPastOneAreClamped) {
  EXPECT_EQ(clampedArcSine(1 + 1e-15), kHalfPi);
  EXPECT_EQ(clampedArcSine(-1 - 1e-15), -kHalfPi);
  EXPECT_EQ(arcCosine(1 + 1e-15), 0);
  EXPECT_EQ(arcCosine(-1 - 1e-15), kPi);
  EXPECT_EQ(arcCosine(0.5), std::acos(0.5));
  EXPECT_EQ(roundedSqrt(-1e-17), 0);
  EXPECT_TRUE(std::isnan(roundedSqrt(std::nan(""))));
}

TEST(Angles, TurnedAgreesWithSineAndCosine) {
  for (double x : {0.0, 0.3, 1.2, -1.5, 3.0}) {
    for (double d : {0.0, 1e-12, -3e-6, 0.0034, -0.019, 0.5}) {
      Angle a = turned(angleOf(x), d);
      EXPECT_NEAR(a.sin, std::sin(x + d), 4e-16) << x << " " << d;
      EXPECT_NEAR(a.cos, std::cos(x + d), 4e-16) << x << " " << d;
    }
  }
  for (double t : {0.0, 0.2, 1.0, 7.0, 1e200}) {
    Angle a = colatitudeOfHalfTan(t);
    EXPECT_NEAR(a.sin, std::sin(a.rad), 4e-16) << t;
    EXPECT_NEAR(a.cos, std::cos(a.rad), 4e-16) << t;
  }
}

// The inverse iterations give back the latitude their forward functions started from,
// on the WGS 84 ellipsoid.
TEST(LatitudeIterations, InvertTheirForwardFunctions) {
  const double es = 0.00669437999014, e = std::sqrt(es);
  MeridianSeries four = meridianSeries(es);
  MeridianSeries three = four;
  three.e3 = 0;
  double qp = authalicQ(e, 1);
  for (double deg = -89.0; deg <= 89.0; deg += 2.75) {
    double phi = deg * kDegToRad;
    double s = std::sin(phi);
    auto fromQ = latitudeFromQ(e, authalicQ(e, s), qp, authalicSeries(es));
    auto fromT = latitudeFromT(e, conformalT(e, phi, s), conformalSeries(es));
    double m4 = four.e0 * phi - four.e1 * std::sin(2 * phi) + four.e2 * std::sin(4 * phi) - four.e3 * std::sin(6 * phi);
    auto foot4 = footpointLatitude(m4, four, rectifyingSeries(es, true));
    auto foot3 = footpointLatitude(meridianDistance(phi, three), three, rectifyingSeries(es, false));
    ASSERT_TRUE(fromQ && fromT && foot4 && foot3) << deg;
    EXPECT_NEAR(*fromQ, phi, 1e-12) << deg;
    EXPECT_NEAR(*fromT, phi, 1e-12) << deg;
    EXPECT_NEAR(foot4->rad, phi, 1e-12) << deg;
    EXPECT_NEAR(foot3->rad, phi, 1e-12) << deg;
    EXPECT_NEAR(foot3->sin, std::sin(foot3->rad), 1e-15) << deg;
  }
}

TEST(LatitudeIterations, SphereSettlesOnTheFirstCorrection) {
  // On the sphere the start is the answer: the first correction is 0 and is applied.
  auto phi = latitudeFromT(0, std::tan(kPi / 8), conformalSeries(0));
  ASSERT_TRUE(phi);
  EXPECT_NEAR(*phi, kPi / 4, 1e-15);
  auto foot = footpointLatitude(0.7, meridianSeries(0), rectifyingSeries(0, false));
  ASSERT_TRUE(foot);
  EXPECT_EQ(foot->rad, 0.7);
}

TEST(MeridianSeries, Coefficients) {
  MeridianSeries sphere = meridianSeries(0);
  EXPECT_EQ(sphere.e0, 1);
  EXPECT_EQ(sphere.e1, 0);
  EXPECT_EQ(sphere.e2, 0);
  EXPECT_EQ(sphere.e3, 0);
  const double es = 0.00676866;
  MeridianSeries s = meridianSeries(es);
  EXPECT_NEAR(s.e0, 1 - es / 4 - 3 * es * es / 64 - 5 * es * es * es / 256, 1e-15);
  EXPECT_NEAR(s.e3, 35 * es * es * es / 3072, 1e-18);
}

}  // namespace
}  // namespace projlib
