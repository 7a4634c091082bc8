#pragma once
// Hatching and filling of polygons made of one or more closed rings in sequence: each
// ring ends with a repetition of its own first point and the next ring starts after
// it (a ring that does not come back to its first point has no closing edge).
//
// All fills go along scan lines: the crossings of a line with the edges, sorted, are
// taken in pairs, from the left on odd lines and from the right on even ones, so the
// pen runs back and forth; with an odd number of crossings one is left over.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "qvcommon/numeric_helpers.h"

namespace borelib {

inline constexpr int kMaxIntersections = 100;
using Intersections = std::array<float, kMaxIntersections>;

// The crossings of the line y = lineY with the polygon's edges, sorted ascending, in
// xs[0..count). An edge counts its start point and not its end point, so a horizontal
// edge never crosses. More than 100 crossings print "MORE THAN 100
// INTERSECTIONS-ABORTING HATCH" at the text cursor and return false.
bool scanLineIntersections(platform::Pc& pc, float lineY, std::span<const float> x, std::span<const float> y,
                           Intersections& xs, int& count);

// Sorts xs[0..count) ascending by exchanges; equal values keep their places.
void sortIntersections(std::span<float> xs);

// The pieces of scan line number line (from 1) of the crossings xs[0..count): odd lines
// from the left, even lines from the right, each piece from its first crossing to its
// second.
template <class Piece>
void forEachScanPiece(const Intersections& xs, int count, long line, Piece&& piece) {
  for (int k = 2; k <= count; k += 2) {
    if (line % 2 == 1)
      piece(xs[static_cast<std::size_t>(k - 2)], xs[static_cast<std::size_t>(k - 1)]);
    else
      piece(xs[static_cast<std::size_t>(count - k + 1)], xs[static_cast<std::size_t>(count - k)]);
  }
}

// The smallest and largest y of a polygon, from the start values 1E+08 and -1E+08.
std::pair<float, float> polygonYRange(std::span<const float> y);

// The spacing of the lines of a fill in plot inches: 0 or less draws nothing. One below
// a device unit is refused with "HATCH SPACING TOO SMALL-ABORTING HATCH" at the text
// cursor: its lines could not be told apart, and one too small to move a line on would
// never end the fill. True when the fill is drawn.
bool fillSpacingDrawn(platform::Pc& pc, const qvcommon::PlotUnits& units, float spacing);

// Hatches the polygon (plot inches) on the plot with lines at angle degrees
// counter-clockwise from the x axis, spacing inches apart, the first half a spacing
// inside the polygon's extent across them; each line piece is a clipped polyline of
// two points (drawClippedPolyline) in the colour. Lines outside the plot's window are
// not tried. A spacing of 0 or less draws nothing; one smaller than a device unit is
// refused with "HATCH SPACING TOO SMALL-ABORTING HATCH" at the text cursor.
void hatchPolygon(platform::Pc& pc, const PlotSettings& plot, std::span<const float> x, std::span<const float> y,
                  float angle, float spacing, int colour);

// Fills the polygon (device units) with horizontal lines 8 units apart, solid, not
// clipped: each piece a move in the colour and a draw.
void fillPolygonDevice(platform::Pc& pc, std::string_view device, std::span<const float> x, std::span<const float> y,
                       int colour);

}  // namespace borelib
