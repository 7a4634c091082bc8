// Albers equal-area conic, code 2, with its origin on the equator.

#include "projlib/projection_families.h"

namespace projlib {

Status AlbersConic::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  a = ell.a;
  e = ell.e;
  auto [phi1, phi2, centre] = conicParameters(p);
  lambda0 = centre;
  if (std::fabs(phi1 + phi2) < kEpsilon) return &fault::kAlbersParallels;
  double s1 = std::sin(phi1), c1 = std::cos(phi1);
  double s2 = std::sin(phi2), c2 = std::cos(phi2);
  double m1 = parallelRadiusFactor(e, s1, c1);
  double q1 = authalicQ(e, s1);
  double m2 = parallelRadiusFactor(e, s2, c2);
  double q2 = authalicQ(e, s2);
  double q0 = authalicQ(e, 0.0);
  n = std::fabs(phi1 - phi2) < kEpsilon ? s1 : (m1 * m1 - m2 * m2) / (q2 - q1);
  c = m1 * m1 + n * q1;
  rho0 = a * roundedSqrt(c - n * q0) / n;
  qp = e >= kSphereEccentricity ? 1 - 0.5 * (1 - e * e) * std::log((1 - e) / (1 + e)) / e : 2;
  authalic = authalicSeries(ell.es);
  return nullptr;
}

Status AlbersConic::forward(double lambda, double phi, double& x, double& y) const {
  // C - n q is 0 at a pole on a standard parallel and may round just below it.
  double rho = a * roundedSqrt(c - n * authalicQ(e, std::sin(phi))) / n;
  conicPoint({rho, n * adjustLongitude(lambda - lambda0)}, rho0, x, y);
  return nullptr;
}

Status AlbersConic::inverse(double x, double y, double& lambda, double& phi) const {
  auto [rho, theta] = conicPolar(x, y, rho0, n);
  double rn = rho * n / a;
  double q = (c - rn * rn) / n;
  // Inside the circle of the pole at the apex, and beyond the circle of the other
  // pole, q reaches or passes its value at the pole: such a point is taken as the
  // pole (on the sphere the arc sine of the latitude is clamped to it).
  if (e >= kSphereEccentricity) {
    if (std::fabs(qp) - std::fabs(q) <= kSphereEccentricity) {
      phi = kHalfPi * signOf(q);
      lambda = adjustLongitude(theta / n + lambda0);
      return nullptr;
    }
  }
  auto latitude = latitudeFromQ(e, q, qp, authalic);
  if (!latitude) return &fault::kAlbersLatitude;
  phi = *latitude;
  lambda = adjustLongitude(theta / n + lambda0);
  return nullptr;
}

}  // namespace projlib
