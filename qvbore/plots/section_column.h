#pragma once
// One well of a section view drawn as a column, and the legend of the bed identifiers.
//
// The column is the outline of the hole, ColumnWidth wide about ColumnX, from the top
// elevation down, tilted on the plot when an inclined hole runs along the section
// (section types 1 and 2) so that its lower end lies at its true elevation; the well
// identifier is written upwards above it. Each unbroken run of beds that share an
// identifier of the bed identifier table is a box in that identifier's pen and line
// type, hatched by its fill type (1 one set of lines at the hatch angle, 2 a second
// set at the angle + 90, any other none); a bed whose identifier is not in the table
// leaves a gap. With the numeric flag "Y" the variables of the beds are drawn right of
// the column, as traces or bars.
//
// Columns are clipped to the section's plot window and placed with the y offset alone
// (ColumnX holds the x offset); the caller has set state.plot so.

#include <array>

#include "biolib/data_base.h"
#include "qvbore/shared_state.h"

namespace qvbore {

// A closed ring of four corners in plot inches, the first repeated.
struct PlotRing {
  std::array<float, 5> x{};
  std::array<float, 5> y{};
  // From (x1, y1) across to x2, over to y2, back to x1 and to the start.
  static PlotRing path(float x1, float x2, float y1, float y2) { return {{x1, x2, x2, x1, x1}, {y1, y1, y2, y2, y1}}; }
};

// How a column is drawn.
struct ColumnStyle {
  // Along an inclined hole: depths made vertical and the column tilted on the plot
  // (the standard view's sections of types 1 and 2). Otherwise upright, the depths as
  // stored.
  bool followsHole = false;
  // The numeric variables beside the column.
  bool traces = false;
};

enum class ColumnOutcome {
  Drawn,
  // No beds, a total depth of 0, or left out by the datum hanging: nothing at all,
  // not even the identifier.
  Empty,
  // A hole without vertical extent (a plunge of 0 in a section that tilts holes):
  // there is no column to draw.
  Level,
};

// Reads the beds of the well (vertical depths for section types 1 and 2, elevations,
// hung on the datum as SharedState says; well.topElevation comes back shifted by the
// hanging) and draws its column at state.section.columnX. variableCount is that of
// the data base. A run that cannot be read (longer than the bed arrays, past the end of
// the bed file) raises BadBedRun before anything is drawn. Leaves line type 0 and the
// last pen drawn with selected. The style follows the section type and the numeric flag.
ColumnOutcome drawSectionColumn(SharedState& state, biolib::DataBase& db, biolib::WellRecord& well, int variableCount);

// The column of a well whose count beds are in beds already, as elevations and hung as
// wanted (well.topElevation the hung top), drawn in the style at state.section.columnX.
// The beds are left as they are.
ColumnOutcome drawColumnOfBeds(SharedState& state, const biolib::WellRecord& well, const biolib::BedArrays& beds,
                               int count, ColumnStyle style, int variableCount);

// A ring in a bed identifier's drawing: its line type and then its pen, hatched by its
// fill type at its spacing and its angle less angleShift (degrees), then outlined solid
// in its pen, clipped to the window of state.plot.
void drawBedRing(SharedState& state, const PlotRing& ring, const qvcommon::BedIdEntry& entry, float angleShift = 0);

// The key to the bed identifier table, from LegendX, LegendY down (plot inches from
// the plot origin, no offsets): one row of 0.35 inch for each identifier, a box
// ColumnWidth wide and 0.25 high hatched as its columns are, the identifier 0.1 inch
// right of it on its bottom line, in the frame's pen. Leaves pen 1 and line type 0
// selected.
void drawSectionLegend(SharedState& state);

}  // namespace qvbore
