#include "qvbore/projection_file.h"

#include "qvbore/common/console.h"
#include "qvbore/common/file_listing.h"
#include "qvbore/common/guarded.h"
#include "qvbore/common/numeric_helpers.h"
#include "projlib/projection_file.h"

namespace qvbore {
namespace {

constexpr int kChannel = 5;
constexpr qv::ItemKind kOneString[] = {qv::ItemKind::String};
// The starting values of the minimum and maximum searches.
constexpr double kFarAbove = 1e23;
constexpr double kFarBelow = -1e23;

}  // namespace

void loadProjectionFile(SharedState& state) {
  platform::Pc& pc = state.pc;
  pc.screen.clear();
  // No matching file is no error: the listing is only a help.
  qv::guarded(state.errorFlag, [&] { qv::listFiles(pc, "*.PRJ"); }, [](int) { return 1; });
  pc.screen.locate(25, 1);
  for (;;) {
    state.errorFlag = 0;
    std::string defaultName = state.dataBaseName + ".PRJ";
    std::string answer =
        qv::inputItems(pc, "ENTER FILENAME OF PROJECTION PARAMETERS (" + defaultName + ")", kOneString, true)[0].text;
    state.projectionFileName = qv::upperCase(answer.empty() ? defaultName : answer);
    qv::guarded(
        state.errorFlag, [&] { pc.files.open(kChannel, state.projectionFileName, platform::FileMode::Input); },
        [&](int) {
          pc.screen.line("AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE");
          pc.screen.line("RETURNING TO ALLOW RE-ENTRY.");
          return 1;
        });
    if (state.errorFlag == 1) continue;
    projlib::readProjectionFile(pc, state.dmsSign, state.projector.set(), state.projectionCode,
                                state.projectionParameters, state.centreLongitude, state.errorFlag);
    if (state.errorFlag == 0) break;
  }
  state.setupCode = 0;
  pc.screen.clear();
}

void computeMapExtent(SharedState& state, std::array<LatLon, 6>& corners, CornerFeet& cornerFeet, MapExtent& extent) {
  corners[kExtentLow].longitude = corners[kExtentHigh].longitude = state.centreLongitude;
  double lowest = kFarAbove, highest = kFarBelow;
  for (int i = kNorthWest; i <= kNorthEast; ++i) {
    lowest = qv::minDouble(lowest, corners[i].latitude);
    highest = qv::maxDouble(highest, corners[i].latitude);
  }
  corners[kExtentLow].latitude = lowest;
  corners[kExtentHigh].latitude = highest;

  double minX = kFarAbove, minY = kFarAbove, maxX = kFarBelow, maxY = kFarBelow;
  for (int i = kNorthWest; i <= kExtentHigh; ++i) {
    state.geoPoint = {corners[i].longitude, corners[i].latitude};
    state.projector.projectPoint(state.geoPoint, state.mapPoint, state.setupCode, state.projectionCode,
                                 projlib::kForward, state.projectionParameters, state.errorFlag);
    if (state.errorFlag != 0) {
      qv::waitForKey(state.pc, state.screen.lastTextRow);
      return;
    }
    cornerFeet[i] = {qv::kmToFeet(state.mapPoint[0]), qv::kmToFeet(state.mapPoint[1])};
    if (i > kNorthEast) continue;
    minX = qv::minDouble(minX, cornerFeet[i][0]);
    maxX = qv::maxDouble(maxX, cornerFeet[i][0]);
    minY = qv::minDouble(minY, cornerFeet[i][1]);
    maxY = qv::maxDouble(maxY, cornerFeet[i][1]);
  }
  for (int i : {kExtentLow, kExtentHigh}) {
    if (cornerFeet[i][0] >= minX && cornerFeet[i][0] <= maxX) {
      minY = qv::minDouble(minY, cornerFeet[i][1]);
      maxY = qv::maxDouble(maxY, cornerFeet[i][1]);
    }
  }
  extent = {{{minX, minY}, {maxX, maxY}}};
}

}  // namespace qvbore
