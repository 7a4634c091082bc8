#pragma once
// The step that most options repeat: copy chosen wells of the input, in stored order,
// into a new output data base, each with its beds or with some of them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qvtools/input_data_base.h"
#include "qvtools/output_data_base.h"
#include "qvtools/utility_state.h"

namespace qvtools {

// Given the well in state.well: whether it is copied.
using WellChoice = std::function<bool(const biolib::WellRecord& well)>;
// Given the well's beds in state.beds (state.bedCount of them): the number of beds to
// write after it may have changed the arrays, or kLeaveOut to leave the well out.
using BedChoice = std::function<int(UtilityState& state)>;
inline constexpr int kLeaveOut = -1;

// Appends every chosen well with its beds as read (or as keep leaves them); before
// each well record is looked at, eachWell (if given) is called with its number.
// Returns the number of wells appended. A write that fails (a full disk) raises
// OutputCutShort once the wells left have been counted.
long copyWells(UtilityState& state, OutputDataBase& output, const WellChoice& chosen, const BedChoice& keep = {},
               const std::function<void(long wellNumber)>& eachWell = {});

// The header an output starts with: no wells, HeaderWord2 5, LastBedRecord 5.
biolib::DataBaseHeader newOutputHeader(const std::string& title, float variableCount,
                                       const std::array<biolib::LatLon, 4>& corners);

struct CopyPlan {
  std::string inputName = {};
  std::vector<std::string> textFiles = {};  // the option's other inputs
  std::string_view titlePrompt = "ENTER MAP TITLE(36 CHARACTERS): ";
  WellChoice chosen = hasBedRun;
  BedChoice keep = {};
  // The output's corners; the input's when not given.
  std::optional<std::array<biolib::LatLon, 4>> corners = {};
  // Called once the header is written, before the first well.
  std::function<void()> beforeCopy = {};
  std::function<void(long wellNumber)> eachWell = {};
};

// With the input open: checks that the bed arrays hold every chosen well, creates the
// output (never one of the inputs), asks for its title, writes its header (the input's
// number of variables) and copies the chosen wells; then closes the input and the
// output. Returns the number of wells copied, or nothing when the option stopped
// before it wrote anything.
std::optional<long> copyIntoNewDataBase(UtilityState& state, OpenInput& input, const CopyPlan& plan);

}  // namespace qvtools
