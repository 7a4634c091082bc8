/*
 * Keeps a picture as one byte per pixel, row after row, and draws points, lines, ellipses and text
 * cells into it. World coordinates pass through toPixelX and toPixelY, are rounded, shifted by the
 * viewport's corner, and reach the picture through plot, which does the clipping. Text cells and
 * scrolling write the bytes directly and ignore the viewport. The current point is held in world
 * units and, with the dash phase, carries over from one drawing call to the next, so the order of
 * calls matters.
 */
#include "platform/graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/bitmap_font.h"
#include "platform/error.h"

namespace platform {
namespace {

// Text rows times cell height equals the picture height in each mode: 25 * 8 = 200, 25 * 14 = 350,
// 30 * 16 = 480.
constexpr GraphicsMode kModes[] = {
    {2, 640, 200, 2, 8, 25},
    {9, 640, 350, 16, 14, 25},
    {12, 640, 480, 16, 16, 30},
};

// The 16 standard colours of the PC display.
constexpr Rgb kPalette[16] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                              {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                              {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                              {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

// Lines are rasterised pixel by pixel; an end point farther off the screen than this
// is first brought back along the line, so a wild coordinate costs no time.
constexpr double kRasterReach = 32768;

// Rounding of pixel positions: to the nearest pixel, a half to the even one.
long pixelRound(double v) { return static_cast<long>(std::nearbyint(v)); }

}  // namespace

// The result points into a static table, so it stays valid for the whole run.
const GraphicsMode* graphicsMode(int number) {
  for (const auto& m : kModes)
    if (m.number == number) return &m;
  return nullptr;
}

// The mode is copied, but the font is kept as a pointer and must outlive the screen. In mode 12
// the current point starts at (319, 239), since 639 / 2 and 479 / 2 drop the half.
GraphicsScreen::GraphicsScreen(const GraphicsMode& mode, const BitmapFont* font)
    : mode_(mode), font_(font), pixels_(static_cast<std::size_t>(mode.width * mode.height), 0) {
  resetViewport();
}

std::uint8_t GraphicsScreen::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= mode_.width || y >= mode_.height) return 0;
  return pixels_[static_cast<std::size_t>(y * mode_.width + x)];
}

Rgb GraphicsScreen::rgb(std::uint8_t colour) const {
  if (mode_.colours == 2) return colour ? kPalette[15] : kPalette[0];
  return kPalette[colour & 15];
}

std::uint8_t GraphicsScreen::mapColour(int colour) const {
  // The mask also brings negative numbers into range: 17 gives 1, and -1 gives 15.
  if (mode_.colours == 2) return colour != 0 ? 1 : 0;
  return static_cast<std::uint8_t>(colour & 15);
}

// Must run after the viewport or window fields are stored, because the centre is found in pixels
// and converted back through them.
void GraphicsScreen::centreCurrentPoint() {
  curX_ = fromPixelX((viewRight_ - viewLeft_) / 2);
  curY_ = fromPixelY((viewBottom_ - viewTop_) / 2);
  stylePhase_ = 15;
}

void GraphicsScreen::setViewport(int left, int top, int right, int bottom) {
  // Checked before the first assignment, so a refused rectangle leaves the old viewport in force.
  if (left < 0 || top < 0 || right >= mode_.width || bottom >= mode_.height || left > right || top > bottom)
    raise(err::IllegalFunctionCall);
  viewLeft_ = left;
  viewTop_ = top;
  viewRight_ = right;
  viewBottom_ = bottom;
  centreCurrentPoint();
}

void GraphicsScreen::resetViewport() { setViewport(0, 0, mode_.width - 1, mode_.height - 1); }

void GraphicsScreen::setWindow(double x1, double y1, double x2, double y2) {
  // NaN passes the two inequality tests and is caught by isfinite. Unequal edges keep the
  // divisions in toPixelX and toPixelY away from zero.
  if (!(x1 != x2) || !(y1 != y2) || !std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) ||
      !std::isfinite(y2))
    raise(err::IllegalFunctionCall);
  winLeft_ = std::min(x1, x2);
  winRight_ = std::max(x1, x2);
  winBottom_ = std::min(y1, y2);
  winTop_ = std::max(y1, y2);
  windowed_ = true;
  centreCurrentPoint();
}

void GraphicsScreen::resetWindow() {
  windowed_ = false;
  centreCurrentPoint();
}

double GraphicsScreen::toPixelX(double x) const {
  if (!windowed_) return x;
  // With a window from 0 to 100 over 640 columns, x = 100 gives 639 and x = 50 gives 319.5, which
  // rounds to the even 320.
  return (x - winLeft_) * (viewRight_ - viewLeft_) / (winRight_ - winLeft_);
}

double GraphicsScreen::toPixelY(double y) const {
  if (!windowed_) return y;
  return (winTop_ - y) * (viewBottom_ - viewTop_) / (winTop_ - winBottom_);
}

double GraphicsScreen::fromPixelX(double px) const {
  if (!windowed_) return px;
  // In a viewport one pixel wide every x maps to column 0, so there is no inverse; the left edge
  // stands for it and avoids a division by zero.
  if (viewRight_ == viewLeft_) return winLeft_;
  return winLeft_ + px * (winRight_ - winLeft_) / (viewRight_ - viewLeft_);
}

double GraphicsScreen::fromPixelY(double py) const {
  if (!windowed_) return py;
  if (viewBottom_ == viewTop_) return winTop_;
  return winTop_ - py * (winTop_ - winBottom_) / (viewBottom_ - viewTop_);
}

// The bounds test also protects the buffer, since setViewport keeps the viewport on the screen.
void GraphicsScreen::plot(int x, int y, std::uint8_t colour) {
  if (x < viewLeft_ || x > viewRight_ || y < viewTop_ || y > viewBottom_) return;
  pixels_[static_cast<std::size_t>(y * mode_.width + x)] = colour;
}

void GraphicsScreen::plotStyled(int x, int y, std::uint8_t colour, std::uint16_t style) {
  if (style & (1u << stylePhase_)) plot(x, y, colour);
  // The phase advances for clipped and blank pixels too, so dashes do not shift where a line
  // enters the viewport.
  stylePhase_ = stylePhase_ == 0 ? 15 : stylePhase_ - 1;
}

void GraphicsScreen::pset(double x, double y, int colour) {
  ++version_;
  curX_ = x;
  curY_ = y;
  stylePhase_ = 15;
  double px = toPixelX(x), py = toPixelY(y);
  // Written as negated comparisons so that NaN is refused as well; the limit keeps the casts to
  // int in range. The current point has already moved by then.
  if (!(std::fabs(px) < kRasterReach * 2) || !(std::fabs(py) < kRasterReach * 2)) return;
  plot(viewLeft_ + static_cast<int>(pixelRound(px)), viewTop_ + static_cast<int>(pixelRound(py)), mapColour(colour));
}

void GraphicsScreen::lineTo(double x, double y, int colour, std::uint16_t style) {
  ++version_;
  // The start is converted afresh from world units, and the dash phase is left alone so that
  // joined lines continue the pattern.
  double px0 = toPixelX(curX_), py0 = toPixelY(curY_);
  double px1 = toPixelX(x), py1 = toPixelY(y);
  curX_ = x;
  curY_ = y;
  rasterLine(px0, py0, px1, py1, mapColour(colour), style);
}

void GraphicsScreen::rasterLine(double px0, double py0, double px1, double py1, std::uint8_t colour,
                                std::uint16_t style) {
  if (!std::isfinite(px0) || !std::isfinite(py0) || !std::isfinite(px1) || !std::isfinite(py1)) return;
  // Far-off ends are pulled in along the line (Liang-Barsky against a wide frame).
  double lo = -kRasterReach, hiX = mode_.width + kRasterReach, hiY = mode_.height + kRasterReach;
  auto outside = [&](double px, double py) { return px < lo || px > hiX || py < lo || py > hiY; };
  if (outside(px0, py0) || outside(px1, py1)) {
    double t0 = 0, t1 = 1, dx = px1 - px0, dy = py1 - py0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {px0 - lo, hiX - px0, py0 - lo, hiY - py0};
    for (int i = 0; i < 4; ++i) {
      // The line runs parallel to this edge: it lies wholly beyond it or is not limited by it.
      if (p[i] == 0) {
        if (q[i] < 0) return;
        continue;
      }
      // A negative p means the line enters across this edge, a positive one that it leaves. From x
      // = 0 to 100000 in a 640-column mode the right edge is 33408, so t1 becomes 0.33408.
      double t = q[i] / p[i];
      if (p[i] < 0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
      if (t0 > t1) return;
    }
    // The new start goes into temporaries because the new end is still computed from the old
    // start.
    double nx0 = px0 + t0 * dx, ny0 = py0 + t0 * dy;
    px1 = px0 + t1 * dx;
    py1 = py0 + t1 * dy;
    px0 = nx0;
    py0 = ny0;
  }
  // Bresenham, both ends included. The pixels are found from the same end whichever
  // way the line runs, so a line painted over in the other direction covers it
  // exactly; they are plotted in the line's direction, for the dash pattern.
  long x0 = pixelRound(px0), y0 = pixelRound(py0), x1 = pixelRound(px1), y1 = pixelRound(py1);
  bool reversed = x1 < x0 || (x1 == x0 && y1 < y0);
  if (reversed) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  // dy is kept negative so one error term serves both axes. From (0, 0) to (4, 2) the points are
  // (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
  long dx = std::labs(x1 - x0), dy = -std::labs(y1 - y0);
  long sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  long e = dx + dy;
  std::vector<std::pair<long, long>> points;
  points.reserve(static_cast<std::size_t>(std::max(dx, -dy) + 1));
  for (;;) {
    points.emplace_back(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    long e2 = 2 * e;
    if (e2 >= dy) {
      e += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      e += dx;
      y0 += sy;
    }
  }
  if (reversed) std::reverse(points.begin(), points.end());
  for (auto [x, y] : points) plotStyled(viewLeft_ + static_cast<int>(x), viewTop_ + static_cast<int>(y), colour, style);
}

// The pset restarts the dash phase and sets the first corner; the four lines end there again,
// leaving (x1, y1) as the current point.
void GraphicsScreen::box(double x1, double y1, double x2, double y2, int colour) {
  pset(x1, y1, colour);
  lineTo(x2, y1, colour);
  lineTo(x2, y2, colour);
  lineTo(x1, y2, colour);
  lineTo(x1, y1, colour);
}

void GraphicsScreen::circle(double x, double y, double radius, int colour) {
  ++version_;
  curX_ = x;
  curY_ = y;
  stylePhase_ = 15;
  double scale = windowed_ && winRight_ != winLeft_ ? (viewRight_ - viewLeft_) / (winRight_ - winLeft_) : 1.0;
  double rx = std::fabs(radius * scale);
  // A pixel is 480 / height times as tall as it is wide on a 4:3 display of 640 columns.
  double ry = rx * mode_.height * 4.0 / (3.0 * mode_.width);
  double cxp = toPixelX(x), cyp = toPixelY(y);
  if (!std::isfinite(rx) || !std::isfinite(cxp) || !std::isfinite(cyp)) return;
  if (rx > kRasterReach || std::fabs(cxp) > kRasterReach * 2 || std::fabs(cyp) > kRasterReach * 2) return;
  long a = pixelRound(rx), b = pixelRound(ry);
  int cx = viewLeft_ + static_cast<int>(pixelRound(cxp));
  int cy = viewTop_ + static_cast<int>(pixelRound(cyp));
  std::uint8_t c = mapColour(colour);
  auto plot4 = [&](long px, long py) {
    plot(cx + static_cast<int>(px), cy + static_cast<int>(py), c);
    plot(cx - static_cast<int>(px), cy + static_cast<int>(py), c);
    plot(cx + static_cast<int>(px), cy - static_cast<int>(py), c);
    plot(cx - static_cast<int>(px), cy - static_cast<int>(py), c);
  };
  // With b zero the loops below would plot only the centre. In mode 2 a radius of 1 has a height
  // of 0.42, rounded to 0, and becomes a row of three pixels.
  if (a == 0 || b == 0) {
    for (long i = -a; i <= a; ++i) plot(cx + static_cast<int>(i), cy, c);
    for (long i = -b; i <= b; ++i) plot(cx, cy + static_cast<int>(i), c);
    return;
  }
  // Midpoint ellipse: the first region steps in x while the slope is below 1, the
  // second steps in y down to the axis.
  double a2 = static_cast<double>(a) * a, b2 = static_cast<double>(b) * b;
  long px = 0, py = b;
  // d is the ellipse equation at the midpoint between the two candidate pixels, (1, b - 1/2) at
  // first; below zero the midpoint is inside and y stays.
  double d = b2 - a2 * b + a2 / 4;
  while (b2 * px < a2 * py) {
    plot4(px, py);
    if (d < 0) {
      ++px;
      d += b2 * (2 * px + 1);
    } else {
      ++px;
      --py;
      d += b2 * (2 * px + 1) - 2 * a2 * py;
    }
  }
  // The candidates now lie one row down, so d is computed anew at (px + 1/2, py - 1); above zero
  // the midpoint is outside and x stays.
  d = b2 * (px + 0.5) * (px + 0.5) + a2 * (py - 1.0) * (py - 1.0) - a2 * b2;
  while (py >= 0) {
    plot4(px, py);
    if (d > 0) {
      --py;
      d += a2 * (1 - 2 * py);
    } else {
      --py;
      ++px;
      d += b2 * 2 * px + a2 * (1 - 2 * py);
    }
  }
}

// Blanks the picture beyond the viewport too, but keeps the viewport and window settings.
void GraphicsScreen::clear() {
  ++version_;
  std::fill(pixels_.begin(), pixels_.end(), 0);
  centreCurrentPoint();
}

void GraphicsScreen::drawCell(int row, int column, std::uint8_t ch, std::uint8_t attr) {
  int h = mode_.cellHeight;
  int x0 = (column - 1) * 8, y0 = (row - 1) * h;
  // These writes bypass plot, so a cell that does not fit entirely on the screen is dropped here.
  if (row < 1 || column < 1 || x0 + 8 > mode_.width || y0 + h > mode_.height) return;
  ++version_;
  // Bit 7 of the attribute is ignored: 0x1E and 0x9E both give foreground 14 on background 1 in a
  // 16-colour mode.
  std::uint8_t fg = mapColour(attr & 0x0F), bg = mapColour((attr >> 4) & 0x07);
  std::span<const std::uint8_t> rows;
  if (font_) rows = font_->glyph(ch);
  for (int r = 0; r < h; ++r) {
    // Rows beyond the glyph's data count as empty and take the background colour.
    std::uint8_t bits = r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)] : 0;
    std::uint8_t* line = &pixels_[static_cast<std::size_t>((y0 + r) * mode_.width + x0)];
    for (int c = 0; c < 8; ++c) line[c] = (bits & (0x80 >> c)) ? fg : bg;
  }
}

void GraphicsScreen::scrollText(int top, int bottom) {
  int h = mode_.cellHeight;
  if (top < 1 || bottom < top || bottom * h > mode_.height) return;
  ++version_;
  auto rowStart = [&](int pixelRow) { return pixels_.begin() + static_cast<long>(pixelRow) * mode_.width; };
  // The destination starts before the source, so a forward copy is correct although they overlap.
  // In mode 9, rows 1 to 25 move pixel rows 14-349 to 0-335 and blank 336-349; with top equal to
  // bottom only the blanking happens.
  std::copy(rowStart(top * h), rowStart(bottom * h), rowStart((top - 1) * h));
  std::fill(rowStart((bottom - 1) * h), rowStart(bottom * h), 0);
}

}  // namespace platform
