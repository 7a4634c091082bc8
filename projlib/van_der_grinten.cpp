// Van der Grinten, code 9, on the sphere. The forward formulas are closed. The inverse
// finds the longitude in closed form, from the circle of the meridian through the map
// point, and the latitude by Newton steps on the equation of the circle of its
// parallel: a cubic with one root between the equator and the pole, which the steps
// find to rounding in three on average, also near the rim and the pole. (The cubic's
// root in closed form costs an arc cosine and a cosine, more than the steps, and loses
// up to 1e-6 degrees near the rim and the pole, where two of its roots come close.)
// Two iterations stand behind the steps for a map point that gives them no number: a
// Newton-like step for low latitudes and a secant step towards the pole for high ones.
// Both converge only linearly, from their plain start 2 arctan(|y| / (pi R)) too slowly
// to settle within 35 corrections at high latitudes, and cost several times the steps;
// they are the fall-back, not the rule.
//
// The auxiliary angle theta = arcsin(|2 phi / pi|) enters only through its sine (that
// argument itself), its cosine and tan(theta / 2) = sin / (1 + cos), which are taken
// without the arc sine.

#include <algorithm>
#include <optional>

#include "projlib/projection_families.h"

namespace projlib {
namespace {

constexpr int kIterations = 35;

// The forward step puts a point of the rim (180 degrees from the central meridian)
// on the map circle only to rounding, at times a few units of 1e-16 of the radius
// beyond it; the inverse takes such a point as lying on it.
constexpr double kRimRounding = 1e-14;

// Newton steps on the parallel: once a step is this small, the next would be of the
// order of its square, below rounding. Near the pole, where the root is nearly double
// and the steps at first only halve, the latitude moves by less still. A step that
// would leave the interval known to hold the root halves it instead.
constexpr double kParallelTolerance = 1e-8;
constexpr int kParallelSteps = 60;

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

// The latitude (0 or positive) of the map point X = |x| / (pi R), Y = |y| / (pi R)
// inside the map circle. The parallel of latitude phi is the circle through the point
// (0, tan(theta / 2)) of the central meridian and the points where it meets the rim,
// at the height sin theta / (2 - sin theta); a point lies on it when
//   p(t) = Y t^3 - (X^2 + Y^2) t^2 - t + Y = 0,   t = tan(theta / 2),
// and phi = (pi / 2) sin theta = pi t / (1 + t^2). p falls from Y at t = 0 to
// -X^2 Y^2 at t = Y, its one root there, where the steps start (the root itself on
// the central meridian). The root is taken in w = 1 - t, whose coefficients are
// formed without cancellation: near the pole (w = 0), where the root is nearly double,
// w keeps its digits while t would not. Nothing when a step gives no number.
std::optional<double> parallelLatitude(double x2, double y) {
  double oneMinusY = 1 - y;
  double q0 = -(oneMinusY * oneMinusY + x2);
  double q1 = 2 * x2 - (2 * y - 1) * oneMinusY;
  double q2 = 3 * y - x2 - y * y;
  // f(w) = p(1 - w) = q0 + q1 w + q2 w^2 - Y w^3 rises through the root between lo
  // and hi.
  double lo = oneMinusY, hi = 1;
  double w = lo;
  for (int i = 0; i < kParallelSteps; ++i) {
    double f = ((q2 - y * w) * w + q1) * w + q0;
    if (!std::isfinite(f)) return std::nullopt;
    if (f == 0) break;
    (f < 0 ? lo : hi) = w;
    double step = f / ((2 * q2 - 3 * y * w) * w + q1);
    double next = w - step;
    if (std::fabs(step) <= kParallelTolerance) {
      w = std::clamp(next, lo, hi);
      break;
    }
    w = next >= lo && next <= hi ? next : 0.5 * (lo + hi);
  }
  double t = 1 - w;
  return kPi * t / (1 + t * t);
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
  if (x * x + y * y > piR * piR * (1 + kRimRounding)) return &fault::kVanDerGrintenRange;

  double xx = std::fabs(x / piR);
  double x2 = xx * xx;
  double y2 = c * c;
  // A of the meridian through the point: 0 on the map circle (and for a point that
  // rounding has put just beyond it), positive inside.
  double abar = std::max((1 - x2 - y2) / (2 * xx), 0.0);
  // pi (-A + sqrt(A^2 + 1)), which cancels near the central meridian, where A is large,
  // as pi / (A + sqrt(A^2 + 1)).
  lambda = adjustLongitude(signOf(x) * kPi / (abar + std::sqrt(abar * abar + 1)) + lambda0);

  double lat;
  if (auto onParallel = parallelLatitude(x2, c)) {
    lat = *onParallel;
  } else {
    lat = 2 * std::atan(c);
    Status f = c <= kLowLatitudeLimit ? lowLatitude(x2, c, lat)
                                      : highLatitude(piR, std::fabs(y), adjustLongitude(lambda - lambda0), lat);
    if (f) return f;
  }
  phi = signOf(y) * lat;
  return nullptr;
}

}  // namespace projlib
