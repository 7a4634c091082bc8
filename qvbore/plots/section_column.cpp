#include "qvbore/plots/section_column.h"

#include <array>
#include <cmath>

#include "borelib/clipping.h"
#include "borelib/device.h"
#include "borelib/hatching.h"
#include "borelib/stroke_font.h"
#include "qvcommon/text_items.h"

namespace qvbore {
namespace {

// Degrees to radians, and the right angles, as sections have always been turned.
constexpr float kRadiansPerDegree = 0.01745329f;
constexpr float kRightAngle = 1.570796f;
constexpr float kThreeRightAngles = 4.712389f;
constexpr float kInchesPerFoot = 12;
constexpr float kLegendRow = 0.35f;
constexpr float kLegendBox = 0.25f;
constexpr float kLegendTextGap = 0.1f;
constexpr float kIdentifierRise = 0.1f;
constexpr float kIdentifierShift = 0.05f;

// The turn of a column about the top of its hole: a positive tilt turns it clockwise,
// its lower end to the left.
struct Turn {
  float centreX = 0;
  float centreY = 0;
  float cosine = 1;
  float sine = 0;
  void apply(float& x, float& y) const {
    float dx = x - centreX, dy = y - centreY;
    x = centreX + cosine * dx + sine * dy;
    y = centreY + cosine * dy - sine * dx;
  }
  PlotRing apply(PlotRing ring) const {
    for (std::size_t i = 0; i < ring.x.size(); ++i) apply(ring.x[i], ring.y[i]);
    return ring;
  }
};

// A fill type of the bed table or the bar attributes, whatever number it holds.
double fillType(float value) { return qvcommon::roundHalfEven(value); }

// The hatch of a box by its fill type: 1 one set of lines, 2 two crossing sets, any
// other none.
void hatchByFill(platform::Pc& pc, const borelib::PlotSettings& plot, const PlotRing& ring, double fill, float angle,
                 float spacing, int colour) {
  if (fill != 1 && fill != 2) return;
  borelib::hatchPolygon(pc, plot, ring.x, ring.y, angle, spacing, colour);
  if (fill == 2) borelib::hatchPolygon(pc, plot, ring.x, ring.y, angle + 90, spacing, colour);
}

// A box in a pen and line type, hatched, then outlined solid in the same pen.
void drawBox(SharedState& state, borelib::PlotSettings& plot, const PlotRing& ring, int pen, int lineType, double fill,
             float angle, float spacing, bool penFirst) {
  platform::Pc& pc = state.pc;
  int colour = 0;
  if (penFirst) colour = borelib::selectPen(pc, plot.device, pen);
  plot.screenLineStyle = borelib::selectLineType(pc, plot.device, lineType, state.lineTypes);
  if (!penFirst) colour = borelib::selectPen(pc, plot.device, pen);
  hatchByFill(pc, plot, ring, fill, angle, spacing, colour);
  plot.screenLineStyle = borelib::selectLineType(pc, plot.device, 0, state.lineTypes);
  borelib::drawClippedPolyline(pc, plot, ring.x, ring.y, colour);
}

const qvcommon::BedIdEntry* tableEntry(const qvcommon::BedIdTable& table, const std::string& id) {
  for (const auto& entry : table.entries) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// Bearings are degrees from 0 to 360; a damaged record may hold any angle.
float bearingInCircle(float bearing) {
  float reduced = std::fmod(bearing, 360.0f);
  return reduced < 0 ? reduced + 360 : reduced;
}

// How an inclined hole lies on the section: its vertical depth, its tilt on the plot
// and the sine by which it is stretched so that, tilted, it ends at its true depth.
struct HoleGeometry {
  float verticalDepth = 0;
  float tilt = 0;
  float stretch = 1;
};

HoleGeometry holeGeometry(const SectionSettings& s, const biolib::WellRecord& well, bool followsHole) {
  HoleGeometry hole;
  float apparent = kRightAngle;
  if (followsHole) {
    // The angle between the hole's bearing and the section's direction.
    float ang = std::fabs(bearingInCircle(well.bearing) * kRadiansPerDegree - s.sectionAzimuth);
    float plunge = well.plunge * kRadiansPerDegree;
    hole.verticalDepth = well.totalDepth * std::sin(plunge);
    float run = well.totalDepth * std::cos(plunge) * std::cos(ang);
    // The apparent angle of the hole below the horizontal at the plot's two scales.
    apparent = std::fabs(std::atan(hole.verticalDepth / (s.verticalScale * kInchesPerFoot * run) * s.horizontalScale));
    // A hole heading along the section swings its end towards the section's end.
    hole.tilt = ang <= kRightAngle || ang >= kThreeRightAngles ? apparent - kRightAngle : kRightAngle - apparent;
  } else {
    hole.verticalDepth = well.totalDepth;
  }
  hole.stretch = std::sin(apparent);
  return hole;
}

// The traces of the beds, or their bars; drawn(e) is the elevation e as the column
// draws it.
template <class Drawn>
void drawTraces(SharedState& state, const biolib::BedArrays& beds, const Drawn& drawn, const Turn& turn, float x0,
                int count, int variableCount, float angleShift) {
  platform::Pc& pc = state.pc;
  borelib::PlotSettings& plot = state.plot;
  const SectionSettings& s = state.section;
  const NumericTraceTable& t = s.traces;
  auto yOf = [&](float elevation) { return (elevation - s.endElevation) / s.verticalScale; };
  for (std::size_t k = 0; k < static_cast<std::size_t>(variableCount); ++k) {
    if (t.traceScale[k] == 0) continue;
    auto value = [&](std::size_t i) { return (beds.bedValues[i][k] - t.traceOffset[k]) / t.traceScale[k]; };
    if (s.traceKind == "TRACE") {
      int colour = borelib::selectPen(pc, plot.device, t.tracePen[k]);
      plot.screenLineStyle = borelib::selectLineType(pc, plot.device, t.traceLineType[k], state.lineTypes);
      // Each value at its bed's bottom, not clipped.
      for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        float x = x0 + value(i), y = yOf(drawn(beds.bedBottoms[i]));
        turn.apply(x, y);
        std::int32_t dx = qvcommon::toPlotUnits(plot.units, x, plot.placement.origin.x);
        std::int32_t dy = qvcommon::toPlotUnits(plot.units, y + s.yOffset, plot.placement.origin.y);
        if (i == 0)
          borelib::penMove(pc, plot.device, dx, dy, 0);
        else
          borelib::penDraw(pc, plot.device, dx, dy, colour, plot.screenLineStyle);
      }
    } else {
      const auto& bar = t.traceBarAttributes[k];
      int pen = qvcommon::toInteger(bar[NumericTraceTable::kBarPen]);
      int lineType = qvcommon::toInteger(bar[NumericTraceTable::kBarLineType]);
      float angle = bar[NumericTraceTable::kBarAngle] - angleShift;
      for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        float yt = yOf(drawn(beds.bedTops[i])), yb = yOf(drawn(beds.bedBottoms[i]));
        float xv = x0 + value(i);
        PlotRing ring = PlotRing::path(x0, xv, yt, yb);
        drawBox(state, plot, turn.apply(ring), pen, lineType, fillType(bar[NumericTraceTable::kBarFillType]), angle,
                bar[NumericTraceTable::kBarSpacing], true);
      }
    }
  }
}

}  // namespace

