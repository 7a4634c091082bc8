/*
 * Turns the corners in projectionCorners into a map extent in kilometres, and that extent into a
 * plot window in inches. computeMapWindow has to succeed first: it fills projectedMin,
 * projectedMax and geoExtent, from which mapSizeInches and setOriginalWindow work, and both of
 * these also need the map scales in control. The two point conversions run on the same projector,
 * setup code and parameters.
 */
#include "qvamend/map_window.h"

#include "projlib/projection_file.h"
#include "qvamend/conversions.h"

namespace qvamend {

void promptProjectionFile(EditorState& state) {
  if (state.projectionFileName.empty()) state.projectionFileName = state.dataBaseName + ".PRJ";
  state.projectionFileName = projlib::promptProjectionFile(
      state.pc, state.projectionFileName, state.dmsSign, state.projector.set(), state.projectionCode,
      state.projectionParameters, state.centreLongitude, state.errorFlag);
  // Zeroed whenever parameters are read, because the later projection calls pass it along with
  // them.
  state.setupCode = 0;
}

KmPoint geographicToProjected(EditorState& state, double latitude, double longitude, int& err) {
  // The projector takes longitude first while LatLon holds latitude first, so the order is swapped
  // here and swapped back in projectedToGeographic.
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
  projlib::MapExtentOfCorners result;
  // A corner that cannot be projected would leave its place in the extent to the point
  // projected before it.
  if (projlib::projectMapExtent(state.projector, state.setupCode, state.projectionCode, state.projectionParameters,
                                state.centreLongitude, 1, state.projectionCorners, result) != 0)
    return false;
  state.projectedCorners = result.points;
  state.mapExtentKm = result.extent;
  state.geoExtent = {result.low, result.high};
  state.projectedMin = {result.extent[0][0], result.extent[0][1]};
  state.projectedMax = {result.extent[1][0], result.extent[1][1]};
  return true;
}

MapSize mapSizeInches(const EditorState& state) {
  // The scales are divisors, so they must be nonzero. A map 10 km wide at scale 24000 gives 10 x
  // 39370.1 / 24000, about 16.4 inches.
  return {kmToPlotInchesDouble(state.inchesPerKm, state.projectedMax.x, state.projectedMin.x, state.control.mapScaleX),
          kmToPlotInchesDouble(state.inchesPerKm, state.projectedMax.y, state.projectedMin.y, state.control.mapScaleY)};
}

void setOriginalWindow(EditorState& state) {
  borelib::PlotWindow& w = state.plotWindow;
  w.minX = kmToPlotInches(state.inchesPerKm, state.projectedMin.x, state.projectedMin.x, state.control.mapScaleX);
  w.minY = kmToPlotInches(state.inchesPerKm, state.projectedMin.y, state.projectedMin.y, state.control.mapScaleY);
  w.maxX = kmToPlotInches(state.inchesPerKm, state.projectedMax.x, state.projectedMin.x, state.control.mapScaleX);
  w.maxY = kmToPlotInches(state.inchesPerKm, state.projectedMax.y, state.projectedMin.y, state.control.mapScaleY);
  // A window 30 inches wide gives 15 inches, or 15240 at 1016 plotter units to the inch.
  state.centreOffsetX = (w.maxX - w.minX) / 2 * kPlotterUnitsPerInch;
  state.centreOffsetY = (w.maxY - w.minY) / 2 * kPlotterUnitsPerInch;
  state.zoomFactor = {1, 1};
  state.geoWindow = state.geoExtent;
}

}  // namespace qvamend
