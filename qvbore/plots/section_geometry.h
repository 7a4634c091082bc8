#pragma once
// Where the wells of a section lie: the section line between its two end points on the
// map, the azimuth of the line, a well's distance from the line and along it, the
// corridor test, and the clip window of the section in plot inches.
//
// Projected points are kilometres, turned into feet and kept as singles; plot inches
// along the section are ground feet * 12 / horizontal scale.

#include <optional>

#include "borelib/plot_state.h"
#include "qvbore/shared_state.h"

namespace qvbore {

struct FeetPoint {
  float x = 0;
  float y = 0;
};

// The line through the start and end points as a x + b y + c = 0, and its length.
struct SectionLine {
  FeetPoint start;
  FeetPoint end;
  float length = 0;  // feet
  float a = 0;
  float b = 0;
  float c = 0;
};

SectionLine sectionLine(FeetPoint start, FeetPoint end);

// The direction of the line in radians clockwise from grid north (+y), from 0 to
// 2 pi; nothing when the two points coincide.
std::optional<float> sectionAzimuth(const SectionLine& line);

// A well's place against the section, in feet.
struct SectionPlace {
  float offLine = 0;    // distance from the line
  float fromStart = 0;  // from the start point
  float fromEnd = 0;    // from the end point
  // Along the line from the start point: negative for a well behind the start.
  float along = 0;
};

SectionPlace placeOnSection(const SectionLine& line, FeetPoint well);

// The corridor of a type 1 section: within half width of the line and no farther
// from either end point than the section is long (so a well near an end that lies off
// the line can fail although it is within the half width).
bool inCorridor(const SectionLine& line, const SectionPlace& place, float halfWidth);

// Plot inches of a length in feet along the section.
float sectionInches(float feet, float horizontalScale);

// The clip window of a section of the given length in inches: from 0 to the x offset
// plus the length plus 1 across, from 0 to the frame height plus the y offset plus 1
// up (an inch of margin each way).
borelib::PlotWindow sectionWindow(const SectionSettings& section, float lengthInches, float baseElevation);

// The point in feet of a geographic point, projected with the projection read last;
// nothing when the projection cannot take it (its message has been shown).
std::optional<FeetPoint> projectToFeet(SharedState& state, double latitude, double longitude);

}  // namespace qvbore
