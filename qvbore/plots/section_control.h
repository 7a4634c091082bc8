#pragma once
// The control files of the section views, written by the user with a text editor and
// read item by item on channel 1.
//
// The section plot control file, in reading order (each row customarily one line):
//   1  section type: 1 the wells of a corridor, 2 the wells listed below, 3 the wells
//      of a section well list file
//   2  end elevation, base elevation, vertical scale, tick interval, column width
//   3  horizontal scale
//   4  x offset, y offset (inches)
//   5  rotation flag ("Y" turns plotter output through 90 degrees)
//   6  pen velocity, pen force
//   7  label width, label height (inches)
//   8  first datum bed, second datum bed, datum level ("NOSTRAT" first: no hanging)
//   9  legend flag, legend x, legend y
//  then, as the view and the section type need it:
//  10  the name of the section well list file (type 3; the special view always), or
//  10, 11  the start and end points of the section, each degrees, minutes, seconds,
//      hemisphere of the latitude and then of the longitude (types 1 and 2),
//  12  the corridor half width in feet (type 1), or
//  12 and on  the identifiers of the wells to draw, to the end of the file (type 2).
//
// The numeric trace control file: its kind ("TRACE" polylines, anything else bars),
// then one row per numeric variable of the data base: pen, line type, offset, scale
// for traces; offset, scale, pen, line type, fill type, hatch spacing, hatch angle for
// bars.
//
// What the readers cannot use ends the option with a message: a value that fails its
// check (the texts of the checks are the users'), a file that ends before its items or
// holds text where a number belongs (the file named).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "biolib/data_base.h"
#include "qvbore/shared_state.h"
#include "qvcommon/channels.h"
#include "qvcommon/checked_items.h"

namespace qvbore {

inline constexpr int kSectionControlChannel = qvcommon::kControlChannel;

// What a section control file gives the running option besides SectionSettings and
// the datum settings of SharedState.
struct SectionControl {
  float baseElevation = 0;  // top of the frame
  float tickInterval = 0;   // elevation between ticks, from the end elevation up
  std::string rotateFlag;
  float penVelocity = 0;
  float penForce = 0;
  float labelWidth = 0;
  float labelHeight = 0;
  std::string legendFlag;
  // Row 10 of a type 3 section and of the special view.
  std::string listFile;
  // Rows 10 and 11 of types 1 and 2, decimal degrees.
  biolib::LatLon start;
  biolib::LatLon end;
  // Row 12 of type 1, feet.
  float corridorHalfWidth = 0;
  // Rows 12 and on of type 2, each made 12 wide.
  std::vector<std::string> wellIds;
  // What the user is warned of while the file is read (a label size replaced).
  std::vector<std::string> warnings;
};

enum class SectionView { Standard, Special };

// Asks for a control file with ask, which puts the view's questions and returns the
// name typed, until a file of that name opens on channel 1; after a name that cannot
// be opened "AN ERROR HAS OCCURRED IN OPEN OF PLOT CONTROL FILE " and the name, and
// "RETURNING TO ALLOW RE-ENTRY.", and the questions again (there is no way back).
// Returns the name.
std::string openSectionControlFile(SharedState& state, const std::function<std::string()>& ask);

// Reads the control file open on channel 1 (fileName names it in the messages) as the
// view reads it, and closes the channel. Rows 1 to 9 go into state.section, the datum
// settings of state and control, with their checks, in order:
//   the section type 1, 2 or 3;
//   "BASE ELEVATION IS < OR = TO ENDING ELEVATION", "VERTICAL SCALE <= ZERO",
//   "TICK INTERVAL <= ZERO", "TICK INTERVAL TOO SMALL: TICKS LESS THAN A PLOTTER UNIT
//   APART" (then the horizontal scale is not read);
//   "HORIZONTAL SCALE <= ZERO", "WIDTH OF COLUMN IS < ZERO" (a width of 0 is a line);
//   a label size of 0 or less is warned of (control.warnings) and both sizes become
//   0.1 and 0.15; one beyond 32 inches is refused.
// Then the rows the view and the section type use. Returns the message that refuses
// the file, or nothing when the option can go on.
std::optional<std::string> readSectionControl(SharedState& state, const std::string& fileName, SectionView view,
                                              SectionControl& control);

// Reads the numeric trace control file open on channel 1 for variableCount variables
// into state.section (its kind and trace table) and closes the channel. A file that
// cannot be used leaves them as they were; the message is returned.
std::optional<std::string> readNumericTraceFile(SharedState& state, const std::string& fileName, int variableCount);

// What the control files of the plots share (the plan view's reads the same way):
// the line being read named for the messages ("LINE 6 HOLDS TEXT WHERE A NUMBER
// BELONGS"); read run on the items of the file open on channel 1, a file that ends
// early or holds text where a number belongs refused with its name ("FILE C.SEC: ..."),
// otherwise the refusal that read returns, if any; the label size, in inches and in
// plotter units: a width or height of 0 or less is warned of (warning) and both become
// 0.1 and 0.15 inch, one beyond 32 inches refuses the file.
using ControlItemsRead = std::function<std::optional<std::string>(qvcommon::TextItems&)>;
void controlLine(qvcommon::TextItems& items, int number);
std::optional<std::string> readControlItems(SharedState& state, const std::string& fileName,
                                            const ControlItemsRead& read);
struct LabelSize {
  float width = 0;
  float height = 0;
  int widthUnits = 0;
  int heightUnits = 0;
};
LabelSize readLabelSize(qvcommon::TextItems& items, const std::string& warning,
                        const std::function<void(const std::string&)>& warn);

// A point of a control file: the angle groups (degrees, minutes, seconds, hemisphere
// letter) of its latitude and then of its longitude, in decimal degrees.
biolib::LatLon readControlPoint(SharedState& state, qvcommon::TextItems& items);

// The number of numeric variables of a header that the plots draw: its count rounded,
// held to 0 to 5 (a damaged header may hold anything).
int plottedVariableCount(const biolib::DataBaseHeader& header);

}  // namespace qvbore
