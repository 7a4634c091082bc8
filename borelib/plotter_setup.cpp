/*
 * Writes the HP-GL instructions that open a plot in a fixed order: initialise, rotate, set scaling
 * points and window, then speed and force. On the plotter, replies come back on one channel, so
 * each is consumed before the next query goes out. The origin correction and line-type percentages
 * are worked out last, from the points read back or passed in.
 */
#include "borelib/plotter_setup.h"

#include <cmath>
#include <string>

#include "borelib/device.h"
#include "platform/error.h"
#include "qvcommon/number_format.h"
#include "qvcommon/text_items.h"

namespace borelib {
namespace {

const std::string kBufferQuery = "\x1b.L";

// One number of the plotter's reply.
double readReply(platform::Pc& pc) {
  qvcommon::ItemReader reader(pc.files.input(kHpglChannel));
  return reader.readNumber();
}

}  // namespace

OriginCorrection originCorrection(const ScalingPoints& p) {
  OriginCorrection centre;
  if (p.p1x < 0 && p.p1y < 0) {
    // P1 (-5000, -3000) and P2 (5000, 3000) give (5000, 3000), half the extent on each axis.
    centre.x = (p.p2x - p.p1x) / 2;
    centre.y = (p.p2y - p.p1y) / 2;
  }
  return centre;
}

OriginCorrection initPlotter(platform::Pc& pc, std::string_view device, std::string_view rotate,
                             LineTypeTable& lineTypes, float velocity, float force, ScalingPoints& p) {
  const bool plotter = isPlotter(device);
  if (plotter) {
    writeHpgl(pc, "IN;" + kBufferQuery);
    // The answer is only waited for: the plotter has finished its initialisation.
    readReply(pc);
    pc.pauseSeconds(1);
  } else {
    writeHpgl(pc, "IN;");
  }
  writeHpgl(pc, "RO;");
  if (rotate == "Y") {
    writeHpgl(pc, "RO 90;");
    pc.pauseSeconds(1);
  }
  if (plotter) {
    writeHpgl(pc, "IP;" + kBufferQuery);
    readReply(pc);
    writeHpgl(pc, "IW;" + kBufferQuery);
    readReply(pc);
    pc.pauseSeconds(1);
    // Sent after the rotation and IP, so the points read are those in force for the plot.
    writeHpgl(pc, "OP;");
    qvcommon::ItemReader reader(pc.files.input(kHpglChannel));
    p.p1x = reader.readSingle();
    p.p1y = reader.readSingle();
    p.p2x = reader.readSingle();
    p.p2y = reader.readSingle();
    pc.pauseSeconds(1);
  } else {
    writeHpgl(pc, "IP;");
    writeHpgl(pc, "IW;");
  }

  OriginCorrection centre = originCorrection(p);

  writeHpgl(pc, "SS;");
  writeHpgl(pc, "VS " + qvcommon::numberText(velocity) + ";");
  writeHpgl(pc, "FS " + qvcommon::numberText(force) + ";");

  float dx = p.p2x - p.p1x, dy = p.p2y - p.p1y;
  float diagonal = std::sqrt(dx * dx + dy * dy);
  // Leaves the line types untouched; points still at their defaults end here on a device that is
  // not read.
  if (diagonal == 0) platform::raise(platform::err::DivisionByZero, "P1 and P2 are the same point");
  // Line-type pattern lengths are per cent of the P1-P2 diagonal in HP-GL.
  float factor = 1934 / (0.1f * diagonal);
  for (LineType& t : lineTypes) t.percent = t.length * factor;
  return centre;
}

}  // namespace borelib
