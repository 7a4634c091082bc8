#pragma once
// Filling a polygon with a pattern of symbols: rows of the symbols of CONFIG8.SYM laid
// along the scan lines of the fills (hatching.h), upright or each turned at random.

#include <random>
#include <span>
#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "qvcommon/numeric_helpers.h"

namespace borelib {

// Fills the polygon (plot inches) with symbols in rows ySpacing / 2 apart, xSpacing
// apart along a row, each position inside the window drawn with label value 0 and
// angle 0, or a random angle from random when randomRotate is "Y". A spacing of 0 or
// less draws nothing; one smaller than a device unit is refused as in hatchPolygon.
void fillPolygonWithSymbols(platform::Pc& pc, const qvcommon::PlotUnits& units, std::string_view device,
                            std::span<const float> x, std::span<const float> y, float xSpacing, float ySpacing,
                            float xOffset, float yOffset, float originX, float originY, const PlotWindow& window,
                            std::string_view randomRotate, int symbol, float scale, const SymbolTables& symbols,
                            const FontArray& font, int colour, std::minstd_rand& random);

}  // namespace borelib
