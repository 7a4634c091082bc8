#include "borelib/hatching.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "borelib/clipping.h"
#include "borelib/device.h"
#include "platform/graphics_screen.h"
#include "qvcommon/text_items.h"

namespace borelib {
namespace {

std::int32_t nint(float v) { return qvcommon::toLongInteger(v); }

std::size_t pointCount(std::span<const float> x, std::span<const float> y) { return std::min(x.size(), y.size()); }

}  // namespace

bool scanLineIntersections(platform::Pc& pc, float lineY, std::span<const float> x, std::span<const float> y,
                           Intersections& xs, int& count) {
  count = 0;
  const std::size_t n = pointCount(x, y);
  std::size_t ringStart = 0;
  // The step from a ring's closing point to the first point of the next ring is no edge.
  bool skip = false;
  for (std::size_t i = 1; i < n; ++i) {
    if (skip) {
      skip = false;
      continue;
    }
    const float ax = x[i - 1], ay = y[i - 1], bx = x[i], by = y[i];
    if ((ay <= lineY && lineY < by) || (by < lineY && lineY <= ay)) {
      if (count == kMaxIntersections) {
        pc.screen.line("MORE THAN 100 INTERSECTIONS-ABORTING HATCH");
        return false;
      }
      xs[static_cast<std::size_t>(count++)] = ax + (bx - ax) * (lineY - ay) / (by - ay);
    }
    if (bx == x[ringStart] && by == y[ringStart]) {
      ringStart = i + 1 < n ? i + 1 : i;
      skip = true;
    }
  }
  if (count > 0) sortIntersections(std::span<float>(xs.data(), static_cast<std::size_t>(count)));
  return true;
}

void sortIntersections(std::span<float> xs) {
  for (std::size_t i = 0; i + 1 < xs.size(); ++i)
    for (std::size_t j = i + 1; j < xs.size(); ++j)
      if (xs[i] > xs[j]) std::swap(xs[i], xs[j]);
}

std::pair<float, float> polygonYRange(std::span<const float> y) {
  float low = 1E+08f, high = -1E+08f;
  for (float v : y) {
    low = qvcommon::minSingle(low, v);
    high = qvcommon::maxSingle(high, v);
  }
  return {low, high};
}

bool fillSpacingDrawn(platform::Pc& pc, const qvcommon::PlotUnits& units, float spacing) {
  if (!(spacing > 0)) return false;
  if (spacing * units.unitsPerInch < 1) {
    pc.screen.line("HATCH SPACING TOO SMALL-ABORTING HATCH");
    return false;
  }
  return true;
}

void hatchPolygon(platform::Pc& pc, const PlotSettings& plot, std::span<const float> x, std::span<const float> y,
                  float angle, float spacing, int colour) {
  if (!fillSpacingDrawn(pc, plot.units, spacing)) return;
  const PlotWindow& window = plot.window;
  const float t = static_cast<float>(static_cast<double>(angle) * 0.01745329);
  const float c = std::cos(t), s = std::sin(t);
  // The polygon turned into the frame of the hatch lines, where they are horizontal.
  const std::size_t n = pointCount(x, y);
  std::vector<float> xw(n), yw(n);
  for (std::size_t i = 0; i < n; ++i) {
    xw[i] = x[i] * c + y[i] * s;
    yw[i] = y[i] * c - x[i] * s;
  }
  auto [low, high] = polygonYRange(yw);
  // Lines beyond the window's extent in that frame are not tried.
  const float cornerX[] = {window.minX, window.minX, window.maxX, window.maxX};
  const float cornerY[] = {window.maxY, window.minY, window.minY, window.maxY};
  float cornerLow = 1E+23f, cornerHigh = -1E+23f;
  for (int k = 0; k < 4; ++k) {
    float v = cornerY[k] * c - cornerX[k] * s;
    cornerLow = qvcommon::minSingle(cornerLow, v);
    cornerHigh = qvcommon::maxSingle(cornerHigh, v);
  }
  if (low < cornerLow) low = cornerLow;
  if (high > cornerHigh) high = cornerHigh;

  float lineY = low + spacing / 2;
  long line = 0;
  Intersections xs;
  int count = 0;
  do {
    ++line;
    if (!scanLineIntersections(pc, lineY, xw, yw, xs, count)) return;
    forEachScanPiece(xs, count, line, [&](float xa, float xb) {
      const float px[] = {xa * c - lineY * s, xb * c - lineY * s};
      const float py[] = {xa * s + lineY * c, xb * s + lineY * c};
      drawClippedPolyline(pc, plot, px, py, colour);
    });
    const float next = lineY + spacing;
    if (!(next > lineY)) return;
    lineY = next;
  } while (lineY <= high);
}

void fillPolygonDevice(platform::Pc& pc, std::string_view device, std::span<const float> x, std::span<const float> y,
                       int colour) {
  const std::size_t n = pointCount(x, y);
  auto [low, high] = polygonYRange(y.first(n));
  float lineY = low + 4;
  long line = 0;
  // On the screen the fill is drawn only where the viewport shows it (with a margin
  // of two pixels and a device unit, which the rounding to device units cannot
  // cross): a polygon far larger than the screen would otherwise take millions of
  // lines, each tens of thousands of pixels long. The lines kept are those the whole
  // fill would draw there, in the same directions, with the same pixels.
  float left = -INFINITY, right = INFINITY;
  if (device == "S" && pc.video.graphicsOn()) {
    const platform::GraphicsScreen& g = pc.video.picture();
    const int columns = g.viewportRight() - g.viewportLeft(), rows = g.viewportBottom() - g.viewportTop();
    const auto [visibleLeft, visibleRight] = std::minmax({g.fromPixelX(-2), g.fromPixelX(columns + 2)});
    const auto [visibleLow, visibleHigh] = std::minmax({g.fromPixelY(rows + 2), g.fromPixelY(-2)});
    left = static_cast<float>(visibleLeft - 1);
    right = static_cast<float>(visibleRight + 1);
    if (lineY < visibleLow - 1) {
      const double skipped = std::floor((visibleLow - 1 - lineY) / 8);
      lineY = static_cast<float>(lineY + 8 * skipped);
      line = static_cast<long>(std::fmod(skipped, 2));  // the parity sets the direction
    }
    high = std::min(high, static_cast<float>(visibleHigh + 1));
  }
  Intersections xs;
  int count = 0;
  do {
    ++line;
    if (!scanLineIntersections(pc, lineY, x.first(n), y.first(n), xs, count)) return;
    forEachScanPiece(xs, count, line, [&](float xa, float xb) {
      penMove(pc, device, nint(std::clamp(xa, left, right)), nint(lineY), colour);
      penDraw(pc, device, nint(std::clamp(xb, left, right)), nint(lineY), colour, 0);
    });
    const float next = lineY + 8;
    if (!(next > lineY)) return;
    lineY = next;
  } while (lineY <= high);
}

}  // namespace borelib
