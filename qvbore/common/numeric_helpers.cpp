/*
 * Scales coordinates to plot positions and converts positions to long-integer plot units.
 */
#include "qvbore/common/numeric_helpers.h"

#include "qvbore/common/text_items.h"

namespace qv {

std::int32_t toPlotUnits(const PlotUnits& units, double value, double centreOffset) {
  return toLongInteger(value * units.unitsPerInch + (units.originOffset - centreOffset));
}

// A value equal to origin lands on offset; scale must not be zero.
double scaleCoordinate(const PlotUnits& units, double value, double origin, double scale, double offset) {
  return (value - origin) * units.inchesPerFoot / scale + offset;
}

}  // namespace qv
