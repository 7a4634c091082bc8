// The American polyconic, code 5, with its origin on the equator.

#include "projlib/projection_families.h"

namespace projlib {

Status Polyconic::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  a = ell.a;
  es = ell.es;
  e = ell.e;
  // The fourth term of the series belongs to the equidistant conic alone.
  series = meridianSeries(es);
  series.e3 = 0;
  lambda0 = p[2] * kDegToRad;
  m0 = meridianDistance(0.0, series);
  // The forward step puts latitudes up to kEquatorTolerance on the equator, and every
  // other latitude at least M(kEquatorTolerance) from it, which on an ellipsoid is
  // below kEquatorTolerance itself. The inverse takes the equator within half that
  // distance, so that no forward result of a latitude off the equator is put on it.
  equatorBand = 0.5 * meridianDistance(kEquatorTolerance, series);
  return nullptr;
}

Status Polyconic::forward(double lambda, double phi, double& x, double& y) const {
  double dLambda = adjustLongitude(lambda - lambda0);
  if (std::fabs(phi) <= kEquatorTolerance) {
    x = a * dLambda;
    y = a * m0;
    return nullptr;
  }
  double s = std::sin(phi), c = std::cos(phi);
  double m = parallelRadiusFactor(e, s, c);
  double ee = dLambda * s;
  double sinE = std::sin(ee), cosE = std::cos(ee);
  // 1 - cos E, which cancels near the equator, where E is small and the quotient by
  // sin phi large: as sin^2 E / (1 + cos E) there.
  double versine = cosE > 0 ? sinE * sinE / (1 + cosE) : 1 - cosE;
  x = a * m * sinE / s;
  y = a * (meridianDistance(phi, s, c, series) - m0 + m * versine / s);
  return nullptr;
}

Status Polyconic::inverse(double x, double y, double& lambda, double& phi) const {
  double aa = y / a + m0;
  if (std::fabs(aa) <= equatorBand) {
    // On the equator the longitude is taken as it comes, without adjustment.
    lambda = x / a + lambda0;
    phi = 0;
    return nullptr;
  }
  double xa = x / a;
  double bb = aa * aa + xa * xa;
  auto latitude = solvePolyconicLatitude(es, series, aa, bb);
  if (!latitude) return &fault::kPolyconicLatitude;
  // C = sin phi / m(phi) at the latitude found: taken at an earlier pass of the
  // iteration it would spoil the longitude near the equator, where C is small and the
  // last correction of the latitude large beside it.
  const Angle& lat = *latitude;
  double c = lat.sin / lat.cos * std::sqrt(1 - es * lat.sin * lat.sin);
  // The angle E = dLambda sin phi of the forward step, from its sine x C / a and its
  // cosine 1 - C (A - M(phi)), in its quadrant: beyond a right angle (far from the
  // central meridian at high latitudes) its arc sine would give the wrong side.
  double sinE = xa * c;
  double cosE = 1 - c * (aa - meridianDistance(lat.rad, lat.sin, lat.cos, series));
  lambda = adjustLongitude(std::atan2(sinE, cosE) / lat.sin + lambda0);
  phi = lat.rad;
  return nullptr;
}

}  // namespace projlib
