#include "qvbore/map_sheet_prompts.h"

#include "projlib/angles.h"
#include "qvbore/map_grid.h"
#include "qvcommon/console.h"
#include "qvcommon/number_format.h"

namespace qvbore {
namespace {

constexpr int kNoticeRow = 25;

// A corner typed as degrees, minutes, seconds and a hemisphere letter each.
LatLon readCorner(SharedState& state, const char* heading) {
  state.pc.screen.line(heading);
  LatLon corner;
  projlib::readLatLonDms(state.pc, state.dmsSign, 0, "N", corner.latitude, corner.longitude);
  return corner;
}

}  // namespace

int askMapType(SharedState& state, bool clearPromptLine) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.line("TYPES OF MAPS");
    pc.screen.lineEnd();
    for (int i = 1; i <= kMapTypes; ++i) pc.screen.line(qvcommon::numberText(i) + " - " + mapType(i).menuText);
    pc.screen.lineEnd();
    int type = qvcommon::inputInteger(pc, 0, 0, "ENTER TYPE: ", 0, true);
    if (type >= 1 && type <= kMapTypes) return type;
    pc.screen.locate(kNoticeRow, 1);
    pc.screen.line("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    pc.keyboard.wait();
    if (clearPromptLine)
      qvcommon::clearArea(pc, state.promptRow, state.promptFirstColumn, state.promptRow, state.promptLastColumn);
  }
}

std::array<LatLon, 4> askMapCorners(SharedState& state, int type) {
  auto& pc = state.pc;
  if (type == kOtherMapType) {
    LatLon nw = readCorner(state, "ENTER LAT/LON OF NORTHWEST CORNER");
    LatLon sw = readCorner(state, "ENTER LAT/LON OF SOUTHWEST CORNER");
    LatLon se = readCorner(state, "ENTER LAT/LON OF SOUTHEAST CORNER");
    LatLon ne = readCorner(state, "ENTER LAT/LON OF NORTHEAST CORNER");
    return {nw, sw, se, ne};
  }
  const MapType& t = mapType(type);
  for (;;) {
    LatLon northWest = readCorner(state, "ENTER LAT/LON OF NORTHWEST CORNER");
    if (auto grid = gridCorners(type, northWest)) return *grid;
    pc.screen.line("INVALID COORDINATE FOR THIS TYPE OF MAP");
    pc.screen.line("NOT MULTIPLE OF " + qvcommon::freeForm(t.latitudeExtent) + " BY " +
                   qvcommon::freeForm(t.longitudeExtent) + "DEGREES");
    pc.screen.line("CHECK AND RE-ENTER");
  }
}

}  // namespace qvbore
