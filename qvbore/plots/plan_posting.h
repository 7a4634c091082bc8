#pragma once
// What the plan view posts for a well, where, and how it is drawn.
//
// Each posting of options 1 to 10 is the posting symbol at the well's place and a
// label right of it: the identifier, or the text of a number cut after two decimals.
// Options 5 to 9 may post several values for one well (a unit met twice, a pair of
// units in contact twice); each stands two label heights below the one before. Option
// 11 draws a box about the well's place instead, hatched as the unit found at the
// slice elevation is in the bed identifier table.
//
// An inclined hole is posted where it reaches the level of what is posted: its top
// for options 0 to 4, 9 and 10, the elevation posted for 5, 6 and 8, the top of the
// unit measured for 7, and the slice for 11. A vertical hole is posted at its
// location whatever the level.

#include <optional>
#include <string>
#include <vector>

#include "biolib/data_base.h"
#include "qvbore/plots/plan_control.h"
#include "qvbore/plots/plan_frame.h"
#include "qvbore/shared_state.h"
#include "qvcommon/bed_list.h"

namespace qvbore {

// The label text of a posted number: its text form with the leading blank of a number
// that is not negative, cut (not rounded) two places after the point: " 1234.56" for
// 1234.567, "-.5" for -0.5. A number in exponent form is posted whole.
std::string postedText(float value);

struct Posting {
  float value = 0;   // what the export file gets
  std::string text;  // the label; empty for the symbol alone
  float level = 0;   // the elevation whose place on the map it is posted at
  bool exported = true;
};

// The beds of a well as the plan view reads them: elevations, hung on the datum; the
// top elevation shifted with them.
struct WellBeds {
  const biolib::BedArrays* beds = nullptr;
  int count = 0;
  float topElevation = 0;
  float datumShift = 0;
};

// The postings of options 0 to 10 for a well whose beds have been read (count above 0),
// in the order they are drawn; none for a unit or contact the well does not have, and
// for option 11 and any other number.
std::vector<Posting> wellPostings(const PlanControl& control, const biolib::WellRecord& well, const WellBeds& beds);

// Option 11: the bed at the slice elevation (the first from the top whose top lies at or
// above it and whose bottom at or below it) and its entry in the bed identifier table;
// nothing when the hole does not reach the slice, no bed lies there or its identifier
// is not in the table.
struct SliceUnit {
  int bed = 0;  // index into the bed arrays
  const qvcommon::BedIdEntry* entry = nullptr;
};
std::optional<SliceUnit> sliceUnit(const PlanControl& control, const biolib::WellRecord& well, const WellBeds& beds,
                                   const qvcommon::BedIdTable& table);

// The vertical depth of a hole's bottom below its top.
float verticalDepth(const biolib::WellRecord& well);

// Where a hole at (xFeet, yFeet) with its top at topElevation reaches level, on the
// map: plot inches, and whether that lies inside the window (edges included). A
// vertical hole, or one posted at its top, lies at its location; a hole that never
// reaches the level (horizontal, or an angle that leaves it nowhere) lies outside.
struct MapPlace {
  float x = 0;
  float y = 0;
  bool inside = false;
};
MapPlace projectOffsetPoint(const PlanMap& map, double xFeet, double yFeet, float topElevation, float plunge,
                            float bearing, float level);

// Draws a posting at the device point (x, y) with the symbol of the control file in
// colour; row 0 is the first value of a well. Returns false when the symbol is not
// in the table (the label is drawn all the same).
bool drawPosting(SharedState& state, const PlanControl& control, std::int32_t x, std::int32_t y, const Posting& posting,
                 int row, int colour);

// The slice box of option 11 about the point (plot inches of the map), drawn as the
// boxes of a section column are: in the line type and pen of the unit's entry, hatched
// by its fill type (1 one set of lines, 2 a second set at the angle + 90, any other
// none) and outlined solid, clipped to the map window. Leaves line type 0 selected.
void drawSliceBox(SharedState& state, const PlanControl& control, float x, float y, const qvcommon::BedIdEntry& entry);

}  // namespace qvbore
