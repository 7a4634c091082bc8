#pragma once
// The state of the plot library that a graphic program keeps for its plots: the
// device and units of the drawing, the plot window, the plotter line types, the
// screen configuration, the stroke font and the symbol tables. The main program and
// the editor each embed these in their own program state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "qvcommon/numeric_helpers.h"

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

// Where the plot origin lies, in plotter units: the correction of the paper centre
// that the plotter set-up returns, or the one a screen plot takes to centre its world
// window. It is the centre offset of ToPlotUnits.
struct OriginCorrection {
  float x = 0;
  float y = 0;
};

// How a point in plot inches lands on the device: shifted by the offsets (inches),
// then turned into device units with the origin correction: ToPlotUnits(x + xOffset,
// origin.x), ToPlotUnits(y + yOffset, origin.y).
struct PlotPlacement {
  float xOffset = 0;
  float yOffset = 0;
  OriginCorrection origin;
};

// The device a plot draws on ("S" screen, "P" plotter, "D" disk file), how plot inches
// become its units and where they land, the window its drawing is clipped to, and the
// screen dash pattern of its current line type. A plot sets them up once and passes
// them to every drawing call in plot inches; a part drawn with other offsets or
// another window (a legend) is drawn with a copy that has them changed.
struct PlotSettings {
  std::string device;
  qvcommon::PlotUnits units;
  // The screen dash pattern of the line type chosen last (0: solid); the plot keeps
  // what selectLineType returns here.
  int screenLineStyle = 0;
  PlotWindow window;
  PlotPlacement placement;
};

// A stroke font in memory: the number pairs of its file in order, then the terminator
// pair (0, 0). The pairs form glyph records: a header (character code, point count n)
// and n points in glyph units, 32 of them the character height; the point (-64, -64)
// is a lift mark. A loaded font holds at most 4999 pairs of its file, and every
// record that the glyph search can reach lies wholly within them.
struct FontPair {
  std::int16_t first = 0;
  std::int16_t second = 0;
};
inline constexpr int kMaxFontPairs = 4999;
inline constexpr int kMaxGlyphPoints = 150;
inline constexpr std::int16_t kLiftMark = -64;
struct FontArray {
  // A font without any glyph until one is loaded.
  std::vector<FontPair> pairs{FontPair{}};
};

// The symbols of CONFIG8.SYM, as singles in file order. Each header row gives a
// symbol's number, its instruction count, its label x and y offsets (units of 100
// plotter units) and label height (inches), and the row (from 1) of its first
// instruction; the row after the last symbol is the terminator, number and count 0.
// Instructions carry their opcode as a code: 1 "PU", 2 "PD", 3 "CI", 4 "PM".
struct SymbolHeader {
  float number = 0;
  float count = 0;
  float labelX = 0;
  float labelY = 0;
  float labelHeight = 0;
  float first = 0;
};
struct SymbolInstruction {
  float code = 0;
  float x = 0;
  float y = 0;
};
inline constexpr int kMaxSymbols = 199;  // the 200th header row is the terminator
inline constexpr int kMaxSymbolInstructions = 2000;
inline constexpr int kMaxInstructionsPerSymbol = 50;
inline constexpr int kMaxPolygonVertices = 100;
struct SymbolTables {
  std::vector<SymbolHeader> headers{SymbolHeader{}};
  std::vector<SymbolInstruction> instructions;
};

// What a loader of a font or symbol file reports: status 0 when loaded, and otherwise
// the lines of the message it has shown.
struct LoadResult {
  int status = 0;
  std::vector<std::string> message;
};

}  // namespace borelib
