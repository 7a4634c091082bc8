/*
 * Converts plot inches and ground feet by plain arithmetic on the settings passed in; the step to
 * device units also rounds, through toLongInteger.
 */
#include "qvcommon/numeric_helpers.h"

#include "qvcommon/text_items.h"

namespace qvcommon {

std::int32_t toPlotUnits(const PlotUnits& units, double value, double centreOffset) {
  return toLongInteger(value * units.unitsPerInch + (units.originOffset - centreOffset));
}

double scaleCoordinate(const PlotUnits& units, double value, double origin, double scale, double offset) {
  return (value - origin) * units.inchesPerFoot / scale + offset;
}

}  // namespace qvcommon
