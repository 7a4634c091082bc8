/*
 * Finds where a well lies against a section line, in single-precision feet, and how large the
 * section is on the plot, in inches. Points come from projectToFeet, sectionLine joins two of
 * them, and placeOnSection measures a well against that line for inCorridor to judge. Except for
 * projectToFeet, which writes the shared points, the functions change no state.
 */
#include "qvbore/plots/section_geometry.h"

#include <cmath>

#include "qvcommon/numeric_helpers.h"

namespace qvbore {

// From (0, 100) to (300, 500) the length is 500 and a = 400, b = -300, c = 30000, which makes the
// sum 0 at both ends.
SectionLine sectionLine(FeetPoint start, FeetPoint end) {
  SectionLine line{start, end};
  float dx = end.x - start.x;
  float dy = end.y - start.y;
  line.length = std::sqrt(dx * dx + dy * dy);
  line.a = dy;
  line.b = -dx;
  line.c = dx * start.y - start.x * dy;
  return line;
}

std::optional<float> sectionAzimuth(const SectionLine& line) {
  float dx = line.end.x - line.start.x;
  float dy = line.end.y - line.start.y;
  if (!(std::sqrt(dx * dx + dy * dy) > 0)) return std::nullopt;
  // The constants are those the stored sections have always been drawn with: due west
  // takes 4.71238, the other western directions 4.712389.
  if (dx == 0) return dy > 0 ? 0.0f : 3.1415927f;
  if (dy == 0) return dx > 0 ? 1.5707963f : 4.71238f;
  // The arctangent cannot tell opposite directions apart, so the sign of dx chooses the half:
  // northeast gives 1.5708 - 0.7854 = 0.7854, northwest 4.7124 + 0.7854 = 5.4978.
  float t = std::atan(dy / dx);
  if (dx > 0) return static_cast<float>(1.5707963 - static_cast<double>(t));
  return 4.712389f - t;
}

SectionPlace placeOnSection(const SectionLine& line, FeetPoint well) {
  SectionPlace place;
  // Needs two distinct end points, since the divisor is the line's length.
  place.offLine = std::fabs(line.a * well.x + line.b * well.y + line.c) / std::sqrt(line.a * line.a + line.b * line.b);
  float sx = well.x - line.start.x, sy = well.y - line.start.y;
  float ex = well.x - line.end.x, ey = well.y - line.end.y;
  place.fromStart = std::sqrt(sx * sx + sy * sy);
  place.fromEnd = std::sqrt(ex * ex + ey * ey);
  // A well on the perpendicular through the start can come out a little below 0.
  float square = place.fromStart * place.fromStart - place.offLine * place.offLine;
  place.along = square > 0 ? std::sqrt(square) : 0.0f;
  // Behind the start point the well lies on the other side of it.
  float forward = sx * (line.end.x - line.start.x) + sy * (line.end.y - line.start.y);
  // The root has lost the sign: on a line from (0, 0) to (1000, 0), wells at (300, 40) and (-300,
  // 40) both give 300 until this step.
  if (forward < 0) place.along = -place.along;
  return place;
}

bool inCorridor(const SectionLine& line, const SectionPlace& place, float halfWidth) {
  return place.offLine <= halfWidth && place.fromStart <= line.length && place.fromEnd <= line.length;
}

float sectionInches(float feet, float horizontalScale) { return feet * 12 / horizontalScale; }

borelib::PlotWindow sectionWindow(const SectionSettings& section, float lengthInches, float baseElevation) {
  borelib::PlotWindow window;
  window.maxX = section.xOffset + lengthInches + 1;
  window.maxY = (baseElevation - section.endElevation) / section.verticalScale + section.yOffset + 1;
  return window;
}

std::optional<FeetPoint> projectToFeet(SharedState& state, double latitude, double longitude) {
  // Longitude goes first here, the reverse of the parameters.
  state.geoPoint = {longitude, latitude};
  int err = 0;
  state.projector.projectPoint(state.geoPoint, state.mapPoint, state.setupCode, state.projectionCode, projlib::kForward,
                               state.projectionParameters, err);
  if (err != 0) return std::nullopt;
  return FeetPoint{static_cast<float>(qvcommon::kmToFeet(state.mapPoint[0])),
                   static_cast<float>(qvcommon::kmToFeet(state.mapPoint[1]))};
}

}  // namespace qvbore
