#pragma once
// The frame of a section view: the elevation axes on the left and right with their
// ticks and labels, and the base line between them. Ticks go from the end elevation
// up in steps of the tick interval while they do not pass the base elevation; an
// elevation that is a whole multiple of the vertical scale is labelled with its whole
// number, the label's baseline on the tick. Each axis line runs from its last tick
// down to the frame bottom (the top only when the interval divides the frame height).

#include "qvbore/plots/plot_device.h"
#include "qvbore/shared_state.h"

namespace qvbore {

struct SectionFrame {
  float baseElevation = 0;
  float tickInterval = 0;
  float labelHeight = 0;  // inches: the left labels are reckoned this wide a character
  int colour = 0;         // the colour the frame pen gave
};

// At x offset: ticks 100 plotter units to the left, labels ending 100 units left of
// the ticks, each character reckoned the label height wide.
void drawLeftAxis(SharedState& state, const SectionFrame& frame);

// The base line from the left axis to rightX (inches, the x offset included), then the
// right axis there: ticks 100 units to the right, labels from 200 units right of it.
void drawBaseLineAndRightAxis(SharedState& state, const SectionFrame& frame, float rightX);

// What a section view covers in device units once the plot's units and origin are
// known, for the HP-GL range check: the window its columns are clipped to (placed with
// the y offset), the frame of a section lengthInches long with its axis labels, and
// with legend the legend and its identifiers. Well identifiers above the window and
// traces are not foreseen: a point of them beyond HP-GL is refused where it is drawn.
DeviceBox sectionExtent(const SharedState& state, const borelib::PlotSettings& plot, const SectionFrame& frame,
                        float lengthInches, bool legend);

}  // namespace qvbore
