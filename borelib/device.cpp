#include "borelib/device.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "qvcommon/number_format.h"
#include "qvcommon/print_using.h"

namespace borelib {
namespace {

void checkHpglRange(std::int32_t v, std::string_view what) {
  if (v < -32768 || v > 32767)
    platform::raise(platform::err::Overflow,
                    std::string(what) + " " + std::to_string(v) + " is beyond the HP-GL range -32768..32767");
}

// "PA", x in the text form of an integer (a blank before a number that is not
// negative), ",", y in the same form without that blank, ";". Most lines of a plot are
// these: the text is made in place.
std::string positionLine(std::int32_t x, std::int32_t y) {
  checkHpglRange(x, "x");
  checkHpglRange(y, "y");
  // Room for "PA", two numbers of 16 bits with their signs, "," and ";"; each number
  // is converted into room of its own that it cannot overrun.
  char text[32];
  char* p = text;
  *p++ = 'P';
  *p++ = 'A';
  if (x >= 0) *p++ = ' ';
  p = std::to_chars(p, p + 12, x).ptr;
  *p++ = ',';
  p = std::to_chars(p, p + 12, y).ptr;
  *p++ = ';';
  return std::string(text, p);
}

std::uint16_t dashWord(int style) { return style == 0 ? 0xFFFF : static_cast<std::uint16_t>(style & 0xFFFF); }

}  // namespace

void writeHpgl(platform::Pc& pc, std::string_view instruction) { pc.files.output(kHpglChannel).line(instruction); }

void penMove(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, int colour) {
  if (isScreen(device)) {
    pc.video.picture().pset(x, y, colour);
  } else if (isHpgl(device)) {
    std::string position = positionLine(x, y);
    writeHpgl(pc, "PU;");
    writeHpgl(pc, position);
  }
}

void penDraw(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, int colour, int style) {
  if (isScreen(device)) {
    pc.video.picture().lineTo(x, y, colour, dashWord(style));
  } else if (isHpgl(device)) {
    std::string position = positionLine(x, y);
    writeHpgl(pc, "PD;");
    writeHpgl(pc, position);
  }
}

int selectPen(platform::Pc& pc, std::string_view device, int pen) {
  // The one-digit field of "SP #;" would write a wider number after a "%", which no
  // plotter reads: the number is written in full, as the field does for one digit.
  if (isHpgl(device)) writeHpgl(pc, "SP " + std::to_string(pen) + ";");
  return pen;
}

std::int32_t deviceCoordinate(std::int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX)
    platform::raise(platform::err::Overflow, "device coordinate " + std::to_string(v) + " is beyond 32 bits");
  return static_cast<std::int32_t>(v);
}

std::int32_t deviceX(const PlotSettings& plot, float x) {
  return qvcommon::toPlotUnits(plot.units, x + plot.placement.xOffset, plot.placement.origin.x);
}

std::int32_t deviceY(const PlotSettings& plot, float y) {
  return qvcommon::toPlotUnits(plot.units, y + plot.placement.yOffset, plot.placement.origin.y);
}

int screenStyleForPattern(int patternNumber) {
  switch (patternNumber) {
    case 1: return 0xCCCC;
    case 2: return 0xF0F0;
    case 3: return 0xFF00;
    case 4: return 0xFF10;
    case 5: return 0xFFF0;
    case 6: return 0xFFFE;
    default: return 0;
  }
}

int selectLineType(platform::Pc& pc, std::string_view device, int index, const LineTypeTable& lineTypes) {
  if (index < 0 || index > kLineTypes) platform::raise(platform::err::SubscriptOutOfRange);
  if (index == 0) {
    if (isHpgl(device)) writeHpgl(pc, "LT;");
    return 0;
  }
  const LineType& t = lineTypes[static_cast<std::size_t>(index - 1)];
  if (isHpgl(device)) writeHpgl(pc, qvcommon::formatUsing("LT ##, ###.###;", {std::int32_t{t.number}, t.percent}));
  return screenStyleForPattern(t.number);
}

void setPenState(platform::Pc& pc, std::string_view device, bool down) {
  if (isHpgl(device)) writeHpgl(pc, down ? "PD;" : "PU;");
}

void drawCircle(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, std::int32_t radius,
                int colour) {
  if (isScreen(device)) {
    pc.video.picture().circle(x, y, radius, colour);
  } else if (isHpgl(device)) {
    checkHpglRange(radius, "radius");
    // The radius as a printed number: sign position, digits, one blank.
    writeHpgl(pc, "CI" + qvcommon::freeForm(radius) + ",5;");
  }
}

}  // namespace borelib
