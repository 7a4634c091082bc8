#pragma once
// A map sheet registered on the digitizing tablet by its corners: the rotation of the
// sheet's west edge on the tablet against the same edge on the map, and one scale in
// each direction, with the digitized southwest corner as the origin. Tablet values are
// singles, as the tablet gives them; map values are kilometres of the projection.

#include <array>
#include <optional>

#include "projlib/projection.h"
#include "qvbore/shared_state.h"

namespace qvbore {

struct TabletPoint {
  float x = 0;
  float y = 0;
};

struct TabletRegistration {
  float rotation = 0;  // radians
  float sine = 0;
  float cosine = 1;
  float sx = 0;  // kilometres per tablet unit, either sign
  float sy = 0;
  TabletPoint origin;            // the digitized southwest corner
  projlib::MapPoint originKm{};  // the southwest corner on the map
};

// The registration from the corners NW, SW, SE, NE on the tablet and on the map (the
// NE corner takes no part). Nothing when the digitized corners leave no scale to
// compute: NW or SE on top of SW, or edges without length across the rotation.
std::optional<TabletRegistration> registerSheet(const std::array<TabletPoint, 4>& tablet,
                                                const std::array<projlib::MapPoint, 4>& sheetKm);

// A tablet point in map kilometres.
projlib::MapPoint tabletToMap(const TabletRegistration& r, TabletPoint p);

// The two scales differ by more than 2 % of the x scale.
bool scalesDiffer(const TabletRegistration& r);

}  // namespace qvbore
