#pragma once
// The map window of the data base: its projection file, its corners projected, the
// extent in kilometres and in latitude and longitude, and the window of the whole map.

#include "qvamend/editor_state.h"

namespace qvamend {

// Asks for the projection parameter file (the name held, or the data base name +
// ".PRJ", by default) until one is read; all 13 projections are accepted. The name
// accepted is held; SetupCode becomes 0.
void promptProjectionFile(EditorState& state);

// Projects a point, kilometres; err is the projection's error (its message shown).
KmPoint geographicToProjected(EditorState& state, double latitude, double longitude, int& err);
LatLon projectedToGeographic(EditorState& state, double x, double y, int& err);

// Asks for the projection file, then projects the corners and the central meridian at
// the lowest and highest corner latitude: the extent is that of the four corners,
// widened in y by the central-meridian points that lie within their x range (the
// curved northern and southern edges of a conic map). Returns false when a point
// could not be projected (its error has been shown); the extent is then not set.
bool computeMapWindow(EditorState& state);

// The size of the whole map in plot inches at the map scales, in double precision.
struct MapSize {
  double x = 0;
  double y = 0;
};
MapSize mapSizeInches(const EditorState& state);
// The editor draws maps of at most 60 inches either way; the test is made in double
// precision, so that a map a millionth of an inch too large is one.
inline constexpr double kLargestMapInches = 60;
inline bool mapTooLarge(const MapSize& size) { return size.x > kLargestMapInches || size.y > kLargestMapInches; }

// The whole map becomes the window: the plot window from (0, 0) to its size, the
// centre offsets half of that in plotter units, both zoom factors 1, and the
// geographic window the corners' extent.
void setOriginalWindow(EditorState& state);

}  // namespace qvamend
