// Lambert conformal conic, code 3, with its origin on the equator.

#include "projlib/projection_families.h"

namespace projlib {

Status LambertConformalConic::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  a = ell.a;
  e = ell.e;
  auto [phi1, phi2, centre] = conicParameters(p);
  lambda0 = centre;
  // Opposite parallels have m1 = m2, whose logarithm ratio gives n = 0, and f divides by n.
  if (std::fabs(phi1 + phi2) < kEpsilon) return &fault::kConicParallels;
  // At a pole m and t are both 0, and the cone constant would be 0 / 0.
  if (std::fabs(std::fabs(phi1) - kHalfPi) <= kEpsilon || std::fabs(std::fabs(phi2) - kHalfPi) <= kEpsilon)
    return &fault::kConformalParallelAtPole;
  double s1 = std::sin(phi1), s2 = std::sin(phi2);
  double m1 = parallelRadiusFactor(e, s1, std::cos(phi1));
  double t1 = conformalT(e, phi1, s1);
  double m2 = parallelRadiusFactor(e, s2, std::cos(phi2));
  double t2 = conformalT(e, phi2, s2);
  double t0 = conformalT(e, 0.0, 0.0);
  // Equal parallels would give log 1 / log 1, that is 0 / 0, so the limit, the sine of the
  // parallel, is used.
  n = std::fabs(phi1 - phi2) < kEpsilon ? s1 : std::log(m1 / m2) / std::log(t1 / t2);
  // Chosen so that a * f * t1^n equals a * m1 / n, the radius that makes the first parallel true
  // to scale.
  f = m1 / (n * std::pow(t1, n));
  rho0 = a * f * std::pow(t0, n);
  conformal = conformalSeries(ell.es);
  return nullptr;
}

Status LambertConformalConic::forward(double lambda, double phi, double& x, double& y) const {
  double rho;
  if (std::fabs(std::fabs(phi) - kHalfPi) > kEpsilon) {
    rho = a * f * std::pow(conformalT(e, phi, std::sin(phi)), n);
  } else if (phi * n > 0) {
    rho = 0;  // the pole at the apex of the cone
  } else {
    // The pole away from the apex lies infinitely far out: with n > 0 that is the south pole, with
    // n < 0 the north pole.
    return &fault::kConformalPole;
  }
  conicPoint({rho, n * adjustLongitude(lambda - lambda0)}, rho0, x, y);
  return nullptr;
}

Status LambertConformalConic::inverse(double x, double y, double& lambda, double& phi) const {
  auto [rho, theta] = conicPolar(x, y, rho0, n);
  // A zero radius with negative n would raise 0 to a negative power; that point is the apex, here
  // the south pole. With positive n the power is simply 0.
  if (rho != 0 || n > 0) {
    auto latitude = latitudeFromT(e, std::pow(rho / (a * f), 1 / n), conformal);
    if (!latitude) return &fault::kConformalLatitude;
    phi = *latitude;
  } else {
    phi = -kHalfPi;
  }
  lambda = adjustLongitude(theta / n + lambda0);
  return nullptr;
}

}  // namespace projlib
