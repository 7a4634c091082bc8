// Oblique Mercator, code 7, its centre line given by two points.

#include "projlib/projection_families.h"
#include "qvcommon/numeric_helpers.h"

namespace projlib {

Status ObliqueMercator::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  e = ell.e;
  k0 = p[2];
  phi0 = p[3] * kDegToRad;
  double phi1 = p[5] * kDegToRad;
  double lambda1 = p[6] * kDegToRad;
  double phi2 = p[7] * kDegToRad;
  double lambda2 = p[8] * kDegToRad;
  // Checked before any of the quotients below can divide by zero.
  if (std::fabs(phi1 - phi2) <= kEpsilon || std::fabs(std::fabs(phi1) - kHalfPi) <= kEpsilon ||
      std::fabs(std::fabs(phi0) - kHalfPi) <= kEpsilon)
    return &fault::kObliqueParameters;

  double es = ell.es;
  double sinPhi0 = std::sin(phi0);
  double cosPhi0 = std::cos(phi0);
  double w = 1 - es * sinPhi0 * sinPhi0;
  double r = std::sqrt(1 - es);
  double cos2 = cosPhi0 * cosPhi0;
  b = std::sqrt(1 + es * cos2 * cos2 / (1 - es));
  aa = ell.a * b * k0 * r / w;
  double d = b * r / (cosPhi0 * std::sqrt(w));
  double f = d + signOf(phi0) * std::sqrt(qvcommon::maxDouble(d * d - 1, 0));
  ee = f * std::pow(conformalT(e, phi0, sinPhi0), b);

  double h = std::pow(conformalT(e, phi1, std::sin(phi1)), b);
  double l = std::pow(conformalT(e, phi2, std::sin(phi2)), b);
  double f1 = ee / h;
  double g = 0.5 * (f1 - 1 / f1);
  // G is 0 when the first point lies where the centre line meets the equator of the
  // aposphere (on the equator itself for an origin on the equator): the azimuth of the
  // line is then 0 / 0.
  if (std::fabs(g) <= kEpsilon) return &fault::kObliqueParameters;
  double j = (ee * ee - l * h) / (ee * ee + l * h);
  double pq = (l - h) / (l + h);
  double dl = lambda1 - lambda2;
  if (dl < -kPi) {
    lambda2 -= kTwoPi;
  } else if (dl > kPi) {
    lambda2 += kTwoPi;
  }
  lambda0 = 0.5 * (lambda1 + lambda2) - std::atan(j * std::tan(0.5 * b * (lambda1 - lambda2)) / pq) / b;
  double gamma0 = std::atan(std::sin(b * adjustLongitude(lambda1 - lambda0)) / g);
  double alphaC = clampedArcSine(d * std::sin(gamma0));
  sinGamma0 = std::sin(gamma0);
  cosGamma0 = std::cos(gamma0);
  sinAlphaC = std::sin(alphaC);
  cosAlphaC = std::cos(alphaC);
  conformal = conformalSeries(es);
  return nullptr;
}

Status ObliqueMercator::forward(double lambda, double phi, double& x, double& y) const {
  double dLambda = adjustLongitude(lambda - lambda0);
  double v = std::sin(b * dLambda);
  double c = std::cos(b * dLambda);
  double u;
  double us;
  if (std::fabs(std::fabs(phi) - kHalfPi) <= kEpsilon) {
    u = signOf(phi) * sinGamma0;
    us = aa * phi / b;
  } else {
    double q = ee / std::pow(conformalT(e, phi, std::sin(phi)), b);
    double s = 0.5 * (q - 1 / q);
    double t = 0.5 * (q + 1 / q);
    u = (s * sinGamma0 - v * cosGamma0) / t;
    if (std::fabs(c) >= kEquatorTolerance) {
      us = aa * std::atan((s * cosGamma0 + v * sinGamma0) / c) / b;
      if (c < 0) us += kPi * aa / b;
    } else {
      us = aa * b * dLambda;
    }
  }
  if (std::fabs(std::fabs(u) - 1) <= kEpsilon) return &fault::kObliqueInfinity;
  double vs = 0.5 * aa * std::log((1 - u) / (1 + u)) / b;
  x = vs * cosAlphaC + us * sinAlphaC;
  y = us * cosAlphaC - vs * sinAlphaC;
  return nullptr;
}

Status ObliqueMercator::inverse(double x, double y, double& lambda, double& phi) const {
  double vs = x * cosAlphaC - y * sinAlphaC;
  double us = y * cosAlphaC + x * sinAlphaC;
  // The forward step puts B us / A between -pi/2 and 3 pi/2 (the arc tangent, a half
  // turn more where cos(B dLambda) < 0); beyond, the map repeats along the centre line
  // and the point is taken a whole turn back.
  double psi = b * us / aa;
  double q = std::exp(-b * vs / aa);
  double s = 0.5 * (q - 1 / q);
  double t = 0.5 * (q + 1 / q);
  double v = std::sin(psi);
  double u = (v * cosGamma0 + s * sinGamma0) / t;
  if (std::fabs(std::fabs(u) - 1) < kEpsilon) {
    lambda = lambda0;
    phi = kHalfPi * signOf(u);
    return nullptr;
  }
  auto latitude = latitudeFromT(e, std::pow(ee / std::sqrt((1 + u) / (1 - u)), 1 / b), conformal);
  if (!latitude) return &fault::kConformalLatitude;
  phi = *latitude;
  lambda = adjustLongitude(lambda0 - std::atan2(s * cosGamma0 - v * sinGamma0, std::cos(psi)) / b);
  return nullptr;
}

}  // namespace projlib
