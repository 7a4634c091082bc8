// Transverse Mercator, codes 1 and 6: the sphere in closed form, the ellipsoid by the
// power series in the longitude difference about the central meridian.

#include "projlib/projection_families.h"

namespace projlib {

// Has to run before forward and inverse, which take the figure, scale and central meridian from
// the fields set here. The one sphere flag keeps both directions on the same branch.
Status TransverseMercator::setUp(const Ellipsoid& ell, const ProjectionParameters& p, double sphereLimit) {
  a = ell.a;
  es = ell.es;
  e = ell.e;
  // The fourth term of the series belongs to the equidistant conic alone.
  series = meridianSeries(es);
  series.e3 = 0;
  // Goes with the three-term series: inverse passes both to footpointLatitude to undo the meridian
  // distance that forward computes.
  rectifying = rectifyingSeries(es, false);
  lambda0 = p[2] * kDegToRad;
  k0 = p[3];
  phi0 = 0;
  m0 = a * meridianDistance(phi0, series);
  sphere = e < sphereLimit;
  esp = es / (1 - es);
  return nullptr;
}

Status TransverseMercator::forward(double lambda, double phi, double& x, double& y) const {
  double dLambda = adjustLongitude(lambda - lambda0);
  if (sphere) {
    double b = std::cos(phi) * std::sin(dLambda);
    // On the equator 90 degrees from the central meridian b is 1 or -1, and the logarithm below
    // would have no finite value.
    if (std::fabs(std::fabs(b) - 1) <= kEpsilon) return &fault::kTransverseInfinity;
    x = 0.5 * a * k0 * std::log((1 + b) / (1 - b));
    double c = arcCosine(std::cos(phi) * std::cos(dLambda) / std::sqrt(1 - b * b));
    // The arc cosine gives 0 to pi only, so the hemisphere comes from the sign of phi.
    if (phi < 0) c = -c;
    y = a * k0 * (c - phi0);
    return nullptr;
  }
  double s = std::sin(phi);
  double c = std::cos(phi);
  double al = c * dLambda;
  double als = al * al;
  double cc = esp * c * c;
  // t grows steeply towards the poles, but its powers below are multiplied by powers of al, which
  // holds the cosine, so the products stay bounded.
  double t = s / c;
  double ts = t * t;
  double n = a / std::sqrt(1 - es * s * s);
  double m = a * meridianDistance(phi, s, c, series);
  x = k0 * n * al * (1 + als / 6 * (1 - ts + cc + als / 20 * (5 - 18 * ts + ts * ts + 72 * cc - 58 * esp)));
  y = k0 *
      (m - m0 +
       n * t * als *
           (0.5 +
            als / 24 * (5 - ts + 9 * cc + 4 * cc * cc + als / 30 * (61 - 58 * ts + ts * ts + 600 * cc - 330 * esp))));
  return nullptr;
}

Status TransverseMercator::inverse(double x, double y, double& lambda, double& phi) const {
  if (sphere) {
    double f = std::exp(x / (a * k0));
    double g = 0.5 * (f - 1 / f);
    double tau = phi0 + y / (a * k0);
    double h = std::cos(tau);
    phi = clampedArcSine(std::sqrt((1 - h * h) / (1 + g * g)));
    if (tau < 0) phi = -phi;
    // With g and h both 0 the point is a pole, where atan2 has no direction to give; the central
    // meridian stands in.
    lambda = (g == 0 && h == 0) ? lambda0 : adjustLongitude(std::atan2(g, h) + lambda0);
    return nullptr;
  }
  auto footpoint = footpointLatitude((y / k0 + m0) / a, series, rectifying);
  if (!footpoint) return &fault::kFootpointLatitude;
  double phiF = footpoint->rad;
  // At or past a pole the longitude is undetermined, and the tangent and the division by c below
  // would break down. As m0 is 0, the sign of y tells which pole.
  if (std::fabs(phiF) >= kHalfPi) {
    phi = kHalfPi * signOf(y);
    lambda = lambda0;
    return nullptr;
  }
  double s = footpoint->sin;
  double c = footpoint->cos;
  double t = s / c;
  double cc = esp * c * c;
  double cs = cc * cc;
  double t2 = t * t;
  double ts = t2 * t2;
  double w = 1 - es * s * s;
  double n = a / std::sqrt(w);
  double r = (1 - es) * n / w;
  double d = x / (n * k0);
  double ds = d * d;
  phi = phiF - (n * t * ds / r) * (0.5 - ds / 24 *
                                             (5 + 3 * t2 + 10 * cc - 4 * cs - 9 * esp -
                                              ds / 30 * (61 + 90 * t2 + 298 * cc + 45 * ts - 252 * esp - 3 * cs)));
  lambda = adjustLongitude(
      lambda0 +
      d * (1 - ds / 6 * (1 + 2 * t2 + cc - ds / 20 * (5 - 2 * cc + 28 * t2 - 3 * cs + 8 * esp + 24 * ts))) / c);
  return nullptr;
}

}  // namespace projlib
