/*
 * Steps scan lines up through a polygon and sets symbols at even intervals along the pieces of
 * each line. Both loops advance by adding a float spacing and stop once the addition no longer
 * changes the value. Positions outside the plot window are skipped; the others are converted to
 * device units and drawn.
 */
#include "borelib/symbol_fill.h"

#include <algorithm>

#include "borelib/clipping.h"
#include "borelib/device.h"
#include "borelib/hatching.h"
#include "borelib/symbols.h"

namespace borelib {

void fillPolygonWithSymbols(platform::Pc& pc, const PlotSettings& plot, std::span<const float> x,
                            std::span<const float> y, const SymbolPattern& pattern, const SymbolTables& symbols,
                            const FontArray& font, int colour, std::minstd_rand& random) {
  const float xSpacing = pattern.xSpacing, ySpacing = pattern.ySpacing;
  const PlotWindow& window = plot.window;
  // The negated tests refuse a NaN spacing too.
  if (!(ySpacing > 0) || !(xSpacing > 0)) return;
  if (!fillSpacingDrawn(pc, plot.units, ySpacing) || !fillSpacingDrawn(pc, plot.units, xSpacing)) return;
  const std::size_t n = std::min(x.size(), y.size());
  auto [low, high] = polygonYRange(y.first(n));
  if (low < window.minY) low = window.minY;
  if (high > window.maxY) high = window.maxY;
  const float step = ySpacing / 2;
  // Half a step low because the loop adds a step first: ySpacing 1 and low 2 put rows at 2.25,
  // 2.75 and so on.
  float lineY = low - step / 2;
  long line = 0;
  Intersections xs;
  int count = 0;
  for (;;) {
    const float next = lineY + step;
    if (!(next > lineY)) return;
    lineY = next;
    if (lineY > high) return;
    ++line;
    if (!scanLineIntersections(pc, lineY, x.first(n), y.first(n), xs, count)) return;
    forEachScanPiece(xs, count, line, [&](float xa, float xb) {
      // A piece from 1 to 3 with xSpacing 0.5 takes 1.25, 1.75, 2.25 and 2.75; one shorter than a
      // spacing takes none.
      for (float xp = xa + 0.5f * xSpacing; xp <= xb - 0.5f * xSpacing;) {
        if (regionCode(xp, lineY, window) == 0) {
          float angle = 0;
          if (pattern.randomRotate) {
            // The added 1 keeps u below 1, so a full turn does not repeat angle 0.
            double u =
                static_cast<double>(random() - random.min()) / (static_cast<double>(random.max() - random.min()) + 1);
            angle = static_cast<float>(u * 6.2831853);
          }
          drawSymbol(pc, plot.device, deviceX(plot, xp), deviceY(plot, lineY), pattern.symbol, symbols, font,
                     pattern.scale, angle, colour, 0);
        }
        const float nextX = xp + xSpacing;
        // Ends this piece only; the scan lines go on.
        if (!(nextX > xp)) return;
        xp = nextX;
      }
    });
  }
}

}  // namespace borelib
