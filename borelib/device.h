#pragma once
// The drawing operations of the three plot devices, by their one-letter code: "S" the
// graphics screen, "P" an HP-GL pen plotter and "D" an HP-GL disk file. "P" and "D"
// write the same HP-GL text to output channel 4, which the plot has opened, one
// instruction per line. On "S" device coordinates are world coordinates of the
// viewport and window the plot has set up. Any other code draws nothing.
//
// Device coordinates are computed in 32 bits; HP-GL takes 16-bit numbers, so a point
// or radius beyond -32768..32767 is refused with error 6 (Overflow) before anything of
// it is written, never wrapped. A failed write raises the error of the channel.

#include <cstdint>
#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "qvcommon/channels.h"

namespace borelib {

inline constexpr int kHpglChannel = qvcommon::kPlotChannel;

// The device codes: the screen; the plotter alone, which answers the set-up's
// queries; either of the two devices that take HP-GL.
inline bool isScreen(std::string_view device) { return device == "S"; }
inline bool isPlotter(std::string_view device) { return device == "P"; }
inline bool isHpgl(std::string_view device) { return isPlotter(device) || device == "D"; }

// Move without drawing. On the screen the point itself is plotted in the colour
// (callers pass 0, so the move is not seen) and becomes the current point.
void penMove(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, int colour);
// Draw from the current point. On the screen style is the dash pattern; 0 is solid.
void penDraw(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, int colour, int style);
// A plotter pen; on the screen the colour of that number. Returns the colour.
int selectPen(platform::Pc& pc, std::string_view device, int pen);
// Line type 0 (solid) or an entry 1 to 18 of the table; returns the screen dash
// pattern. Another index raises Subscript out of range (9).
int selectLineType(platform::Pc& pc, std::string_view device, int index, const LineTypeTable& lineTypes);
// Raise (down false) or lower the plotter pen; nothing on the screen.
void setPenState(platform::Pc& pc, std::string_view device, bool down);
// A circle. The plotter draws it about its current pen position and the centre is
// not sent; the screen draws it about (x, y).
void drawCircle(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, std::int32_t radius,
                int colour);

// A device point worked out in 64 bits, as the text and symbol drawing sum their
// steps: beyond 32 bits it raises Overflow (6) rather than wrap back onto the page.
std::int32_t deviceCoordinate(std::int64_t v);

// The device point of a point in plot inches, placed as plot.placement says.
std::int32_t deviceX(const PlotSettings& plot, float x);
std::int32_t deviceY(const PlotSettings& plot, float y);

// The screen dash pattern of an HP-GL pattern number: 1 to 6 dashed, any other solid.
int screenStyleForPattern(int patternNumber);

// One instruction line to channel 4.
void writeHpgl(platform::Pc& pc, std::string_view instruction);

}  // namespace borelib
