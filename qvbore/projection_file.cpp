#include "qvbore/projection_file.h"

#include "projlib/projection_file.h"
#include "qvcommon/console.h"
#include "qvcommon/numeric_helpers.h"

namespace qvbore {
namespace {

// The starting values of the minimum and maximum searches.
constexpr double kFarAbove = 1e23;
constexpr double kFarBelow = -1e23;

}  // namespace

void loadProjectionFile(SharedState& state) {
  state.projectionFileName = projlib::promptProjectionFile(
      state.pc, state.dataBaseName + ".PRJ", state.dmsSign, state.projector.set(), state.projectionCode,
      state.projectionParameters, state.centreLongitude, state.errorFlag);
  state.setupCode = 0;
}

ProjectionFileResult openProjectionFile(SharedState& state) {
  return projlib::openProjectionFile(state.pc, state.projectionFileName, state.dmsSign, state.projector.set(),
                                     state.projectionCode, state.projectionParameters, state.centreLongitude,
                                     state.errorFlag);
}

void computeMapExtent(SharedState& state, std::array<LatLon, 6>& corners, CornerFeet& cornerFeet, MapExtent& extent) {
  corners[kExtentLow].longitude = corners[kExtentHigh].longitude = state.centreLongitude;
  double lowest = kFarAbove, highest = kFarBelow;
  for (int i = kNorthWest; i <= kNorthEast; ++i) {
    lowest = qvcommon::minDouble(lowest, corners[i].latitude);
    highest = qvcommon::maxDouble(highest, corners[i].latitude);
  }
  corners[kExtentLow].latitude = lowest;
  corners[kExtentHigh].latitude = highest;

  double minX = kFarAbove, minY = kFarAbove, maxX = kFarBelow, maxY = kFarBelow;
  for (int i = kNorthWest; i <= kExtentHigh; ++i) {
    state.geoPoint = {corners[i].longitude, corners[i].latitude};
    state.projector.projectPoint(state.geoPoint, state.mapPoint, state.setupCode, state.projectionCode,
                                 projlib::kForward, state.projectionParameters, state.errorFlag);
    if (state.errorFlag != 0) {
      qvcommon::waitForKey(state.pc, state.screen.lastTextRow);
      return;
    }
    cornerFeet[i] = {qvcommon::kmToFeet(state.mapPoint[0]), qvcommon::kmToFeet(state.mapPoint[1])};
    if (i > kNorthEast) continue;
    minX = qvcommon::minDouble(minX, cornerFeet[i][0]);
    maxX = qvcommon::maxDouble(maxX, cornerFeet[i][0]);
    minY = qvcommon::minDouble(minY, cornerFeet[i][1]);
    maxY = qvcommon::maxDouble(maxY, cornerFeet[i][1]);
  }
  for (int i : {kExtentLow, kExtentHigh}) {
    if (cornerFeet[i][0] >= minX && cornerFeet[i][0] <= maxX) {
      minY = qvcommon::minDouble(minY, cornerFeet[i][1]);
      maxY = qvcommon::maxDouble(maxY, cornerFeet[i][1]);
    }
  }
  extent = {{{minX, minY}, {maxX, maxY}}};
}

}  // namespace qvbore
