#pragma once
// The set-up that opens every plot on the plotter and in an HP-GL disk file.

#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"

namespace borelib {

// The plotter's scaling points P1 and P2, in plotter units.
struct ScalingPoints {
  float p1x = 0;
  float p1y = 0;
  float p2x = 0;
  float p2y = 0;
};

// The origin correction of a plot on paper with these scaling points: a plotter whose
// P1 lies below and left of its origin has the origin inside the paper, and the plot
// is centred on it; otherwise there is no correction.
OriginCorrection originCorrection(const ScalingPoints& points);

// Writes the set-up instructions to channel 4. On "P" it waits for the plotter's
// answer to each ESC . L query (a pause of a second after each group) and reads P1 and
// P2 back into points; on any other device the points are used as given. rotate "Y"
// turns the plot through 90 degrees. The pattern percentages of the line types are
// computed from their lengths and the P1-P2 diagonal; a diagonal of zero raises
// Division by zero (11) after the set-up lines. The plot keeps the origin correction
// returned in its placement.
OriginCorrection initPlotter(platform::Pc& pc, std::string_view device, std::string_view rotate,
                             LineTypeTable& lineTypes, float velocity, float force, ScalingPoints& points);

}  // namespace borelib
