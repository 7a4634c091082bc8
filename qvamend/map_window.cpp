#include "qvamend/map_window.h"

#include "projlib/projection_file.h"
#include "qvamend/conversions.h"
#include "qvcommon/numeric_helpers.h"

namespace qvamend {
namespace {

// The starting values of the minimum and maximum searches.
constexpr double kFarAbove = 1e23;
constexpr double kFarBelow = -1e23;

}  // namespace

void promptProjectionFile(EditorState& state) {
  if (state.projectionFileName.empty()) state.projectionFileName = state.dataBaseName + ".PRJ";
  state.projectionFileName = projlib::promptProjectionFile(
      state.pc, state.projectionFileName, state.dmsSign, state.projector.set(), state.projectionCode,
      state.projectionParameters, state.centreLongitude, state.errorFlag);
  state.setupCode = 0;
}

KmPoint geographicToProjected(EditorState& state, double latitude, double longitude, int& err) {
  state.geoPoint = {longitude, latitude};
  state.projector.projectPoint(state.geoPoint, state.mapPoint, state.setupCode, state.projectionCode, projlib::kForward,
                               state.projectionParameters, err);
  return {state.mapPoint[0], state.mapPoint[1]};
}

LatLon projectedToGeographic(EditorState& state, double x, double y, int& err) {
  state.mapPoint = {x, y};
  state.projector.projectPoint(state.geoPoint, state.mapPoint, state.setupCode, state.projectionCode, projlib::kInverse,
                               state.projectionParameters, err);
  return {state.geoPoint[1], state.geoPoint[0]};
}

bool computeMapWindow(EditorState& state) {
  promptProjectionFile(state);
  auto& corners = state.projectionCorners;
  corners[kExtentLow].longitude = corners[kExtentHigh].longitude = state.centreLongitude;
  GeoBox geo{{kFarAbove, kFarAbove}, {kFarBelow, kFarBelow}};
  for (int i = kNorthWest; i <= kNorthEast; ++i) {
    geo.low.latitude = qvcommon::minDouble(geo.low.latitude, corners[i].latitude);
    geo.low.longitude = qvcommon::minDouble(geo.low.longitude, corners[i].longitude);
    geo.high.latitude = qvcommon::maxDouble(geo.high.latitude, corners[i].latitude);
    geo.high.longitude = qvcommon::maxDouble(geo.high.longitude, corners[i].longitude);
  }
  corners[kExtentLow].latitude = geo.low.latitude;
  corners[kExtentHigh].latitude = geo.high.latitude;

  KmPoint low{kFarAbove, kFarAbove}, high{kFarBelow, kFarBelow};
  for (int i = kNorthWest; i <= kExtentHigh; ++i) {
    int err = 0;
    KmPoint p = geographicToProjected(state, corners[i].latitude, corners[i].longitude, err);
    // A corner that cannot be projected would leave its place in the extent to the
    // point projected before it.
    if (err != 0) return false;
    state.projectedCorners[static_cast<std::size_t>(i)] = p;
    if (i > kNorthEast) continue;
    low.x = qvcommon::minDouble(low.x, p.x);
    high.x = qvcommon::maxDouble(high.x, p.x);
    low.y = qvcommon::minDouble(low.y, p.y);
    high.y = qvcommon::maxDouble(high.y, p.y);
  }
  for (int i : {kExtentLow, kExtentHigh}) {
    const KmPoint& p = state.projectedCorners[static_cast<std::size_t>(i)];
    if (p.x >= low.x && p.x <= high.x) {
      low.y = qvcommon::minDouble(low.y, p.y);
      high.y = qvcommon::maxDouble(high.y, p.y);
    }
  }
  state.projectedMin = low;
  state.projectedMax = high;
  state.geoExtent = geo;
  return true;
}

MapSize mapSizeInches(const EditorState& state) {
  return {kmToPlotInchesDouble(state.inchesPerKm, state.projectedMax.x, state.projectedMin.x, state.control.mapScaleX),
          kmToPlotInchesDouble(state.inchesPerKm, state.projectedMax.y, state.projectedMin.y, state.control.mapScaleY)};
}

void setOriginalWindow(EditorState& state) {
  borelib::PlotWindow& w = state.plotWindow;
  w.minX = kmToPlotInches(state.inchesPerKm, state.projectedMin.x, state.projectedMin.x, state.control.mapScaleX);
  w.minY = kmToPlotInches(state.inchesPerKm, state.projectedMin.y, state.projectedMin.y, state.control.mapScaleY);
  w.maxX = kmToPlotInches(state.inchesPerKm, state.projectedMax.x, state.projectedMin.x, state.control.mapScaleX);
  w.maxY = kmToPlotInches(state.inchesPerKm, state.projectedMax.y, state.projectedMin.y, state.control.mapScaleY);
  state.centreOffsetX = (w.maxX - w.minX) / 2 * kPlotterUnitsPerInch;
  state.centreOffsetY = (w.maxY - w.minY) / 2 * kPlotterUnitsPerInch;
  state.zoomFactor = {1, 1};
  state.geoWindow = state.geoExtent;
}

}  // namespace qvamend
