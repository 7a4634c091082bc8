#include "borelib/clipping.h"

#include <algorithm>
#include <utility>

#include "borelib/device.h"

namespace borelib {
namespace {

struct Point {
  float x;
  float y;
};

// Moving an end onto an edge makes its code lose that edge; rounding can bring a
// bit back, so the loop is bounded and a segment still unresolved after this many
// steps is taken as invisible.
constexpr int kMaxClipSteps = 16;

}  // namespace

int regionCode(float x, float y, const PlotWindow& w) {
  int code = 0;
  if (w.minX > x)
    code += 1;
  else if (x > w.maxX)
    code += 2;
  if (w.minY > y)
    code += 4;
  else if (y > w.maxY)
    code += 8;
  return code;
}

void drawClippedPolyline(platform::Pc& pc, const PlotSettings& plot, std::span<const float> x, std::span<const float> y,
                         int colour) {
  const PlotWindow& w = plot.window;
  const std::string_view device = plot.device;
  // The end of the previous segment; far off, so the first visible segment moves.
  Point last{-1E+23f, -1E+23f};
  std::size_t count = std::min(x.size(), y.size());
  for (std::size_t i = 1; i < count; ++i) {
    Point a{x[i - 1], y[i - 1]}, b{x[i], y[i]};
    int ca = regionCode(a.x, a.y, w), cb = regionCode(b.x, b.y, w);
    bool reversed = false;
    bool visible = false;
    for (int step = 0; step < kMaxClipSteps; ++step) {
      if ((ca & cb) != 0) break;
      if (ca == 0 && cb == 0) {
        visible = true;
        break;
      }
      if (cb == 0) {
        std::swap(a, b);
        std::swap(ca, cb);
        reversed = !reversed;
      }
      if (cb & 8) {
        b.x = b.x + (a.x - b.x) * (w.maxY - b.y) / (a.y - b.y);
        b.y = w.maxY;
      } else if (cb & 4) {
        b.x = b.x + (a.x - b.x) * (w.minY - b.y) / (a.y - b.y);
        b.y = w.minY;
      } else if (cb & 2) {
        b.y = b.y + (a.y - b.y) * (w.maxX - b.x) / (a.x - b.x);
        b.x = w.maxX;
      } else {
        b.y = b.y + (a.y - b.y) * (w.minX - b.x) / (a.x - b.x);
        b.x = w.minX;
      }
      cb = regionCode(b.x, b.y, w);
    }
    if (visible) {
      if (reversed) std::swap(a, b);
      if (a.x != last.x || a.y != last.y) penMove(pc, device, deviceX(plot, a.x), deviceY(plot, a.y), colour);
      penDraw(pc, device, deviceX(plot, b.x), deviceY(plot, b.y), colour, plot.screenLineStyle);
    }
    last = b;
  }
  setPenState(pc, device, false);
}

}  // namespace borelib
