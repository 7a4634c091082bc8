#pragma once
// Filling a polygon with a pattern of symbols: rows of the symbols of CONFIG8.SYM laid
// along the scan lines of the fills (hatching.h), upright or each turned at random.

#include <random>
#include <span>

#include "borelib/plot_state.h"
#include "platform/pc.h"

namespace borelib {

// What a symbol fill lays down: the symbol number and its scale (device units per
// symbol unit), the spacings in inches, and whether each symbol is turned at random.
struct SymbolPattern {
  int symbol = 0;
  float scale = 0;
  // Between the symbols along a row, and twice the distance between the rows.
  float xSpacing = 0, ySpacing = 0;
  bool randomRotate = false;
};

// Fills the polygon (plot inches) on the plot with the pattern's symbols in rows
// ySpacing / 2 apart, xSpacing apart along a row; each position inside the plot's
// window is placed on the device (deviceX, deviceY) and its symbol drawn in the colour
// with label value 0 and angle 0, or with a random angle from random when the pattern
// says so. A spacing of 0 or less draws nothing; one smaller than a device unit is
// refused as in hatchPolygon.
void fillPolygonWithSymbols(platform::Pc& pc, const PlotSettings& plot, std::span<const float> x,
                            std::span<const float> y, const SymbolPattern& pattern, const SymbolTables& symbols,
                            const FontArray& font, int colour, std::minstd_rand& random);

}  // namespace borelib
