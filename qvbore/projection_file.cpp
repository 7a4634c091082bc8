/*
 * Hands the shared state's projection fields to projlib, which fills them from a parameter file
 * and later projects the map corners with them.
 */
#include "qvbore/projection_file.h"

#include "projlib/projection_file.h"
#include "qvcommon/console.h"
#include "qvcommon/numeric_helpers.h"

namespace qvbore {

void loadProjectionFile(SharedState& state) {
  state.projectionFileName = projlib::promptProjectionFile(
      state.pc, state.dataBaseName + ".PRJ", state.dmsSign, state.projector.set(), state.projectionCode,
      state.projectionParameters, state.centreLongitude, state.errorFlag);
  // Reset here because the call above is not given the set-up code; openProjectionFile leaves it
  // as it was.
  state.setupCode = 0;
}

ProjectionFileResult openProjectionFile(SharedState& state) {
  return projlib::openProjectionFile(state.pc, state.projectionFileName, state.dmsSign, state.projector.set(),
                                     state.projectionCode, state.projectionParameters, state.centreLongitude,
                                     state.errorFlag);
}

void computeMapExtent(SharedState& state, std::array<LatLon, 6>& corners, CornerFeet& cornerFeet, MapExtent& extent) {
  projlib::MapExtentOfCorners result;
  state.errorFlag =
      projlib::projectMapExtent(state.projector, state.setupCode, state.projectionCode, state.projectionParameters,
                                state.centreLongitude, qvcommon::kFeetPerKilometre, corners, result);
  // Results are copied only past this test, so after an error cornerFeet and extent keep the
  // caller's values, while corners was passed directly and may already be changed.
  if (state.errorFlag != 0) {
    qvcommon::waitForKey(state.pc, state.screen.lastTextRow);
    return;
  }
  cornerFeet = result.points;
  extent = result.extent;
}

}  // namespace qvbore
