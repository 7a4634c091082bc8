// The azimuthal projections of the sphere, codes 10 to 13: stereographic,
// orthographic, azimuthal equidistant and Lambert azimuthal equal-area. They share the
// centre and the frame of their formulas and differ in the scale along the radius.

#include "projlib/projection_families.h"

namespace projlib {

Status Azimuthal::setUp(Kind k, const Ellipsoid& ell, const ProjectionParameters& p) {
  kind = k;
  r = ell.a;
  phi0 = p[2] * kDegToRad;
  lambda0 = p[3] * kDegToRad;
  sinPhi0 = std::sin(phi0);
  cosPhi0 = std::cos(phi0);
  return nullptr;
}

Status Azimuthal::forward(double lambda, double phi, double& x, double& y) const {
  double dLambda = adjustLongitude(lambda - lambda0);
  double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  double cosDLambda = std::cos(dLambda);
  // The cosine of the angular distance from the centre.
  double g = sinPhi0 * sinPhi + cosPhi0 * cosPhi * cosDLambda;
  double k;
  switch (kind) {
    case kStereographic:
      if (std::fabs(g + 1) <= kEpsilon) return &fault::kStereographicAntipode;
      k = 2 / (1 + g);
      break;
    case kOrthographic:
      if (g <= 0 && std::fabs(g) > kEpsilon) return &fault::kOrthographicFarSide;
      k = 1;
      break;
    case kEquidistant:
      if (std::fabs(std::fabs(g) - 1) < kEpsilon) {
        if (g < 0) return &fault::kEquidistantAntipode;
        k = 1;
      } else {
        double z = arcCosine(g);
        k = z / std::sin(z);
      }
      break;
    case kEqualArea:
    default:
      // The antipode with the same tolerance as the stereographic: g rounds to just
      // beside -1 there, and 1 + g just below 0 would have no square root.
      if (std::fabs(g + 1) <= kEpsilon) return &fault::kEqualAreaAntipode;
      k = std::sqrt(2 / (1 + g));
      break;
  }
  x = r * k * cosPhi * std::sin(dLambda);
  y = r * k * (cosPhi0 * sinPhi - sinPhi0 * cosPhi * cosDLambda);
  return nullptr;
}

Status Azimuthal::inverse(double x, double y, double& lambda, double& phi) const {
  double rho = std::sqrt(x * x + y * y);
  // The angular distance z from the centre enters only through its sine and cosine,
  // which are taken from the argument of its arc function where there is one.
  double sinZ, cosZ;
  switch (kind) {
    case kStereographic: {
      // z = 2 arctan(rho / 2R)
      double t = rho / (2 * r);
      double t2 = t * t;
      sinZ = 2 * t / (1 + t2);
      cosZ = (1 - t2) / (1 + t2);
      break;
    }
    case kOrthographic:
      // z = arcsin(rho / R)
      if (rho > r) return &fault::kOrthographicRange;
      sinZ = rho / r;
      cosZ = roundedSqrt(1 - sinZ * sinZ);
      break;
    case kEquidistant:
      if (rho > kPi * r) return &fault::kEquidistantRange;
      sinZ = std::sin(rho / r);
      cosZ = std::cos(rho / r);
      break;
    case kEqualArea:
    default: {
      // z = 2 arcsin(rho / 2R)
      double s = rho / (2 * r);
      if (s > 1) return &fault::kEqualAreaRange;
      sinZ = 2 * s * roundedSqrt(1 - s * s);
      cosZ = 1 - 2 * s * s;
      break;
    }
  }
  lambda = lambda0;
  if (std::fabs(rho) <= kEpsilon) {
    phi = phi0;
    return nullptr;
  }
  double sinPhi = cosZ * sinPhi0 + y * sinZ * cosPhi0 / rho;
  if (std::fabs(sinPhi) > 1) sinPhi = signOf(sinPhi);
  phi = std::asin(sinPhi);
  if (std::fabs(std::fabs(phi0) - kHalfPi) <= kEpsilon) {
    lambda = phi0 >= 0 ? adjustLongitude(lambda0 + std::atan2(x, -y)) : adjustLongitude(lambda0 - std::atan2(-x, y));
    return nullptr;
  }
  double kk = cosZ - sinPhi0 * sinPhi;
  if (std::fabs(kk) >= kEpsilon || std::fabs(x) >= kEpsilon)
    lambda = adjustLongitude(lambda0 + std::atan2(x * sinZ * cosPhi0, kk * rho));
  return nullptr;
}

}  // namespace projlib
