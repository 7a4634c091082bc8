/*
 * Turns the elevations and inch offsets of a section into device units, draws its two elevation
 * axes and the base line, and reckons the box the whole section covers. Both axes walk their ticks
 * through forEachTick, so heights and labels agree left and right, and the y it returns is where
 * the axis line starts. The drawing reads units and origin from state.plot, which must be set by
 * then; sectionExtent takes them from the settings passed to it and draws nothing.
 */
#include "qvbore/plots/section_frame.h"

#include <algorithm>
#include <cmath>

#include "borelib/device.h"
#include "borelib/stroke_font.h"
#include "qvcommon/number_format.h"
#include "qvcommon/text_items.h"

namespace qvbore {
namespace {

constexpr std::int32_t kTickLength = 100;
constexpr std::int32_t kLabelGap = 100;  // between a tick's end and its label
constexpr std::int32_t kRightLabelStart = 200;
constexpr float kUnitsPerInch = 1016;
// Characters of the stroke fonts advance 1.5 widths.
constexpr double kCharacterAdvance = 1.5;
// A legend row and its box, inches.
constexpr float kLegendRow = 0.35f;
constexpr float kLegendBox = 0.25f;
constexpr float kLegendTextGap = 0.1f;

// Passes on the origin but not the placement's offsets, so x must already include the section's x
// offset.
std::int32_t unitsX(const SharedState& state, float x) {
  return qvcommon::toPlotUnits(state.plot.units, x, state.plot.placement.origin.x);
}
std::int32_t unitsY(const SharedState& state, float y) {
  return qvcommon::toPlotUnits(state.plot.units, y, state.plot.placement.origin.y);
}

// Runs tick(elevation, y in device units, label or empty) for every tick; returns the
// y of the last one. The interval is above 0 (the control file's check); an elevation
// that adding it no longer moves ends the ticks too.
template <class Tick>
std::int32_t forEachTick(const SharedState& state, const SectionFrame& frame, Tick&& tick) {
  const SectionSettings& s = state.section;
  std::int32_t last = unitsY(state, s.yOffset);
  for (float e = s.endElevation; e <= frame.baseElevation;) {
    float y = (e - s.endElevation) / s.verticalScale + s.yOffset;
    last = unitsY(state, y);
    // With a vertical scale of 50, elevation 1050 gives 21 and is labelled, while 1025 gives 20.5
    // and gets a bare tick.
    float step = e / s.verticalScale;
    std::string label = step - std::floor(step) == 0 ? qvcommon::numberText(std::floor(e)) : std::string();
    tick(last, label);
    float next = e + frame.tickInterval;
    // A single at 16777216 does not change when 1 is added, so without this the loop would never
    // end.
    if (next == e) break;
    e = next;
  }
  return last;
}

void line(SharedState& state, const SectionFrame& frame, std::int32_t x1, std::int32_t y1, std::int32_t x2,
          std::int32_t y2) {
  borelib::penMove(state.pc, state.plot.device, x1, y1, 0);
  borelib::penDraw(state.pc, state.plot.device, x2, y2, frame.colour, state.plot.screenLineStyle);
}

void label(SharedState& state, const SectionFrame& frame, std::int32_t x, std::int32_t y, const std::string& text) {
  borelib::drawText(state.pc, state.plot.device, x, y, text, state.font, state.section.labelStyle(), frame.colour);
}

}  // namespace

void drawLeftAxis(SharedState& state, const SectionFrame& frame) {
  state.section.textAngle = 0;
  std::int32_t x0 = unitsX(state, state.section.xOffset);
  std::int32_t top = forEachTick(state, frame, [&](std::int32_t y, const std::string& text) {
    line(state, frame, x0 - kTickLength, y, x0, y);
    if (text.empty()) return;
    // Four characters at a height of 0.15 inch give 4 * 0.15 * 1016 + 100 = 709.6 units, so with
    // the tick the text starts about 810 units left of the axis.
    float reckoned = static_cast<float>(text.size()) * frame.labelHeight * kUnitsPerInch + kLabelGap;
    label(state, frame, x0 - kTickLength - qvcommon::toLongInteger(reckoned), y, text);
  });
  line(state, frame, x0, top, x0, unitsY(state, state.section.yOffset));
}

void drawBaseLineAndRightAxis(SharedState& state, const SectionFrame& frame, float rightX) {
  // startColumns turns the shared angle to 90 for the identifiers, so it goes back to 0 for these
  // labels.
  state.section.textAngle = 0;
  std::int32_t x0 = unitsX(state, state.section.xOffset);
  std::int32_t y0 = unitsY(state, state.section.yOffset);
  std::int32_t xr = unitsX(state, rightX);
  line(state, frame, x0, y0, xr, y0);
  std::int32_t top = forEachTick(state, frame, [&](std::int32_t y, const std::string& text) {
    line(state, frame, xr, y, xr + kTickLength, y);
    if (!text.empty()) label(state, frame, xr + kRightLabelStart, y, text);
  });
  line(state, frame, xr, top, xr, y0);
}

DeviceBox sectionExtent(const SharedState& state, const borelib::PlotSettings& plot, const SectionFrame& frame,
                        float lengthInches, bool legend) {
  const SectionSettings& s = state.section;
  DeviceBox box;
  // The same placement that startColumns gives the columns; the two must change together, or the
  // range check would measure another area than the one drawn.
  borelib::PlotSettings columns = plot;
  columns.placement.xOffset = 0;
  columns.placement.yOffset = s.yOffset;
  box.includeInches(columns, plot.window.minX, plot.window.minY);
  box.includeInches(columns, plot.window.maxX, plot.window.maxY);

  borelib::PlotSettings unshifted = plot;
  unshifted.placement.xOffset = 0;
  unshifted.placement.yOffset = 0;
  DeviceBox axes;
  axes.includeInches(unshifted, s.xOffset, s.yOffset);
  axes.includeInches(unshifted, s.xOffset + lengthInches,
                     s.yOffset + (frame.baseElevation - s.endElevation) / s.verticalScale);
  // The widest label is that of one end of the frame.
  double characters = static_cast<double>(std::max(qvcommon::numberText(std::floor(s.endElevation)).size(),
                                                   qvcommon::numberText(std::floor(frame.baseElevation)).size()));
  // A label's baseline lies on its tick, so one on the top tick rises a label height above the
  // frame.
  double labelTop = axes.maxY + s.labelHeightUnits;
  // Repeats the reckoning of drawLeftAxis, gap and tick included, so a change there belongs here
  // too.
  box.include(axes.minX - kTickLength - kLabelGap - characters * frame.labelHeight * kUnitsPerInch, labelTop);
  box.include(axes.maxX + kRightLabelStart + characters * kCharacterAdvance * s.labelWidthUnits, labelTop);

  const int rows = state.bedIds.count();
  if (legend && rows > 0) {
    DeviceBox key;
    // Three rows from a legend y of 5 reach down to 5 - 0.35 * 2 - 0.25 = 4.05 inches.
    key.includeInches(unshifted, s.legendX, s.legendY - kLegendRow * static_cast<float>(rows - 1) - kLegendBox);
    key.includeInches(unshifted, s.legendX + s.columnWidth + kLegendTextGap, s.legendY);
    box.include(key.minX, key.minY);
    box.include(key.maxX + biolib::kBedIdWidth * kCharacterAdvance * s.labelWidthUnits, key.maxY + s.labelHeightUnits);
  }
  return box;
}

}  // namespace qvbore
