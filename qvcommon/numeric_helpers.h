#pragma once
// Small shared conversions of the plots and the editor: minimum and maximum, plot
// inches to plotter units, ground feet to plot inches, kilometres to feet.

#include <cstdint>

namespace qvcommon {

// The settings that turn plot inches into device units; the plot options set them
// before they draw (on the plotter the origin is 50 units in; on the screen 0).
struct PlotUnits {
  float unitsPerInch = 1016;
  std::int32_t originOffset = 0;
  float inchesPerFoot = 12;
};

// The smaller or the larger of two values; the first when they are equal.
inline float minSingle(float a, float b) { return b < a ? b : a; }
inline float maxSingle(float a, float b) { return b > a ? b : a; }
inline double minDouble(double a, double b) { return b < a ? b : a; }
inline double maxDouble(double a, double b) { return b > a ? b : a; }

// value (plot inches) * unitsPerInch + (originOffset - centreOffset), rounded half to
// even. The centre offset is the plotter-unit correction of the paper centre.
std::int32_t toPlotUnits(const PlotUnits& units, double value, double centreOffset);

// (value - origin) * inchesPerFoot / scale + offset: feet on the ground to plot inches
// at a map scale of 1:scale, shifted by offset inches.
double scaleCoordinate(const PlotUnits& units, double value, double origin, double scale, double offset);

inline constexpr double kFeetPerKilometre = 3280.84;
inline double kmToFeet(double km) { return km * kFeetPerKilometre; }

}  // namespace qvcommon
