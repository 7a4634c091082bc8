#pragma once
// The arithmetic every projection shares: angle constants, the longitude and arc
// helpers, the meridian distance series and the latitude iterations of the inverses.
// All angles are radians, all values doubles.

#include <cmath>
#include <optional>

#include "projlib/projection_faults.h"

namespace projlib {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;
// Degrees times this are radians; radians divided by it are degrees.
inline constexpr double kDegToRad = 0.017453292519943295;

// The tolerance of the tests for special points (poles, antipodes, equal parallels).
inline constexpr double kEpsilon = 1e-10;
// Below this eccentricity the authalic and conformal latitude formulas take their
// sphere forms.
inline constexpr double kSphereEccentricity = 1e-7;
// Latitudes this close to the equator, and map points this close to its image, are
// treated as lying on it.
inline constexpr double kEquatorTolerance = 1e-7;
inline constexpr int kLatitudeIterations = 15;
inline constexpr double kLatitudeTolerance = 1e-10;
inline constexpr double kFootpointTolerance = 1e-11;

// -1, 0 or 1.
inline double signOf(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Beyond a few turns, stepping by 2 pi would take too long (or for ever): such a
// value is reduced in one step instead.
inline constexpr double kAdjustStepLimit = 4 * kPi;

// The longitude brought into -pi..pi by whole turns.
inline double adjustLongitude(double lambda) {
  if (std::fabs(lambda) > kAdjustStepLimit) lambda = std::remainder(lambda, kTwoPi);
  while (std::fabs(lambda) > kPi) lambda -= signOf(lambda) * kTwoPi;
  return lambda;
}

// Arc sine and arc cosine of a value that rounding may have carried just past 1.
inline double clampedArcSine(double v) {
  if (std::fabs(v) > 1) v = signOf(v);
  return std::asin(v);
}
inline double arcCosine(double v) {
  if (std::fabs(v) > 1) v = signOf(v);
  return std::acos(v);
}

// The conics place a point at radius rho from the apex, which lies at (0, rho0), and
// at the polar angle theta = n dLambda from the central meridian.
struct ConicPolar {
  double rho, theta;
};
inline void conicPoint(const ConicPolar& p, double rho0, double& x, double& y) {
  x = p.rho * std::sin(p.theta);
  y = rho0 - p.rho * std::cos(p.theta);
}
// The radius carries the sign of n, and so does the angle's frame. A point outside the
// sector of the map (beyond the apex, or beyond the polar angle n pi) keeps its polar
// angle up to pi; its longitude theta / n is then brought back by whole turns.
inline ConicPolar conicPolar(double x, double y, double rho0, double n) {
  double yy = rho0 - y;
  double sn = signOf(n);
  double rho = sn * std::sqrt(x * x + yy * yy);
  return {rho, rho != 0 ? std::atan2(sn * x, sn * yy) : 0.0};
}

// Square root of a value that is 0 in exact arithmetic at some point (a pole, the edge
// of the map) and may round just below it.
inline double roundedSqrt(double v) { return std::sqrt(v < 0 ? 0.0 : v); }

// Coefficients of the meridian distance series, from e squared (sphere: 1, 0, 0, 0).
struct MeridianSeries {
  double e0 = 1, e1 = 0, e2 = 0, e3 = 0;
};
MeridianSeries meridianSeries(double es);

// sin 2x, sin 4x and sin 6x from sin x and cos x, without three more calls.
struct MultipleAngles {
  double s2, c2, s4, c4, s6, c6;
};
inline MultipleAngles multipleAngles(double sinX, double cosX) {
  MultipleAngles m;
  m.s2 = 2 * sinX * cosX;
  m.c2 = 1 - 2 * sinX * sinX;
  m.s4 = 2 * m.s2 * m.c2;
  m.c4 = 1 - 2 * m.s2 * m.s2;
  m.s6 = m.s2 * (3 - 4 * m.s2 * m.s2);
  m.c6 = m.c2 * (4 * m.c2 * m.c2 - 3);
  return m;
}

// Meridian distance on the unit ellipsoid, three terms: M(phi) = e0 phi - e1 sin 2phi
// + e2 sin 4phi, from the sine and cosine of phi.
inline double meridianDistance(double phi, double sinPhi, double cosPhi, const MeridianSeries& s) {
  double s2 = 2 * sinPhi * cosPhi;
  double s4 = 2 * s2 * (1 - 2 * sinPhi * sinPhi);
  return s.e0 * phi - s.e1 * s2 + s.e2 * s4;
}
inline double meridianDistance(double phi, const MeridianSeries& s) {
  return meridianDistance(phi, std::sin(phi), std::cos(phi), s);
}

// Radius of the parallel on the unit ellipsoid: m(phi).
inline double parallelRadiusFactor(double e, double sinPhi, double cosPhi) {
  double c = e * sinPhi;
  return cosPhi / std::sqrt(1 - c * c);
}

// An angle with its sine and cosine, so that the iterations, which move a latitude by
// ever smaller steps, need not take them afresh at every step.
struct Angle {
  double rad, sin, cos;
};
inline Angle angleOf(double x) { return {x, std::sin(x), std::cos(x)}; }

// Steps up to this size are turned by the addition theorem with the Taylor series of
// the step, which is exact to rounding there; larger ones take sine and cosine anew.
inline constexpr double kSmallTurn = 0.02;

inline Angle turned(const Angle& a, double delta) {
  if (!(std::fabs(delta) <= kSmallTurn)) return angleOf(a.rad + delta);
  constexpr double k2 = 1.0 / 2, k6 = 1.0 / 6, k12 = 1.0 / 12, k20 = 1.0 / 20, k30 = 1.0 / 30, k42 = 1.0 / 42;
  double d2 = delta * delta;
  double sinD = delta * (1 - d2 * k6 * (1 - d2 * k20 * (1 - d2 * k42)));
  double cosD = 1 - d2 * k2 * (1 - d2 * k12 * (1 - d2 * k30));
  return {a.rad + delta, a.sin * cosD + a.cos * sinD, a.cos * cosD - a.sin * sinD};
}

// pi/2 - 2 arctan t, with its sine and cosine from t itself.
Angle colatitudeOfHalfTan(double t);

// The authalic function q(phi).
double authalicQ(double e, double sinPhi);
// The conformal function t(phi).
double conformalT(double e, double phi, double sinPhi);

// The series from an auxiliary latitude (conformal, authalic or rectifying) to the
// geodetic one, in sin 2x to sin 8x. The inverses start their latitude iterations
// from it, so that they settle in one or two corrections instead of four to six; the
// iterations themselves, their tolerances and their limits are unchanged.
struct LatitudeSeries {
  double c2 = 0, c4 = 0, c6 = 0, c8 = 0;
  Angle latitude(const Angle& x) const {
    if (c2 == 0) return x;
    MultipleAngles m = multipleAngles(x.sin, x.cos);
    return turned(x, c2 * m.s2 + c4 * m.s4 + c6 * m.s6 + c8 * 2 * m.s4 * m.c4);
  }
};
LatitudeSeries conformalSeries(double es);
LatitudeSeries authalicSeries(double es);
// For the footpoint of the meridian series of e squared, with or without its fourth
// term.
LatitudeSeries rectifyingSeries(double es, bool fourTerms);

// The inverse iterations; nothing when the latitude does not settle. qp is q at the
// pole, the scale of the authalic latitude of the start.
std::optional<double> latitudeFromQ(double e, double q, double qp, const LatitudeSeries& start);
std::optional<double> latitudeFromT(double e, double t, const LatitudeSeries& start);
std::optional<Angle> footpointLatitude(double m, const MeridianSeries& s, const LatitudeSeries& start);

// The polyconic latitude from A and B of its inverse, with its sine and cosine.
std::optional<Angle> solvePolyconicLatitude(double es, const MeridianSeries& s, double a, double b);

}  // namespace projlib
