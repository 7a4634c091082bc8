#pragma once
// The frame of the plan view: the map window of its four corners at its two scales,
// the size checks made before any device is touched, the corner braces and the
// graticule tick marks drawn after the wells.
//
// The map has no drawn frame: its window runs from 0 to the projected extent of the
// corners at the map scales; a point in feet lies (feet - extent minimum) * 12 / scale
// inches into it. Offsets shift the whole map on the device.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "borelib/plot_state.h"
#include "qvbore/plots/plan_control.h"
#include "qvbore/plots/plot_device.h"
#include "qvbore/projection_file.h"
#include "qvbore/shared_state.h"

namespace qvbore {

// The largest map, across or up with its offset, a plotter takes.
inline constexpr float kMaxMapInches = 60;

struct PlanMap {
  std::array<LatLon, 6> corners{};
  CornerFeet cornerFeet{};
  MapExtent extent{};  // feet
  float scaleX = 1;
  float scaleY = 1;
  float xOffset = 0;
  float yOffset = 0;
  borelib::PlotWindow window;

  // Plot inches of a point in feet, offsets not included.
  double inchesX(double feet) const;
  double inchesY(double feet) const;
};

enum class MapOutcome {
  Ready,
  // A corner cannot be projected: the projection has said why and a key was taken.
  NotProjected,
  // The corners project to a line or a point: there is no map to draw.
  NoArea,
};

// The map of the control file's corners, scales and offsets: its extent projected
// with the projection read last, and its window.
MapOutcome makePlanMap(SharedState& state, const PlanControl& control, PlanMap& map);

// The size of the map on the device, window and offset, inches.
struct MapSize {
  float x = 0;
  float y = 0;
  bool tooLarge() const { return x > kMaxMapInches || y > kMaxMapInches; }
};
MapSize mapSize(const PlanMap& map);

// The lines that refuse a map over 60 inches, with its size.
std::vector<std::string> mapTooLargeLines(const MapSize& size);
// "MAP SIZE(X,Y)= " and the size of a map that fits.
std::string mapSizeLine(const MapSize& size);

// What the plan view covers in device units once the plot's units and origin are
// known, for the HP-GL range check: the window placed with the offsets, widened by the
// reach of the tick marks, of the posting symbol and of a row of labels right of it
// (symbolReach: the farthest a posting symbol reaches, in device units). Labels stacked
// below that row are not foreseen: a point of them beyond HP-GL is refused where it
// is drawn.
DeviceBox planExtent(const SharedState& state, const borelib::PlotSettings& plot, const PlanMap& map,
                     const PlanControl& control);

// Symbol 50 in pen 1 (7 on the screen) at the four corners, NW upright and each following corner a
// quarter turn further counter-clockwise. False when the table has no symbol 50.
bool drawCornerBraces(SharedState& state, const PlanMap& map);

// The latitudes and longitudes of the graticule: the corners' extent widened to whole
// steps of delta degrees (towards minus infinity below, one step beyond above, the
// largest longitude 0.00002 degree further still, against the rounding of the steps).
struct TickBounds {
  double minLatitude = 0;
  double maxLatitude = 0;
  double minLongitude = 0;
  double maxLongitude = 0;
};
TickBounds tickBounds(const std::array<LatLon, 6>& corners, double delta);

// The graticule nodes: minimum + k * delta up to the maximum, each way.
struct TickNodes {
  TickBounds bounds;
  double delta = 0;
  double latitudes = 0;  // whole numbers of nodes
  double longitudes = 0;
  double count() const { return latitudes * longitudes; }
  double latitude(long k) const { return bounds.minLatitude + static_cast<double>(k) * delta; }
  double longitude(long k) const { return bounds.minLongitude + static_cast<double>(k) * delta; }
};
TickNodes tickNodes(const std::array<LatLon, 6>& corners, double delta);

// More nodes than a map takes ticks for: a step so small asks again.
inline constexpr double kMaxTickNodes = 100000;

enum class TickOutcome {
  Drawn,
  Stopped,       // the user stopped them (F9, then Q)
  NotProjected,  // a node cannot be projected: its message has been shown
  NoSymbol,      // the tick symbol 9 is not in the table
};

// Symbol 9 in pen 1 (7 on the screen) at every node inside the window, but those within 0.0001 inch of
// a window corner when the braces stand there. After each node, stop is asked whether
// the user stopped the drawing. On NotProjected, node tells which.
TickOutcome drawGraticule(SharedState& state, const PlanMap& map, const TickNodes& nodes, bool braces,
                          const std::function<bool()>& stop, LatLon& node);

}  // namespace qvbore
