// Van der Grinten, code 9, on the sphere. The forward formulas are closed. The inverse
// finds the longitude in closed form, and the latitude as the trigonometric root of
// the cubic that the map point gives. Two iterations stand behind it for a point where
// that root is no latitude: a Newton-like step for low latitudes and a secant step
// towards the pole for high ones. Both converge only linearly, from their plain start
// 2 arctan(|y| / (pi R)) too slowly to settle within 35 corrections at high latitudes,
// and cost several times the closed form; they are the fall-back, not the rule.
//
// The auxiliary angle theta = arcsin(|2 phi / pi|) enters only through its sine (that
// argument itself), its cosine and tan(theta / 2) = sin / (1 + cos), which are taken
// without the arc sine.

#include "projlib/projection_families.h"

namespace projlib {
namespace {

constexpr int kIterations = 35;

struct Theta {
  double s, k, halfTan;  // sin, cos and tan(theta / 2)
};

// theta = arcsin(v), v clamped to -1..1.
Theta theta(double v) {
  if (std::fabs(v) > 1) v = signOf(v);
  double k = std::sqrt(1 - v * v);
  return {v, k, v / (1 + k)};
}

// Forward step 3: the easting c (0 or positive) and A.
struct Step3 {
  double c;
  double a;
};

Step3 step3(double piR, const Theta& t, double dLambda) {
  double aa = 0.5 * std::fabs(kPi / dLambda - dLambda / kPi);
  double a2 = aa * aa;
  double g = t.k / (t.s + t.k - 1);
  double g2 = g * g;
  double p = g * (2 / t.s - 1);
  double p2 = p * p;
  double gp = g - p2;
  // The discriminant vanishes towards the poles and may round just below 0 there.
  double c = piR * (aa * gp + roundedSqrt(a2 * gp * gp - (p2 + a2) * (g2 - p2))) / (p2 + a2);
  return {c, aa};
}

// The northing (0 or positive) that goes with the easting c.
double northing(double piR, double c, double aa) {
  double u = std::fabs(c / piR);
  return piR * roundedSqrt(1 - u * u - 2 * aa * u);
}

// The latitude (0 or positive) of the point X = |x| / (pi R), Y = |y| / (pi R), as the
// trigonometric root of the cubic of the inverse.
double cubicLatitude(double x2, double y) {
  double y2 = y * y;
  double r2 = x2 + y2;
  double c1 = -y * (1 + r2);
  double c2 = c1 - 2 * y2 + x2;
  double c3 = -2 * c1 + 1 + 2 * y2 + r2 * r2;
  constexpr double kThird = 1.0 / 3, kNinth = 1.0 / 9;
  double inv = 1 / c3;
  double c2i = c2 * inv;
  double d = y2 * inv + (2 * c2i * c2i * c2i - 9 * c1 * c2i * inv) * (kThird * kNinth);
  double a1 = (c1 - c2 * c2i * kThird) * inv;
  double m1 = 2 * std::sqrt(-a1 * kThird);
  double theta1 = arcCosine(3 * d / (a1 * m1)) * kThird;
  return kPi * (-m1 * std::cos(theta1 + kPi * kThird) - c2i * kThird);
}

}  // namespace

Status VanDerGrinten::setUp(const Ellipsoid& ell, const ProjectionParameters& p) {
  r = ell.a;
  lambda0 = p[2] * kDegToRad;
  return nullptr;
}

Status VanDerGrinten::forward(double lambda, double phi, double& x, double& y) const {
  double dLambda = adjustLongitude(lambda - lambda0);
  double piR = kPi * r;
  if (std::fabs(phi) <= kEpsilon) {
    x = r * dLambda;
    y = 0;
    return nullptr;
  }
  Theta t = theta(std::fabs(2 * phi / kPi));
  if (std::fabs(dLambda) <= kEpsilon || std::fabs(std::fabs(phi) - kHalfPi) <= kEpsilon) {
    x = 0;
    y = signOf(phi) * piR * t.halfTan;
    return nullptr;
  }
  Step3 s = step3(piR, t, dLambda);
  x = signOf(dLambda) * s.c;
  y = signOf(phi) * northing(piR, s.c, s.a);
  return nullptr;
}

Status VanDerGrinten::lowLatitude(double x2, double c, double& lat) {
  double y2 = c * c;
  for (int i = 0; i < kIterations; ++i) {
    double s = lat / kHalfPi;
    if (std::fabs(s) > 1) s = signOf(s);
    double k = std::sqrt(1 - s * s);
    double j = s / (1 + k);
    double g = k / (s + k - 1);
    double d = c / s - 1 / (1 + k);
    double h = 2 - s;
    double num = y2 - 2 * d * g * h - j * j + x2;
    double den = ((c * k / (1 - k) + j) / (1 + k)) * g * h + ((2 * k * k + 1) / k + h * (k - s) / (s + k - 1)) * d * g -
                 (j * j + 1) * j;
    double correction = kPi * k * num / (4 * den);
    // The quotients vanish only at latitudes the iteration does not reach from an
    // ordinary start; if it gets there it has failed.
    if (!std::isfinite(correction)) break;
    lat -= correction;
    if (std::fabs(correction) < kEpsilon) return nullptr;
  }
  return &fault::kVanDerGrintenLow;
}

Status VanDerGrinten::highLatitude(double piR, double absY, double dLambda, double& lat) {
  for (int i = 0; i < kIterations; ++i) {
    double yPhi;
    if (std::fabs(lat) <= kEpsilon) {
      yPhi = 0;
    } else {
      Theta t = theta(std::fabs(lat / kHalfPi));
      if (std::fabs(dLambda) <= kEpsilon) {
        yPhi = piR * t.halfTan;
      } else {
        Step3 s = step3(piR, t, dLambda);
        yPhi = signOf(lat) * northing(piR, s.c, s.a);
      }
    }
    double correction = (absY - yPhi) * (kHalfPi - lat) / (piR - yPhi);
    if (!std::isfinite(correction)) break;
    lat += correction;
    if (std::fabs(correction) < kEpsilon) return nullptr;
  }
  return &fault::kVanDerGrintenHigh;
}

Status VanDerGrinten::inverse(double x, double y, double& lambda, double& phi) const {
  double piR = kPi * r;
  double c = std::fabs(y / piR);
  if (std::fabs(x) <= kEpsilon) {
    // sin(2 arctan c)
    lambda = lambda0;
    phi = signOf(y) * kHalfPi * (2 * c / (1 + c * c));
    return nullptr;
  }
  if (std::fabs(y) <= kEpsilon) {
    lambda = adjustLongitude(x / r + lambda0);
    phi = 0;
    return nullptr;
  }
  if (x * x + y * y > piR * piR) return &fault::kVanDerGrintenRange;

  double xx = std::fabs(x / piR);
  double x2 = xx * xx;
  double y2 = c * c;
  double abar = (1 - x2 - y2) / (2 * xx);
  lambda = adjustLongitude(signOf(x) * kPi * (-abar + std::sqrt(abar * abar + 1)) + lambda0);

  double lat = cubicLatitude(x2, c);
  if (!(lat >= 0 && lat <= kHalfPi)) {
    lat = 2 * std::atan(c);
    Status f = c <= kLowLatitudeLimit ? lowLatitude(x2, c, lat)
                                      : highLatitude(piR, std::fabs(y), adjustLongitude(lambda - lambda0), lat);
    if (f) return f;
  }
  phi = signOf(y) * lat;
  return nullptr;
}

}  // namespace projlib
