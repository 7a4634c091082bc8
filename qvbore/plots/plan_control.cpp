#include "qvbore/plots/plan_control.h"

#include "platform/files.h"
#include "platform/print_sink.h"
#include "qvbore/plots/section_control.h"
#include "qvcommon/checked_items.h"
#include "qvcommon/console.h"
#include "qvcommon/number_format.h"

namespace qvbore {
namespace {

using qvcommon::TextItems;

constexpr int kDatumLine = 11;

void line(TextItems& items, int number) { controlLine(items, number); }

int wholeNumber(TextItems& items, std::string_view what) { return items.integer(-32768, 32767, what); }

// The text followed, from the next print zone on, by the number as it is printed.
std::string withNumberInNextZone(std::string text, int number) {
  std::size_t zone = platform::PrintSink::kZoneWidth;
  text.resize((text.size() / zone + 1) * zone, ' ');
  return text + qvcommon::freeForm(std::int32_t{number});
}

// A unit of groups 13 and 14: empty stays empty, any other is made 8 wide and looked
// up; one the table does not hold is kept all the same, the user told.
std::string postingUnit(SharedState& state, const std::string& id, const PlanWarning& warn) {
  if (id.empty()) return {};
  std::string unit = qvcommon::fixWidth(id, biolib::kBedIdWidth);
  if (qvcommon::validateBedId(state.pc, unit, state.bedIds) != 0) warn("INVALID BED IDENTIFICATION " + unit);
  return unit;
}

void readDatum(SharedState& state, TextItems& items) {
  std::string first = items.text();
  std::string second = items.text();
  state.datumLevel = items.single();
  if (first == "NOSTRAT") {
    state.hangFlag = "N";
    return;
  }
  state.hangFlag = "Y";
  state.datumBed1 = qvcommon::fixWidth(first, biolib::kBedIdWidth);
  // A second bed of blanks (a quoted item) is none: no bed is named so.
  bool blank = qvcommon::trimBlanks(second).empty();
  state.datumBed2 = blank ? std::string() : qvcommon::fixWidth(second, biolib::kBedIdWidth);
}

}  // namespace

std::optional<std::string> readPlanMap(SharedState& state, const std::string& fileName, bool onScreen,
                                       PlanControl& control, const PlanWarning& warn) {
  return readControlItems(state, fileName, [&](TextItems& items) -> std::optional<std::string> {
    line(items, 1);
    control.postingOption = wholeNumber(items, "A POSTING OPTION");
    for (int corner = 0; corner < 4; ++corner) {
      line(items, corner + 2);
      control.corners[static_cast<std::size_t>(corner)] = readControlPoint(state, items);
    }
    line(items, 6);
    control.mapScaleX = items.single();
    control.mapScaleY = items.single();
    if (!(control.mapScaleX > 0) || !(control.mapScaleY > 0)) return "INVALID MAP SCALE < OR = ZERO";

    line(items, 7);
    control.xOffset = items.single();
    control.yOffset = items.single();
    if (onScreen) control.xOffset = control.yOffset = 0;
    line(items, 8);
    control.rotateFlag = qvcommon::upperCase(items.text());
    line(items, 9);
    control.penVelocity = items.single();
    control.penForce = items.single();
    line(items, 10);
    LabelSize label = readLabelSize(items, "LABELING ERROR WDH OR HGH <= ZERO USING WDH=0.1 HGH=0.15", warn);
    control.labelWidthUnits = label.widthUnits;
    control.labelHeightUnits = label.heightUnits;
    return std::nullopt;
  });
}

std::optional<std::string> readPlanPosting(SharedState& state, const std::string& fileName, PlanControl& control,
                                           const PlanWarning& warn) {
  platform::ChannelCloser closer(state.pc.files, kPlanControlChannel);
  return readControlItems(state, fileName, [&](TextItems& items) -> std::optional<std::string> {
    int row = kDatumLine;
    line(items, row);
    readDatum(state, items);
    int option = control.postingOption;
    if (control.postsWithSymbol()) {
      line(items, ++row);
      control.postingPen = wholeNumber(items, "A PEN");
      control.postingSymbol = wholeNumber(items, "A SYMBOL NUMBER");
      control.symbolScale = items.single();
    }
    if (control.postsUnits()) {
      line(items, ++row);
      std::string first = items.text();
      std::string second = items.text();
      if (first.empty()) {
        warn(withNumberInNextZone("FIRST UNIT MUST BE SPECIFIED FOR OPTION ", option));
        control.unit1.clear();
      } else if (first == kDepthUnit) {
        control.unit1 = kDepthUnit;
      } else {
        control.unit1 = postingUnit(state, first, warn);
      }
      control.unit2 = postingUnit(state, second, warn);
    }
    if (option == kContactInterval) {
      line(items, ++row);
      std::string third = items.text();
      std::string fourth = items.text();
      control.unit3 = postingUnit(state, third, warn);
      control.unit4 = postingUnit(state, fourth, warn);
    }
    if (option == kSlice) {
      line(items, ++row);
      control.sliceElevation = items.single();
      control.sliceBoxSize = items.single();
    }
    return std::nullopt;
  });
}

}  // namespace qvbore
