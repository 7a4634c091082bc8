/*
 * Evaluates the ellipsoid series and solves the latitude equations that have no closed inverse.
 * The series functions turn the squared eccentricity into coefficients; three of the solvers take
 * a LatitudeSeries for a close first latitude, while the polyconic one starts from its argument a.
 * Each solver then corrects an Angle until a step falls within its tolerance, and gives nullopt
 * after kLatitudeIterations passes. No state is kept between calls, so the caller must pass
 * coefficients built from the same ellipsoid as the other arguments.
 */
#include "projlib/projection_math.h"

namespace projlib {

MeridianSeries meridianSeries(double es) {
  MeridianSeries s;
  double e4 = es * es;
  s.e0 = 1 - 0.25 * es * (1 + es / 16 * (3 + 1.25 * es));
  s.e1 = 0.375 * es * (1 + 0.25 * es * (1 + 0.46875 * es));
  s.e2 = 0.05859375 * e4 * (1 + 0.75 * es);
  // The decimal value as the series has always been computed, not 35/3072.
  s.e3 = 0.0113932291666667 * e4 * es;
  return s;
}

double authalicQ(double e, double sinPhi) {
  // The general form divides by 2e, so a sphere needs its limit: as e goes to 0 the logarithm term
  // tends to sinPhi, which makes the sum 2 sinPhi.
  if (e < kSphereEccentricity) return 2 * sinPhi;
  double c = e * sinPhi;
  return (1 - e * e) * (sinPhi / (1 - c * c) - (1 / (2 * e)) * std::log((1 - c) / (1 + c)));
}

double conformalT(double e, double phi, double sinPhi) {
  double c = e * sinPhi;
  // The result is 0 at kHalfPi, 1 at the equator and very large near -kHalfPi. A sphere needs no
  // branch, since the divisor is then pow(1, 0) = 1.
  return std::tan((kHalfPi - phi) / 2) / std::pow((1 - c) / (1 + c), e / 2);
}

LatitudeSeries conformalSeries(double es) {
  double e4 = es * es, e6 = e4 * es, e8 = e4 * e4;
  return {es / 2 + 5 * e4 / 24 + e6 / 12 + 13 * e8 / 360, 7 * e4 / 48 + 29 * e6 / 240 + 811 * e8 / 11520,
          7 * e6 / 120 + 81 * e8 / 1120, 4279 * e8 / 161280};
}

LatitudeSeries authalicSeries(double es) {
  double e4 = es * es, e6 = e4 * es;
  return {es / 3 + 31 * e4 / 180 + 517 * e6 / 5040, 23 * e4 / 360 + 251 * e6 / 3780, 761 * e6 / 45360, 0};
}

LatitudeSeries rectifyingSeries(double es, bool fourTerms) {
  double r = std::sqrt(1 - es);
  double n = (1 - r) / (1 + r);
  double n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
  LatitudeSeries s{3 * n / 2 - 27 * n3 / 32, 21 * n2 / 16 - 55 * n4 / 32, 151 * n3 / 96, 1097 * n4 / 512};
  // Without its fourth term the series has its root shifted by about that term.
  if (!fourTerms) s.c6 -= meridianSeries(es).e3 / meridianSeries(es).e0;
  return s;
}

// With x = pi/2 - 2 arctan t, the double-angle formulas give sin x = (1 - t2) / (1 + t2) and cos x
// = 2t / (1 + t2). For t = 1 that is x = 0, sine 0, cosine 1.
Angle colatitudeOfHalfTan(double t) {
  // Beyond this t squared would overflow; the angle is then -pi/2 to rounding.
  constexpr double kLargeHalfTan = 1e150;
  double x = kHalfPi - 2 * std::atan(t);
  // The negated test also sends a NaN this way.
  if (!(std::fabs(t) < kLargeHalfTan)) return angleOf(x);
  double t2 = t * t;
  return {x, (1 - t2) / (1 + t2), 2 * t / (1 + t2)};
}

std::optional<double> latitudeFromQ(double e, double q, double qp, const LatitudeSeries& start) {
  if (e < kSphereEccentricity) return clampedArcSine(q / 2);
  double es = e * e;
  double sinBeta = q / qp;
  // Rounding may carry q just past qp, where the arc sine and the square root would give NaN.
  if (std::fabs(sinBeta) > 1) sinBeta = signOf(sinBeta);
  Angle phi = start.latitude({std::asin(sinBeta), sinBeta, std::sqrt(1 - sinBeta * sinBeta)});
  for (int i = 0; i < kLatitudeIterations; ++i) {
    double s = phi.sin;
    double c = phi.cos;
    double u = e * s;
    double w = 1 - u * u;
    // A Newton step: the remaining difference in q divided by the derivative of q, with the common
    // factor 1 - es cancelled.
    double delta = (w * w / (2 * c)) * (q / (1 - es) - s / w + (1 / (2 * e)) * std::log((1 - u) / (1 + u)));
    phi = turned(phi, delta);
    if (std::fabs(delta) <= kLatitudeTolerance) return phi.rad;
  }
  return std::nullopt;
}

std::optional<double> latitudeFromT(double e, double t, const LatitudeSeries& start) {
  Angle phi = start.latitude(colatitudeOfHalfTan(t));
  double halfE = e / 2;
  for (int i = 0; i < kLatitudeIterations; ++i) {
    double u = e * phi.sin;
    // Fixed-point step: the current sine supplies the eccentricity factor, and t gives the next
    // latitude. With e = 0 the factor is 1, so the first delta is 0.
    Angle next = colatitudeOfHalfTan(t * std::pow((1 - u) / (1 + u), halfE));
    double delta = next.rad - phi.rad;
    phi = {phi.rad + delta, next.sin, next.cos};
    if (std::fabs(delta) <= kLatitudeTolerance) return phi.rad;
  }
  return std::nullopt;
}

std::optional<Angle> footpointLatitude(double m, const MeridianSeries& s, const LatitudeSeries& start) {
  double inverseE0 = 1 / s.e0;
  Angle phi = start.latitude(angleOf(m * inverseE0));
  for (int i = 0; i < kLatitudeIterations; ++i) {
    MultipleAngles a = multipleAngles(phi.sin, phi.cos);
    // The series M(phi) = m solved for the phi of its linear term, with the sine terms taken at
    // the current latitude.
    double delta = (m + s.e1 * a.s2 - s.e2 * a.s4 + s.e3 * a.s6) * inverseE0 - phi.rad;
    phi = turned(phi, delta);
    if (std::fabs(delta) <= kFootpointTolerance) return phi;
  }
  return std::nullopt;
}

// Newton's method with numerator and denominator both doubled; k1 carries the step's minus sign,
// so delta is added. On a sphere with b = a * a, k1 starts at 0 and a is returned.
std::optional<Angle> solvePolyconicLatitude(double es, const MeridianSeries& s, double a, double b) {
  Angle phi = angleOf(a);
  for (int i = 0; i < kLatitudeIterations; ++i) {
    double sinPhi = phi.sin, cosPhi = phi.cos;
    double c = sinPhi / cosPhi * std::sqrt(1 - es * sinPhi * sinPhi);
    MultipleAngles m = multipleAngles(sinPhi, cosPhi);
    double ml = s.e0 * phi.rad - s.e1 * m.s2 + s.e2 * m.s4 - s.e3 * m.s6;
    // The derivative of ml by latitude, hence the factors 2, 4 and 6; a change to the terms of ml
    // must be made here too.
    double mp = s.e0 - 2 * s.e1 * m.c2 + 4 * s.e2 * m.c4 - 6 * s.e3 * m.c6;
    double k1 = 2 * ml + c * (ml * ml + b) - 2 * a * (c * ml + 1);
    double k2 = es * m.s2 * (ml * ml + b - 2 * a * ml) / (2 * c);
    double k3 = 2 * (a - ml) * (c * mp - 2 / m.s2) - 2 * mp;
    double delta = k1 / (k2 + k3);
    // C and sin 2 phi vanish only at the equator and the poles, which the iteration
    // does not reach from an ordinary start; if it does, it has failed.
    if (!std::isfinite(delta)) return std::nullopt;
    phi = turned(phi, delta);
    if (std::fabs(delta) <= kFootpointTolerance) return phi;
  }
  return std::nullopt;
}

}  // namespace projlib
