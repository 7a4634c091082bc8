/*
 * Converts between plot inches, plotter units and projected kilometres, and adds hemisphere
 * letters to coordinate text, each result depending on the arguments alone.
 */
#include "qvamend/conversions.h"

#include "qvcommon/console.h"
#include "qvcommon/numeric_helpers.h"

namespace qvamend {

std::int32_t toPlotUnits(float value, float centreOffset) {
  static constexpr qvcommon::PlotUnits kScreenUnits{kPlotterUnitsPerInch, kDeviceOriginOffset, 12};
  return qvcommon::toPlotUnits(kScreenUnits, value, centreOffset);
}

float plotUnitsToInches(float units, float centreOffset) {
  // With a centre offset of 508, 508 units give (508 - 0 + 508) / 1016 = 1 inch.
  return (units - static_cast<float>(kDeviceOriginOffset) + centreOffset) / kPlotterUnitsPerInch;
}

double kmToPlotInchesDouble(float factor, double km, double originKm, float scale) {
  return (km - originKm) * factor / scale;
}

float kmToPlotInches(float factor, double km, double originKm, float scale) {
  return static_cast<float>(kmToPlotInchesDouble(factor, km, originKm, scale));
}

double plotInchesToKm(float factor, float inches, double originKm, float scale) {
  // Widening inches first keeps the whole expression in double precision.
  return static_cast<double>(inches) * scale / factor + originKm;
}

std::string formatDegreesDms(Coordinate type, double degrees) {
  char letter = ' ';
  // A longitude of -75 fails this test, passes the next and gets W.
  if (degrees > 0) letter = type == Coordinate::Latitude ? 'N' : 'E';
  if (degrees < 0) letter = type == Coordinate::Latitude ? 'S' : 'W';
  return qvcommon::degreesMinutesSeconds(degrees) + letter;
}

}  // namespace qvamend
