// The driver: the set-up rule, the job dispatch and the reporting of faults.

#include "projlib/projection.h"

namespace projlib {
namespace {

// An inverse that lands beyond a pole has found no point of the map.
constexpr double kPoleTolerance = 1e-10;

}  // namespace

// Codes 9 to 13 work on a sphere of radius p[0], so p[1] is not looked at for them. The scale
// factor sits at p[3] for codes 1 and 6 but at p[2] for code 7.
bool usableParameters(int code, const ProjectionParameters& p) {
  // Written as a negated comparison so that a NaN axis is refused too; p[0] <= 0 would let it
  // through.
  if (!(p[0] > 0)) return false;
  if (code >= 1 && code <= 8 && !(p[1] > 0 && p[1] <= p[0])) return false;
  if ((code == 1 || code == 6) && p[3] == 0) return false;
  if (code == 7 && p[2] == 0) return false;
  return true;
}

void Projector::report(const ProjectionFault& f, int& err) {
  messages_.line(f.line1);
  if (!f.line2.empty()) messages_.line(f.line2);
  err = f.number;
}

Status Projector::setUp(int code, const ProjectionParameters& p) {
  Ellipsoid& ell = ellipsoid_;
  // The figure is filled in before the parameters are checked. Axes that are refused may leave no
  // usable number here, but the return below comes before a family sees them.
  ell.a = p[0];
  ell.b = p[1];
  if (ell.a == ell.b) {
    ell.es = 0;
    ell.e = 0;
  } else {
    // With a = 5 and b = 4 the ratio is 0.8, es is 0.36 and e is 0.6.
    double ratio = ell.b / ell.a;
    ell.es = 1 - ratio * ratio;
    ell.e = std::sqrt(ell.es);
  }
  if (!usableParameters(code, p)) return &fault::kImproperEllipsoid;
  switch (code) {
    case 1:
    case 6: return transverseMercator_.setUp(ell, p, set_.transverseSphereLimit);
    case 2: return albers_.setUp(ell, p);
    case 3: return lambert_.setUp(ell, p);
    case 4: return mercator_.setUp(ell, p);
    case 5: return polyconic_.setUp(ell, p);
    case 7: return obliqueMercator_.setUp(ell, p);
    case 8: return equidistantConic_.setUp(ell, p);
    case 9: return vanDerGrinten_.setUp(ell, p);
    case 10:
    case 11:
    case 12:
    // The cast holds because the enumerators of Kind are the codes 10 to 13 themselves.
    case 13: return azimuthal_.setUp(static_cast<Azimuthal::Kind>(code), ell, p);
    default: return &fault::kIllegalProjection;
  }
}

// The families share no base class, so step is a generic lambda compiled once for each family
// type. The default case relies on setUp having refused codes that belong to no family.
template <class Step>
Status Projector::onFamily(int code, Step step) const {
  switch (code) {
    case 1:
    case 6: return step(transverseMercator_);
    case 2: return step(albers_);
    case 3: return step(lambert_);
    case 4: return step(mercator_);
    case 5: return step(polyconic_);
    case 7: return step(obliqueMercator_);
    case 8: return step(equidistantConic_);
    case 9: return step(vanDerGrinten_);
    default: return step(azimuthal_);
  }
}

// The parameters are read only when setupCode differs from code. A caller with new parameters for
// the same code must therefore set setupCode to 0 first, or the old constants stay in use.
void Projector::projectPoint(GeoPoint& geo, MapPoint& map, int& setupCode, int code, int job,
                             const ProjectionParameters& parameters, int& err) {
  err = 0;
  // Tested first: SetupCode 0 stands for no constants held and must not be taken for
  // those of a code 0.
  if (!set_.supports(code)) {
    setupCode = 0;
    return report(fault::kIllegalProjection, err);
  }
  if (setupCode != code) {
    if (Status f = setUp(code, parameters)) {
      // Nothing is held now, so every later call sets up again and reports again.
      setupCode = 0;
      report(*f, err);
      return;
    }
    // Recorded only after the set-up has succeeded, so a code held here has complete constants
    // behind it.
    setupCode = code;
  }
  if (job == kForward) {
    // Results stay in locals until the checks have passed, which keeps map unchanged on a fault.
    double x, y;
    double lambda = geo[0] * kDegToRad, phi = geo[1] * kDegToRad;
    if (Status f = onFamily(code, [&](const auto& family) { return family.forward(lambda, phi, x, y); }))
      return report(*f, err);
    if (!std::isfinite(x) || !std::isfinite(y)) return report(fault::kNotProjected, err);
    map = {x, y};
  } else if (job == kInverse) {
    double lambda, phi;
    if (Status f = onFamily(code, [&](const auto& family) { return family.inverse(map[0], map[1], lambda, phi); }))
      return report(*f, err);
    // The negated comparison also refuses a NaN latitude. Rounding just past the pole is let
    // through, so a latitude returned in degrees can exceed 90 by about 6e-9.
    if (!(std::fabs(phi) <= kHalfPi + kPoleTolerance) || !std::isfinite(lambda))
      return report(fault::kOutsideProjection, err);
    geo = {lambda / kDegToRad, phi / kDegToRad};
  } else {
    report(fault::kInvalidJob, err);
  }
}

}  // namespace projlib
