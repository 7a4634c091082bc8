#pragma once
// The plan plot control file of the plan view, written by the user with a text editor
// and read item by item on channel 1. Its groups, in reading order (customarily one
// line each):
//    1  posting option: what is posted beside each well (PostingOption below)
//  2-5  the map corners NW, SW, SE, NE, each the degrees, minutes, seconds and
//       hemisphere of the latitude, then of the longitude
//    6  map scales across and up (1:scale)
//    7  x offset, y offset (inches; 0 on the screen whatever the file says)
//    8  rotation flag ("Y" turns plotter output through 90 degrees)
//    9  pen velocity, pen force
//   10  label width, label height (inches)
//   11  first datum bed, second datum bed, datum level ("NOSTRAT" first: no hanging)
//   12  posting pen, posting symbol, symbol scale            (options 0 to 10)
//   13  first and second unit                                 (options 5 to 9)
//   14  third and fourth unit                                 (option 9)
//   15  slice elevation, side of the slice box in inches      (option 11)
// so that for option 11 the slice line follows the datum line directly. Any other
// option reads nothing after group 11 and posts nothing.
//
// The file is read in two parts, as the option needs them: groups 1 to 10 give the map,
// whose size the user sees before groups 11 on are read. A file that ends early or
// holds text where a number belongs is refused with its name and line.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "qvbore/shared_state.h"
#include "qvcommon/channels.h"

namespace qvbore {

inline constexpr int kPlanControlChannel = qvcommon::kControlChannel;

enum PostingOption {
  kSymbolOnly = 0,
  kIdentifier = 1,
  kTopElevation = 2,
  kBottomElevation = 3,
  kTotalDepth = 4,
  kUnitTop = 5,
  kUnitBottom = 6,
  kUnitThickness = 7,  // or, with unit 1 "DEPTH", the depth to the top of unit 2
  kContact = 8,
  kContactInterval = 9,
  kDatumShift = 10,
  kSlice = 11,
};

// Unit 1 of option 7 that asks for the depth to the top of unit 2.
inline constexpr const char* kDepthUnit = "DEPTH";

struct PlanControl {
  int postingOption = 0;
  // NW, SW, SE, NE, then the two points the map extent adds.
  std::array<LatLon, 6> corners{};
  float mapScaleX = 0;
  float mapScaleY = 0;
  float xOffset = 0;
  float yOffset = 0;
  std::string rotateFlag;
  float penVelocity = 0;
  float penForce = 0;
  // Label sizes in plotter units.
  int labelWidthUnits = 0;
  int labelHeightUnits = 0;
  int postingPen = 0;
  int postingSymbol = 0;
  float symbolScale = 0;  // device units per symbol unit
  // Each 8 wide, empty, or "DEPTH" for unit 1.
  std::string unit1;
  std::string unit2;
  std::string unit3;
  std::string unit4;
  float sliceElevation = 0;
  float sliceBoxSize = 0;  // inches

  bool postsWithSymbol() const { return postingOption >= kSymbolOnly && postingOption <= kDatumShift; }
  bool postsUnits() const { return postingOption >= kUnitTop && postingOption <= kContactInterval; }
};

// A line the user is told while the file is read (a label size replaced, a unit that
// is not in the bed identifier table); the plot goes on.
using PlanWarning = std::function<void(const std::string&)>;

// Groups 1 to 10 from channel 1, with their checks: a map scale of 0 or less refuses
// the file with "INVALID MAP SCALE < OR = ZERO"; a label size of 0 or less is warned of
// and both sizes become 0.1 and 0.15 inch; one beyond 32 inches is refused. On the
// screen (onScreen) the offsets are 0. Returns the refusal, or nothing. The channel
// stays open for the rest.
std::optional<std::string> readPlanMap(SharedState& state, const std::string& fileName, bool onScreen,
                                       PlanControl& control, const PlanWarning& warn);

// Groups 11 on from channel 1, as the posting option reads them, then closes the
// channel. The datum settings go into state ("NOSTRAT" in capitals: no hanging; an
// empty or blank second bed: the first alone). Units are made 8 wide and checked
// against the bed identifier table: unit 1 missing for options 5 to 9 is warned of,
// and an unknown one is warned of and kept. Returns the refusal of a damaged file.
std::optional<std::string> readPlanPosting(SharedState& state, const std::string& fileName, PlanControl& control,
                                           const PlanWarning& warn);

}  // namespace qvbore
