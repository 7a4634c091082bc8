#include "qvbore/map_types.h"

#include <cmath>

#include "qvbore/common/console.h"
#include "qvbore/common/number_format.h"

namespace qvbore {
namespace {

constexpr double kSecondsPerDegree = 3600;
// How far from a whole second a typed corner may come out in decimal degrees.
constexpr double kSecondTolerance = 1e-6;
constexpr int kMessageRow = 25;

int askMapType(SharedState& state) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.line("TYPES OF MAPS");
    pc.screen.lineEnd();
    for (int i = 0; i < static_cast<int>(kMapTypes.size()); ++i)
      pc.screen.line(qv::numberText(std::int32_t{i + 1}) + " - " + kMapTypes[static_cast<std::size_t>(i)].text);
    pc.screen.lineEnd();
    int type = qv::inputInteger(pc, 0, 0, "ENTER TYPE: ", 0, true);
    if (type >= 1 && type <= kOtherMapType) return type;
    pc.screen.locate(kMessageRow, 1);
    pc.screen.write("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    pc.keyboard.wait();
    qv::clearArea(pc, state.promptRow, state.promptFirstColumn, state.promptRow, state.promptLastColumn);
  }
}

LatLon askCorner(SharedState& state, std::string_view which) {
  state.pc.screen.line("ENTER LAT/LON OF " + std::string(which) + " CORNER");
  LatLon corner;
  projlib::readLatLonDms(state.pc, state.dmsSigns, 0, "N", corner.latitude, corner.longitude);
  return corner;
}

}  // namespace

bool onMapGrid(double degrees, float size) {
  double seconds = std::fabs(degrees) * kSecondsPerDegree;
  double gridSeconds = std::nearbyint(static_cast<double>(size) * kSecondsPerDegree);
  if (!std::isfinite(seconds) || gridSeconds <= 0) return false;
  double whole = std::nearbyint(seconds);
  return std::fabs(seconds - whole) <= kSecondTolerance && std::fmod(whole, gridSeconds) == 0;
}

std::array<LatLon, 4> cornersFromNorthWest(LatLon nw, const MapType& type) {
  LatLon sw{nw.latitude - type.height, nw.longitude};
  LatLon se{sw.latitude, nw.longitude + type.width};
  LatLon ne{nw.latitude, se.longitude};
  return {nw, sw, se, ne};
}

std::array<LatLon, 4> askSheetCorners(SharedState& state) {
  auto& pc = state.pc;
  int type = askMapType(state);
  if (type == kOtherMapType) {
    LatLon nw = askCorner(state, "NORTHWEST");
    LatLon sw = askCorner(state, "SOUTHWEST");
    LatLon se = askCorner(state, "SOUTHEAST");
    LatLon ne = askCorner(state, "NORTHEAST");
    return {nw, sw, se, ne};
  }
  const MapType& mapType = kMapTypes[static_cast<std::size_t>(type - 1)];
  for (;;) {
    LatLon nw = askCorner(state, "NORTHWEST");
    if (onMapGrid(nw.latitude, mapType.height) && onMapGrid(nw.longitude, mapType.width))
      return cornersFromNorthWest(nw, mapType);
    pc.screen.line("INVALID COORDINATE FOR THIS TYPE OF MAP");
    pc.screen.line("NOT MULTIPLE OF " + qv::freeForm(mapType.height) + " BY " + qv::freeForm(mapType.width) +
                   "DEGREES");
    pc.screen.line("CHECK AND RE-ENTER");
  }
}

}  // namespace qvbore
