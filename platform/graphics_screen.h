#pragma once
// The PC graphics screen in memory: a picture of colour numbers in one of the three
// graphics modes, with the drawing the programs use. Pixel (0, 0) is the top left
// corner of the screen.
//
// Drawing goes through a viewport (a rectangle of pixels that clips everything drawn
// but text) and, once one is set, a world window: world x grows to the right, world y
// upwards, the window's left and right edges fall on the viewport's first and last
// pixel column, its bottom and top edges on the last and first pixel row. Without a
// window, coordinates are pixels counted from the viewport's top left corner.
//
// Text printed while the mode is on is drawn into the picture, cell by cell, opaque,
// with the console font of the mode's cell height.

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

class BitmapFont;

struct GraphicsMode {
  int number;  // the screen mode number the programs select: 2, 9 or 12
  int width;   // pixels
  int height;
  int colours;     // 2 or 16
  int cellHeight;  // pixel rows of a text cell; cells are 8 pixels wide
  int textRows;
};

// The mode of a screen mode number, or nullptr when there is no such graphics mode.
const GraphicsMode* graphicsMode(int number);

using Rgb = std::array<std::uint8_t, 3>;

class GraphicsScreen {
 public:
  // Without a font, text cells are painted in their background colour only.
  GraphicsScreen(const GraphicsMode& mode, const BitmapFont* font);

  const GraphicsMode& mode() const { return mode_; }
  int width() const { return mode_.width; }
  int height() const { return mode_.height; }

  // Colour number of a pixel; 0 outside the screen.
  std::uint8_t pixel(int x, int y) const;
  // The colour shown for a colour number of this mode.
  Rgb rgb(std::uint8_t colour) const;
  // A colour number as the programs give it, made one of the mode's colours: in the
  // two-colour mode every colour but 0 is the foreground; in the 16-colour modes the
  // number is taken modulo 16. Nothing a program passes can fail.
  std::uint8_t mapColour(int colour) const;

  // Viewport from pixel (left, top) to pixel (right, bottom), both included. Raises
  // Illegal function call when the rectangle is not on the screen. Setting it, or the
  // window, puts the current point at the viewport's centre.
  void setViewport(int left, int top, int right, int bottom);
  void resetViewport();
  int viewportLeft() const { return viewLeft_; }
  int viewportTop() const { return viewTop_; }
  int viewportRight() const { return viewRight_; }
  int viewportBottom() const { return viewBottom_; }

  // World window with corners (x1, y1) and (x2, y2), y growing upwards; the smaller
  // values are the left and bottom edges. Raises Illegal function call for a window
  // without width or height.
  void setWindow(double x1, double y1, double x2, double y2);
  void resetWindow();
  bool hasWindow() const { return windowed_; }

  // World coordinates to pixels counted from the viewport's top left corner, not
  // rounded, and back. Each pair inverts the other exactly up to rounding, inside and
  // outside the viewport: toPixelX(fromPixelX(p)) rounds to p for every pixel p.
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  double fromPixelX(double px) const;
  double fromPixelY(double py) const;

  // A single point; it becomes the current point, and a dash pattern starts afresh.
  void pset(double x, double y, int colour);
  // A line from the current point to (x, y), both ends drawn; (x, y) becomes the
  // current point. The dash pattern has one bit per pixel along the line, bit 15
  // first; a pixel whose bit is 0 is left as it is. A line that starts where the last
  // one ended carries the pattern on where that one left it.
  void lineTo(double x, double y, int colour, std::uint16_t style = 0xFFFF);
  // The outline of a rectangle with corners (x1, y1) and (x2, y2).
  void box(double x1, double y1, double x2, double y2, int colour);
  // A circle about (x, y) whose radius is measured along x (world units with a
  // window, pixels without); its height is corrected for the pixel aspect of the mode
  // on a 4:3 display, so it looks round. (x, y) becomes the current point.
  void circle(double x, double y, double radius, int colour);
  double currentX() const { return curX_; }
  double currentY() const { return curY_; }

  // The whole screen in colour 0; the current point goes to the viewport's centre.
  void clear();

  // Text: the character in the cell at (row, column), from 1, in the colours of its
  // attribute (foreground low nibble, background high nibble); not clipped.
  void drawCell(int row, int column, std::uint8_t ch, std::uint8_t attr);
  // The pixels of text rows top + 1 to bottom move up one row; row bottom is blanked.
  void scrollText(int top, int bottom);

  // Changes with every drawing operation, so a viewer can tell the picture changed.
  std::uint64_t version() const { return version_; }

 private:
  void plot(int x, int y, std::uint8_t colour);
  void plotStyled(int x, int y, std::uint8_t colour, std::uint16_t style);
  void rasterLine(double px0, double py0, double px1, double py1, std::uint8_t colour, std::uint16_t style);
  void centreCurrentPoint();

  GraphicsMode mode_;
  const BitmapFont* font_;
  std::vector<std::uint8_t> pixels_;
  int viewLeft_ = 0, viewTop_ = 0, viewRight_ = 0, viewBottom_ = 0;
  bool windowed_ = false;
  double winLeft_ = 0, winRight_ = 1, winBottom_ = 0, winTop_ = 1;
  double curX_ = 0, curY_ = 0;
  int stylePhase_ = 15;  // bit of the dash pattern for the next pixel
  std::uint64_t version_ = 0;
};

}  // namespace platform