ColumnOutcome drawSectionColumn(SharedState& state, biolib::DataBase& db, biolib::WellRecord& well, int variableCount) {
  const SectionSettings& s = state.section;
  const ColumnStyle style{s.sectionType == 1 || s.sectionType == 2, s.numericFlag == "Y"};
  float shift = 0;
  int count = db.readBeds(well.firstBedRecord, well.lastBedRecord, state.bedArrays, style.followsHole, true,
                          well.plunge, well.topElevation, shift, state.datum());
  return drawColumnOfBeds(state, well, state.bedArrays, count, style, variableCount);
}

ColumnOutcome drawColumnOfBeds(SharedState& state, const biolib::WellRecord& well, const biolib::BedArrays& beds,
                               int count, ColumnStyle style, int variableCount) {
  platform::Pc& pc = state.pc;
  borelib::PlotSettings& plot = state.plot;
  const SectionSettings& s = state.section;
  auto solid = [&] { plot.screenLineStyle = borelib::selectLineType(pc, plot.device, 0, state.lineTypes); };

  if (count == 0 || well.totalDepth == 0) {
    solid();
    return ColumnOutcome::Empty;
  }
  HoleGeometry hole = holeGeometry(s, well, style.followsHole);
  // A level hole has no length on the plot to stretch to.
  if (!(hole.stretch > 0) || !std::isfinite(hole.verticalDepth / hole.stretch)) {
    solid();
    return ColumnOutcome::Level;
  }

  const float top = well.topElevation;
  // Every bed top and bottom is drawn stretched along the hole, so that the column
  // turned by the tilt ends at the true elevations.
  auto drawn = [&](float e) { return top - (top - e) / hole.stretch; };
  auto yOf = [&](float elevation) { return (elevation - s.endElevation) / s.verticalScale; };
  const float cx = s.columnX, hw = s.halfColumnWidth;
  const float y0 = yOf(top);
  const Turn turn{cx, y0, std::cos(hole.tilt), std::sin(hole.tilt)};

  int frameColour = borelib::selectPen(pc, plot.device, s.framePen(plot.device));
  solid();
  float yEnd = (top - hole.verticalDepth / hole.stretch - s.endElevation) / s.verticalScale;
  PlotRing outline = turn.apply(PlotRing::path(cx - hw, cx + hw, y0, yEnd));
  borelib::drawClippedPolyline(pc, plot, outline.x, outline.y, frameColour);

  // The identifier stands upright above the top of the hole, whatever the tilt.
  borelib::drawText(pc, plot.device, qvcommon::toPlotUnits(plot.units, cx + kIdentifierShift, plot.placement.origin.x),
                    qvcommon::toPlotUnits(plot.units, y0 + s.yOffset + kIdentifierRise, plot.placement.origin.y),
                    well.wellId, state.font, s.labelStyle(), frameColour);

  // The hatch turns with the column.
  const float angleShift = hole.tilt / kRadiansPerDegree;
  for (int i = 0; i < count;) {
    int j = i;
    const qvcommon::BedIdEntry* entry = tableEntry(state.bedIds, beds.bedIds[static_cast<std::size_t>(i)]);
    if (entry) {
      while (j + 1 < count && beds.bedIds[static_cast<std::size_t>(j + 1)] == entry->id) ++j;
      PlotRing ring = PlotRing::path(cx - hw, cx + hw, yOf(drawn(beds.bedBottoms[static_cast<std::size_t>(j)])),
                                     yOf(drawn(beds.bedTops[static_cast<std::size_t>(i)])));
      drawBedRing(state, turn.apply(ring), *entry, angleShift);
    }
    i = j + 1;
  }

  if (style.traces) drawTraces(state, beds, drawn, turn, cx + hw, count, variableCount, angleShift);
  solid();
  return ColumnOutcome::Drawn;
}

