/*
 * Reads the control rows of a section, and those of its numeric traces, from one input channel
 * into the shared state and a SectionControl. openSectionControlFile opens the channel;
 * readSectionControl or readNumericTraceFile then takes the items strictly in file order and
 * closes it. Failures come back as text: trouble met by the item reader carries the file name,
 * while a refusal by the row code is passed on as it stands. An empty optional means that the rows
 * were accepted.
 */
#include "qvbore/plots/section_control.h"

#include <cmath>

#include "platform/files.h"
#include "projlib/angles.h"
#include "qvcommon/checked_items.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"

namespace qvbore {
namespace {

using qvcommon::TextItems;

constexpr int kMaxLineType = 18;
// A label size in plotter units is a 16-bit number, as every HP-GL coordinate.
constexpr float kMaxLabelUnits = 32767;
constexpr float kUnitsPerInch = 1016;

void line(TextItems& items, int number) { controlLine(items, number); }

int penNumber(TextItems& items) { return items.integer(-32768, 32767, "A PEN"); }
int lineType(TextItems& items) { return items.integer(0, kMaxLineType, "A LINE TYPE"); }

// Rows 1 to 9. Returns the refusal of a value that fails its check.
std::optional<std::string> readCommonRows(SharedState& state, TextItems& items, SectionControl& control) {
  // Values go straight into the state and control as they are read, so a refusal leaves those of
  // the earlier rows in place.
  SectionSettings& s = state.section;
  line(items, 1);
  s.sectionType = items.integer(1, 3, "A SECTION TYPE");

  line(items, 2);
  s.endElevation = items.single();
  control.baseElevation = items.single();
  s.verticalScale = items.single();
  control.tickInterval = items.single();
  s.columnWidth = items.single();
  // Written as a negated comparison, here and in the checks below, so that a NaN is refused too.
  if (!(control.baseElevation > s.endElevation)) return "BASE ELEVATION IS < OR = TO ENDING ELEVATION";
  if (!(s.verticalScale > 0)) return "VERTICAL SCALE <= ZERO";
  // The tick loop steps from the end elevation by the interval: it must move on, and
  // ticks that no plotter can draw apart would only fill the file.
  if (!(control.tickInterval > 0)) return "TICK INTERVAL <= ZERO";
  // Divides by the vertical scale, so it must follow that check. With a scale of 100, an interval
  // of 10 gives 101.6 units and passes; 0.05 gives 0.508 and is refused.
  if (control.tickInterval / s.verticalScale * kUnitsPerInch < 1)
    return "TICK INTERVAL TOO SMALL: TICKS LESS THAN A PLOTTER UNIT APART";

  line(items, 3);
  s.horizontalScale = items.single();
  if (!(s.horizontalScale > 0)) return "HORIZONTAL SCALE <= ZERO";
  // The width came with row 2 but is tested only now, so a bad horizontal scale is reported first.
  // A width of 0 is accepted.
  if (s.columnWidth < 0) return "WIDTH OF COLUMN IS < ZERO";

  line(items, 4);
  s.xOffset = items.single();
  s.yOffset = items.single();
  line(items, 5);
  control.rotateFlag = qvcommon::upperCase(items.text());
  line(items, 6);
  control.penVelocity = items.single();
  control.penForce = items.single();
  line(items, 7);
  // A size that is not positive adds a warning and takes the defaults; it does not refuse the
  // file.
  LabelSize label = readLabelSize(items, "WARNING!! HEIGHT OR WIDTH OF LABELING IS <= ZERO USING WDH=0.1 HGH=0.15",
                                  [&](const std::string& warning) { control.warnings.push_back(warning); });
  control.labelWidth = label.width;
  control.labelHeight = label.height;
  s.labelWidthUnits = label.widthUnits;
  s.labelHeightUnits = label.heightUnits;

  // "NOSTRAT" in capitals turns hanging off; any other first item, an empty one
  // included, is the bed the wells hang on.
  line(items, 8);
  // All three items are taken even for NOSTRAT, because the next row starts where this one stops.
  // In that case the datum beds keep their earlier values.
  std::string first = items.text();
  std::string second = items.text();
  state.datumLevel = items.single();
  if (first == "NOSTRAT") {
    state.hangFlag = "N";
  } else {
    state.hangFlag = "Y";
    state.datumBed1 = qvcommon::fixWidth(first, biolib::kBedIdWidth);
    state.datumBed2 = second.empty() ? std::string() : qvcommon::fixWidth(second, biolib::kBedIdWidth);
  }

  line(items, 9);
  control.legendFlag = qvcommon::upperCase(items.text());
  s.legendX = items.single();
  s.legendY = items.single();
  return std::nullopt;
}

// Needs the section type that readCommonRows has stored. A special view or type 3 names a list
// file; the others give two end points, followed by a corridor width for type 1 or well
// identifiers for type 2.
void readRowsOfType(SharedState& state, TextItems& items, SectionView view, SectionControl& control) {
  if (view == SectionView::Special || state.section.sectionType == 3) {
    line(items, 10);
    control.listFile = items.text();
    return;
  }
  line(items, 10);
  control.start = readControlPoint(state, items);
  line(items, 11);
  control.end = readControlPoint(state, items);
  if (state.section.sectionType == 1) {
    line(items, 12);
    control.corridorHalfWidth = items.single();
    return;
  }
  control.wellIds.clear();
  // One identifier to a row until the items run out; with none left, the list stays empty.
  for (int row = 12; !items.atEnd(); ++row) {
    line(items, row);
    control.wellIds.push_back(qvcommon::fixWidth(items.text(), biolib::kWellIdWidth));
  }
}

// Runs read on the items of channel 1 and closes it.
std::optional<std::string> readControlChannel(SharedState& state, const std::string& fileName,
                                              const ControlItemsRead& read) {
  platform::ChannelCloser closer(state.pc.files, kSectionControlChannel);
  return readControlItems(state, fileName, read);
}

}  // namespace

void controlLine(TextItems& items, int number) { items.entry("LINE " + std::to_string(number)); }

std::optional<std::string> readControlItems(SharedState& state, const std::string& fileName,
                                            const ControlItemsRead& read) {
  // Filled from inside the callback. Trouble from the reader takes precedence over it.
  std::optional<std::string> refusal;
  std::optional<std::string> trouble = qvcommon::readTextItems(state.pc.files.input(kSectionControlChannel),
                                                               [&](TextItems& items) { refusal = read(items); });
  if (trouble) return "FILE " + fileName + ": " + *trouble;
  return refusal;
}

LabelSize readLabelSize(TextItems& items, const std::string& warning,
                        const std::function<void(const std::string&)>& warn) {
  LabelSize label;
  label.width = items.single();
  label.height = items.single();
  // Either value failing replaces both: a width of 0.2 with a height of 0 becomes 0.1 by 0.15.
  if (!(label.width > 0) || !(label.height > 0)) {
    warn(warning);
    label.width = 0.1f;
    label.height = 0.15f;
  }
  float widthUnits = label.width * kUnitsPerInch;
  float heightUnits = label.height * kUnitsPerInch;
  // Compared as floats before the conversion to integers. A 32 inch label is 32512 units and
  // passes; 33 inches is 33528 and is reported.
  if (widthUnits > kMaxLabelUnits || heightUnits > kMaxLabelUnits) items.problem("HAS A LABEL SIZE ABOVE 32 INCHES");
  label.widthUnits = qvcommon::toLongInteger(widthUnits);
  label.heightUnits = qvcommon::toLongInteger(heightUnits);
  return label;
}

// Asks again until an attempt leaves errorFlag at 0, and returns with the channel open for the
// reader that follows.
std::string openSectionControlFile(SharedState& state, const std::function<std::string()>& ask) {
  platform::Pc& pc = state.pc;
  for (;;) {
    std::string name = ask();
    qvcommon::guarded(
        state.errorFlag, [&] { pc.files.open(kSectionControlChannel, name, platform::FileMode::Input); },
        [&](int) {
          pc.screen.line("AN ERROR HAS OCCURRED IN OPEN OF PLOT CONTROL FILE " + name);
          pc.screen.line("RETURNING TO ALLOW RE-ENTRY.");
          return 1;
        });
    if (state.errorFlag == 0) return name;
  }
}

biolib::LatLon readControlPoint(SharedState& state, qvcommon::TextItems& items) {
  double values[2] = {};
  for (double& value : values) {
    // Each item goes into its own variable because C++ does not fix the order in which function
    // arguments are evaluated, and the file order must be kept.
    double degrees = items.number();
    double minutes = items.number();
    double seconds = items.number();
    std::string hemisphere = items.text();
    value = projlib::dmsToDegrees(state.dmsSign, state.pc.screen, hemisphere, degrees, minutes, seconds);
  }
  return {values[0], values[1]};
}

std::optional<std::string> readSectionControl(SharedState& state, const std::string& fileName, SectionView view,
                                              SectionControl& control) {
  // A SectionControl may be used for several reads; the warnings are then those of the latest one.
  control.warnings.clear();
  return readControlChannel(state, fileName, [&](TextItems& items) {
    std::optional<std::string> refusal = readCommonRows(state, items, control);
    if (!refusal) readRowsOfType(state, items, view, control);
    return refusal;
  });
}

std::optional<std::string> readNumericTraceFile(SharedState& state, const std::string& fileName, int variableCount) {
  std::string kind;
  // The rows are read into a copy, so a failed read leaves the table in use untouched. Variables
  // beyond variableCount keep their present settings. The count must fit the table's arrays, as
  // one from plottedVariableCount is limited to biolib::kVariableSlots.
  NumericTraceTable table = state.section.traces;
  auto refusal = readControlChannel(state, fileName, [&](TextItems& items) -> std::optional<std::string> {
    line(items, 1);
    kind = qvcommon::upperCase(items.text());
    for (std::size_t k = 0; k < static_cast<std::size_t>(variableCount); ++k) {
      // Row 1 holds the kind, so variable k, counted from 0, is on row k + 2.
      line(items, static_cast<int>(k) + 2);
      // The item order depends on the kind: a trace starts with pen and line type, a bar with
      // offset and scale. Any word other than TRACE is read as bars.
      if (kind == "TRACE") {
        table.tracePen[k] = penNumber(items);
        table.traceLineType[k] = lineType(items);
        table.traceOffset[k] = items.single();
        table.traceScale[k] = items.single();
      } else {
        auto& bar = table.traceBarAttributes[k];
        table.traceOffset[k] = items.single();
        table.traceScale[k] = items.single();
        // Bar attributes are floats; each pen number in the permitted range is held exactly.
        bar[NumericTraceTable::kBarPen] = static_cast<float>(penNumber(items));
        bar[NumericTraceTable::kBarLineType] = static_cast<float>(lineType(items));
        bar[NumericTraceTable::kBarFillType] = items.single();
        bar[NumericTraceTable::kBarSpacing] = items.single();
        bar[NumericTraceTable::kBarAngle] = items.single();
      }
    }
    return std::nullopt;
  });
  // Kind and table are stored together, so that the rows are never drawn as the other kind.
  if (!refusal) {
    state.section.traceKind = kind;
    state.section.traces = table;
  }
  return refusal;
}

int plottedVariableCount(const biolib::DataBaseHeader& header) {
  double count = qvcommon::roundHalfEven(header.variableCount);
  // Catches NaN as well as zero and negative counts. Halves round to even, so 0.5 gives 0 and 2.5
  // gives 2.
  if (!(count > 0)) return 0;
  // The limit is applied while the count is still a double, so a huge value never reaches the cast
  // to int.
  return count > biolib::kVariableSlots ? biolib::kVariableSlots : static_cast<int>(count);
}

}  // namespace qvbore
