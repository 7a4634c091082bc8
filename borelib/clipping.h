#pragma once
// Clipping of polylines in plot inches to the plot window, before they are turned
// into device units and drawn.

#include <span>

#include "borelib/plot_state.h"
#include "platform/pc.h"

namespace borelib {

// Where a point lies against the window: 1 left, 2 right, 4 below, 8 above, added;
// 0 inside (an edge counts as inside).
int regionCode(float x, float y, const PlotWindow& window);

// Draws the polyline through the points x[i], y[i] (plot inches) on the plot's device,
// in the colour and the plot's screen line style: each segment is clipped to the
// plot's window by the Cohen-Sutherland method and then placed on the device
// (deviceX, deviceY). A visible segment starts with a move unless it begins where the
// last one ended; the segments keep the direction of the point list. The plotter pen is
// raised at the end.
void drawClippedPolyline(platform::Pc& pc, const PlotSettings& plot, std::span<const float> x, std::span<const float> y,
                         int colour);

}  // namespace borelib
