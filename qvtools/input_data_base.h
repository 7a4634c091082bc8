#pragma once
// The input side of the utility: asking for an input data base that exists, reading
// its header, its wells in stored order and the beds of the current well as stored.

#include <functional>
#include <string>
#include <string_view>

#include "qvtools/file_set.h"
#include "qvtools/utility_state.h"

namespace qvtools {

inline constexpr std::string_view kInputPrompt = "ENTER INPUT DATA BASE NAME: ";

// Asks for the name until one is given whose two files both exist (a missing one is
// reported and the name asked again: opening would create it empty), whose index holds
// a header, and that is none of the files in notAllowed. An empty reply gives an empty
// name: nothing to read.
std::string askInputDataBase(UtilityState& state, const FileSet& notAllowed = {});

// The input pair open on channels 2 and 3 for a scope, with its header read and held
// against the files (a WellCount beyond the well records is told, and cut to them);
// it is closed however the scope is left.
class OpenInput {
 public:
  OpenInput(UtilityState& state, const std::string& name);
  ~OpenInput();
  OpenInput(const OpenInput&) = delete;
  OpenInput& operator=(const OpenInput&) = delete;
  // Closes the pair now; an error of the close is raised.
  void close();

 private:
  UtilityState& state_;
  bool open_ = true;
};

// Index record 1 and bed records 1 to 5 of the input into state.inputHeader.
void readUtilityHeader(UtilityState& state);

// The beds of state.well as stored, into state.beds; the count is kept in
// state.bedCount and returned (0 for a well without beds or a deleted one).
int readBedsPlain(UtilityState& state);

// A well the options copy from: its FirstBedRecord is above 0.
bool hasBedRun(const biolib::WellRecord& well);

// Every well record of the input, 1 to WellCount, in stored order: state.well is
// read, then visit is called with the well's number.
void forEachWell(UtilityState& state, const std::function<void(long wellNumber)>& visit);

// Before an option writes anything: whether every well it will read beds of (those
// for which reads is true) has a bed run that the bed arrays hold and the bed file
// holds in full. The first that does not is reported, and the option must stop.
// The report ends with the line consequence.
bool bedRunsFit(UtilityState& state, const std::function<bool(const biolib::WellRecord&)>& reads,
                std::string_view consequence = "NOTHING HAS BEEN WRITTEN");

}  // namespace qvtools
