// The American polyconic, code 5, with its origin on the equator.

#include "projlib/projection_families.h"

namespace projlib {
namespace {

// The Newton iteration of the inverse may settle on a root that is no point of the
// map, and the arc sine of the longitude is clamped for points beyond it: a latitude
// and longitude whose forward projection lies farther than this (times the semi-major
// axis) from the map point are refused. The arc sine near 1 alone may cost the round
// trip a decimetre on the Earth, far below this.
constexpr double kRoundTripTolerance = 1e-6;

}  // namespace

Status Polyconic::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  a = ell.a;
  es = ell.es;
  e = ell.e;
  // The fourth term of the series belongs to the equidistant conic alone.
  series = meridianSeries(es);
  series.e3 = 0;
  lambda0 = p[2] * kDegToRad;
  m0 = meridianDistance(0.0, series);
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
  x = a * m * std::sin(ee) / s;
  y = a * (meridianDistance(phi, s, c, series) - m0 + m * (1 - std::cos(ee)) / s);
  return nullptr;
}

Status Polyconic::inverse(double x, double y, double& lambda, double& phi) const {
  double aa = y / a + m0;
  if (std::fabs(aa) <= kEquatorTolerance) {
    // On the equator the longitude is taken as it comes, without adjustment.
    lambda = x / a + lambda0;
    phi = 0;
    return nullptr;
  }
  double xa = x / a;
  double bb = aa * aa + xa * xa;
  auto solution = solvePolyconicLatitude(es, series, aa, bb);
  if (!solution) return &fault::kPolyconicLatitude;
  double lat = solution->phi;
  double lon = adjustLongitude(clampedArcSine(x * solution->c / a) / std::sin(lat) + lambda0);
  double fx, fy;
  forward(lon, lat, fx, fy);
  if (!(std::hypot(fx - x, fy - y) <= kRoundTripTolerance * a)) return &fault::kOutsideProjection;
  phi = lat;
  lambda = lon;
  return nullptr;
}

}  // namespace projlib
