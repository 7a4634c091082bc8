/*
 * Fits a rotation and two scales to three digitized corners, then uses them to turn tablet points
 * into map kilometres. Both steps rotate about the southwest corner with the same formulas, so
 * their signs must change together.
 */
#include "qvbore/sheet_registration.h"

#include <cmath>

namespace qvbore {
namespace {

// A vertical edge: the arc tangent of its slope would divide by zero.
constexpr float kRightAngle = 1.5707964f;
constexpr float kScaleTolerancePercent = 2;

// The angle of an edge from its differences, in single precision on the tablet and in
// double on the map.
float edgeAngle(float dx, float dy) { return dx == 0 ? kRightAngle : std::atan(dy / dx); }
float edgeAngle(double dx, double dy) { return dx == 0 ? kRightAngle : static_cast<float>(std::atan(dy / dx)); }

}  // namespace

std::optional<TabletRegistration> registerSheet(const std::array<TabletPoint, 4>& tablet,
                                                const std::array<projlib::MapPoint, 4>& sheetKm) {
  const TabletPoint& nw = tablet[kNorthWest];
  const TabletPoint& sw = tablet[kSouthWest];
  const TabletPoint& se = tablet[kSouthEast];
  const projlib::MapPoint& nwKm = sheetKm[kNorthWest];
  const projlib::MapPoint& swKm = sheetKm[kSouthWest];
  const projlib::MapPoint& seKm = sheetKm[kSouthEast];

  TabletRegistration r;
  float onTablet = edgeAngle(nw.x - sw.x, nw.y - sw.y);
  float onMap = edgeAngle(nwKm[0] - swKm[0], nwKm[1] - swKm[1]);
  // The arc tangent cannot tell an edge from its reverse; the signs of the scales make up the half
  // turn. With SW (0,0), NW (0,-10), SE (-10,0) and an upright map sheet, rotation is 0, u and v
  // are -10, and both scales come out negative.
  r.rotation = onTablet - onMap;
  r.sine = std::sin(r.rotation);
  r.cosine = std::cos(r.rotation);
  float u = (se.x - sw.x) * r.cosine + (se.y - sw.y) * r.sine;
  float v = (nw.y - sw.y) * r.cosine - (nw.x - sw.x) * r.sine;
  if (u == 0 || v == 0) return std::nullopt;
  r.sx = static_cast<float>((seKm[0] - swKm[0]) / u);
  r.sy = static_cast<float>((nwKm[1] - swKm[1]) / v);
  // A tiny u or v can overflow the single-precision scale although it is not zero.
  if (!std::isfinite(r.sx) || !std::isfinite(r.sy)) return std::nullopt;
  r.origin = sw;
  r.originKm = swKm;
  return r;
}

projlib::MapPoint tabletToMap(const TabletRegistration& r, TabletPoint p) {
  float dx = p.x - r.origin.x;
  float dy = p.y - r.origin.y;
  float xr = dx * r.cosine + dy * r.sine;
  float yr = dy * r.cosine - dx * r.sine;
  return {r.sx * xr + r.originKm[0], r.sy * yr + r.originKm[1]};
}

bool scalesDiffer(const TabletRegistration& r) {
  if (r.sx == 0) return r.sy != 0;
  // Signs count: 0.5 against 0.505 differs by 1 % and passes, 0.5 against -0.5 by 200 %.
  return std::fabs((r.sx - r.sy) * 100 / r.sx) > kScaleTolerancePercent;
}

}  // namespace qvbore