void drawBedRing(SharedState& state, const PlotRing& ring, const qvcommon::BedIdEntry& entry, float angleShift) {
  drawBox(state, state.plot, ring, qvcommon::toInteger(entry.pen), qvcommon::toInteger(entry.lineType),
          fillType(entry.fillType), entry.hatchAngle - angleShift, entry.hatchSpacing, false);
}

void drawSectionLegend(SharedState& state) {
  platform::Pc& pc = state.pc;
  const SectionSettings& s = state.section;
  // Placed from the plot origin, clipped only where it would run below or left of it.
  borelib::PlotSettings legend = state.plot;
  legend.window = {0, 1E+23f, 0, 1E+23f};
  legend.placement.xOffset = 0;
  legend.placement.yOffset = 0;
  const auto& entries = state.bedIds.entries;

  float y = s.legendY;
  for (const auto& entry : entries) {
    std::int32_t x =
        qvcommon::toPlotUnits(legend.units, s.legendX + s.columnWidth + kLegendTextGap, legend.placement.origin.x);
    std::int32_t yu = qvcommon::toPlotUnits(legend.units, y - kLegendBox, legend.placement.origin.y);
    borelib::penMove(pc, legend.device, x, yu, 0);
    // The frame's pen: pen 1 on paper, and on the screen a colour that shows on black.
    int colour = borelib::selectPen(pc, legend.device, s.framePen(legend.device));
    legend.screenLineStyle = borelib::selectLineType(pc, legend.device, 0, state.lineTypes);
    borelib::drawText(pc, legend.device, x, yu, entry.id, state.font, s.labelStyle(), colour);
    y = y - kLegendRow;
  }
  y = s.legendY;
  for (const auto& entry : entries) {
    PlotRing ring = PlotRing::path(s.legendX, s.legendX + s.columnWidth, y, y - kLegendBox);
    drawBox(state, legend, ring, qvcommon::toInteger(entry.pen), qvcommon::toInteger(entry.lineType),
            fillType(entry.fillType), entry.hatchAngle, entry.hatchSpacing, true);
    y = y - kLegendRow;
  }
  borelib::selectPen(pc, legend.device, 1);
  state.plot.screenLineStyle = legend.screenLineStyle;
}

}  // namespace qvbore
