#pragma once
// The unit conversions of the editor: plot inches and plotter units on the screen,
// projected kilometres and plot inches at a map scale, and the degrees, minutes and
// seconds text of a coordinate.

#include <cstdint>
#include <string>

namespace qvamend {

inline constexpr float kPlotterUnitsPerInch = 1016;
// The screen has no origin offset.
inline constexpr std::int32_t kDeviceOriginOffset = 0;

// Plot inches to plotter units on the screen: value x 1016 - centre offset, to the
// nearest integer, a half to the even one.
std::int32_t toPlotUnits(float value, float centreOffset);
// Its inverse: (units - origin offset + centre offset) / 1016.
float plotUnitsToInches(float units, float centreOffset);

// Projected kilometres to plot inches at the scale 1:scale, from an origin: (km -
// origin) x factor / scale, worked out in double precision and given as a single (the
// factor is always InchesPerKm). The double form serves checks that a single would
// blur.
double kmToPlotInchesDouble(float factor, double km, double originKm, float scale);
float kmToPlotInches(float factor, double km, double originKm, float scale);
// Plot inches back to kilometres: inches x scale / factor + origin.
double plotInchesToKm(float factor, float inches, double originKm, float scale);

// Which hemisphere letters a coordinate text takes.
enum class Coordinate { Latitude = 1, Longitude = 2 };

// The 13-character text of a coordinate in decimal degrees: degrees from column 1,
// minutes from column 5, the first five characters of the seconds from column 8, and
// in column 13 the letter N or S (a latitude), E or W (a longitude), blank for 0.
std::string formatDegreesDms(Coordinate type, double degrees);

}  // namespace qvamend
