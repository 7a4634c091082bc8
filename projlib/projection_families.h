#pragma once
// The projection families behind the driver. Each keeps the constants its set-up
// derives from the parameters and offers a forward step (longitude, latitude in
// radians to x, y) and an inverse step (x, y to radians). A step that fails returns
// its fault and leaves its outputs unspecified; the driver does not pass them on.

#include <array>

#include "projlib/projection_faults.h"
#include "projlib/projection_math.h"

namespace projlib {

// P(1) to P(9) of a projection parameter file at [0] to [8]; angles in degrees.
using ProjectionParameters = std::array<double, 9>;

// The figure of the last set-up: semi-axes, eccentricity squared and eccentricity.
struct Ellipsoid {
  double a = 0;
  double b = 0;
  double es = 0;
  double e = 0;
};

// The conics' parameters in radians: standard parallels P(3), P(4) and central
// meridian P(5).
struct ConicParameters {
  double phi1, phi2, lambda0;
};
inline ConicParameters conicParameters(const ProjectionParameters& p) {
  return {p[2] * kDegToRad, p[3] * kDegToRad, p[4] * kDegToRad};
}

// Codes 1 and 6: central meridian P(3), scale factor P(4).
struct TransverseMercator {
  double a = 0, es = 0, e = 0, esp = 0;
  MeridianSeries series;
  LatitudeSeries rectifying;
  double lambda0 = 0, k0 = 0, phi0 = 0, m0 = 0;
  bool sphere = false;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p, double sphereLimit);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

// Code 2: standard parallels P(3), P(4), central meridian P(5).
struct AlbersConic {
  double a = 0, e = 0;
  double lambda0 = 0;
  double n = 0, c = 0, rho0 = 0;
  double qp = 2;  // q at the pole, K of the inverse
  LatitudeSeries authalic;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

// Code 3: standard parallels P(3), P(4), central meridian P(5).
struct LambertConformalConic {
  double a = 0, e = 0;
  double lambda0 = 0;
  double n = 0, f = 0, rho0 = 0;
  LatitudeSeries conformal;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

// Code 4: central meridian P(3); latitude of true scale P(4), 0 in every file.
struct Mercator {
  double a = 0, e = 0;
  double lambda0 = 0, m1 = 1;
  LatitudeSeries conformal;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

// Code 5: central meridian P(3).
struct Polyconic {
  double a = 0, es = 0, e = 0;
  MeridianSeries series;
  double lambda0 = 0, m0 = 0;
  // |y / a + M0| up to which the inverse puts a map point on the equator.
  double equatorBand = 0;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

// Code 7: scale factor P(3), latitude of the origin P(4), two points of the centre
// line P(6), P(7) and P(8), P(9).
struct ObliqueMercator {
  double e = 0;
  double k0 = 0, phi0 = 0;
  double b = 0, aa = 0, ee = 0, lambda0 = 0;
  double sinGamma0 = 0, cosGamma0 = 0, sinAlphaC = 0, cosAlphaC = 0;
  LatitudeSeries conformal;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

// Code 8: standard parallels P(3), P(4), central meridian P(5).
struct EquidistantConic {
  double a = 0;
  MeridianSeries series;
  LatitudeSeries rectifying;
  double lambda0 = 0;
  double n = 0, g = 0, rho0 = 0;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

// Code 9, on the sphere of radius P(1): central meridian P(3).
struct VanDerGrinten {
  // |y| / (pi R) up to which the low-latitude iteration is used.
  static constexpr double kLowLatitudeLimit = 0.7;
  double r = 0, lambda0 = 0;
  Status setUp(const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
  // The latitude iterations of the inverse: lat goes in as the start and comes out
  // (0 or positive) for the map point with x2 = (x / (pi R))^2 and c = |y| / (pi R),
  // or the fault after 35 corrections that still moved it.
  static Status lowLatitude(double x2, double c, double& lat);
  static Status highLatitude(double piR, double absY, double dLambda, double& lat);
};

// Codes 10 to 13, on the sphere of radius P(1): centre latitude P(3), longitude P(4).
struct Azimuthal {
  enum Kind { kStereographic = 10, kOrthographic = 11, kEquidistant = 12, kEqualArea = 13 };
  Kind kind = kStereographic;
  double r = 0, phi0 = 0, lambda0 = 0, sinPhi0 = 0, cosPhi0 = 0;
  Status setUp(Kind kind, const Ellipsoid& ell, const ProjectionParameters& p);
  Status forward(double lambda, double phi, double& x, double& y) const;
  Status inverse(double x, double y, double& lambda, double& phi) const;
};

}  // namespace projlib
