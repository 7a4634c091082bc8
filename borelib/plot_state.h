#pragma once
// The state of the plot library that a graphic program keeps for its plots: the
// device and units of the drawing, the plot window, the plotter line types and the
// screen configuration. The main program and the editor each embed these in their
// own program state.

#include <array>
#include <cstdint>
#include <string>

#include "qvbore/common/numeric_helpers.h"

namespace borelib {

// One plotter line type of CONFIG8.PLT: its HP-GL pattern number and pattern length,
// and the pattern percentage the plotter set-up computes from the length.
struct LineType {
  std::int16_t number = 0;
  float length = 0;
  float percent = 0;
};
inline constexpr int kLineTypes = 18;
// Line type k (1 to 18) is element k - 1; line type 0, the solid line, has no entry.
using LineTypeTable = std::array<LineType, kLineTypes>;

// The window of a plot in plot inches, against which drawing is clipped; a point on
// an edge is inside.
struct PlotWindow {
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
};

// What CONFIG8.SCR gives the screen plots.
struct ScreenConfig {
  std::string screenType;
  int screenMode = 0;  // graphics mode of the screen plots
  int screenMaxX = 0;  // bounds of the plot viewport, pixels
  int screenMaxY = 0;
  float screenAspect = 0;  // pixel height over width on a 4:3 display
  int lastTextRow = 25;    // row of prompts and messages during screen plots
};

// The device a plot draws on ("S" screen, "P" plotter, "D" disk file) and how plot
// inches become its units.
struct PlotSettings {
  std::string device;
  qv::PlotUnits units;
  // The screen dash pattern of the line type chosen last (0: solid).
  int screenLineStyle = 0;
  PlotWindow window;
};

}  // namespace borelib
