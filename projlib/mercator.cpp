// Mercator, code 4, true to scale on the equator.

#include "projlib/projection_families.h"

namespace projlib {

Status Mercator::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  a = ell.a;
  e = ell.e;
  lambda0 = p[2] * kDegToRad;
  double phiTs = p[3] * kDegToRad;
  double s = std::sin(phiTs);
  m1 = std::cos(phiTs) / std::sqrt(1 - ell.es * s * s);
  conformal = conformalSeries(ell.es);
  return nullptr;
}

Status Mercator::forward(double lambda, double phi, double& x, double& y) const {
  if (std::fabs(std::fabs(phi) - kHalfPi) <= kEpsilon) return &fault::kMercatorPole;
  x = a * m1 * adjustLongitude(lambda - lambda0);
  y = -a * m1 * std::log(conformalT(e, phi, std::sin(phi)));
  return nullptr;
}

Status Mercator::inverse(double x, double y, double& lambda, double& phi) const {
  // Beyond x = +-pi a the map repeats: such a point is taken a whole turn round.
  auto latitude = latitudeFromT(e, std::exp(-y / (a * m1)), conformal);
  if (!latitude) return &fault::kConformalLatitude;
  phi = *latitude;
  lambda = adjustLongitude(x / (a * m1) + lambda0);
  return nullptr;
}

}  // namespace projlib
