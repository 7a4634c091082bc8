#pragma once
// Clipping of polylines in plot inches to the plot window, before they are turned
// into device units and drawn.

#include <span>
#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"

namespace borelib {

// Where a point lies against the window: 1 left, 2 right, 4 below, 8 above, added;
// 0 inside (an edge counts as inside).
int regionCode(float x, float y, const PlotWindow& window);

// Draws the polyline through the points x[i], y[i] (plot inches), each segment
// clipped to the window by the Cohen-Sutherland method and then turned into device
// units: ToPlotUnits(x + xOffset, originX), ToPlotUnits(y + yOffset, originY). A
// visible segment starts with a move unless it begins where the last one ended; the
// segments keep the direction of the point list. The plotter pen is raised at the end.
void drawClippedPolyline(platform::Pc& pc, const qvcommon::PlotUnits& units, std::string_view device,
                         std::span<const float> x, std::span<const float> y, float xOffset, float yOffset,
                         float originX, float originY, const PlotWindow& window, int colour, int style);

}  // namespace borelib
