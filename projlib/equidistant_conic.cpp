// Equidistant conic, code 8, with its origin on the equator.

#include "projlib/projection_families.h"

namespace projlib {

Status EquidistantConic::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  a = ell.a;
  series = meridianSeries(ell.es);
  rectifying = rectifyingSeries(ell.es, true);
  auto [phi1, phi2, centre] = conicParameters(p);
  lambda0 = centre;
  // Parallels such as 30 and -30 degrees have equal m, so n would be 0 and the division by n below
  // would fail.
  if (std::fabs(phi1 + phi2) < kEpsilon) return &fault::kConicParallels;
  double s1 = std::sin(phi1), s2 = std::sin(phi2);
  double m1 = parallelRadiusFactor(ell.e, s1, std::cos(phi1));
  double bigM1 = meridianDistance(phi1, series);
  double m2 = parallelRadiusFactor(ell.e, s2, std::cos(phi2));
  double bigM2 = meridianDistance(phi2, series);
  // With equal parallels the quotient would be 0 / 0; its limit, the sine of the parallel, stands
  // in.
  n = std::fabs(phi1 - phi2) < kEpsilon ? s2 : (m1 - m2) / (bigM2 - bigM1);
  // g is a radius in units of a: on the first parallel g - bigM1 leaves m1 / n, which keeps that
  // parallel true to scale.
  g = m1 / n + bigM1;
  rho0 = a * (g - meridianDistance(0.0, series));
  return nullptr;
}

Status EquidistantConic::forward(double lambda, double phi, double& x, double& y) const {
  conicPoint({a * (g - meridianDistance(phi, series)), n * adjustLongitude(lambda - lambda0)}, rho0, x, y);
  return nullptr;
}

Status EquidistantConic::inverse(double x, double y, double& lambda, double& phi) const {
  auto [rho, theta] = conicPolar(x, y, rho0, n);
  // The inverse solves the four-term meridian distance, the forward uses three.
  auto latitude = footpointLatitude(g - rho / a, series, rectifying);
  if (!latitude) return &fault::kFootpointLatitude;
  phi = latitude->rad;
  // The forward multiplied the longitude difference by n, so the polar angle is divided by it
  // here.
  lambda = adjustLongitude(theta / n + lambda0);
  return nullptr;
}

}  // namespace projlib
