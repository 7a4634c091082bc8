#pragma once
// The utility's output data base: a second pair on channels 4 and 5, created by name
// and filled well by well. Its header is kept true at every step: the pair holds a
// data base of no wells as soon as it is created, and every appended well is followed
// by the header that counts it, so a run cut short leaves a data base that opens.

#include <string>

#include "biolib/data_base.h"
#include "qvtools/file_set.h"
#include "qvtools/utility_state.h"

namespace qvtools {

class OutputDataBase {
 public:
  explicit OutputDataBase(platform::FileChannels& files)
      : db_(files, biolib::kOutputIndexChannel, biolib::kOutputBedChannel) {}

  const std::string& name() const { return name_; }
  // The header as last written: its WellCount and LastBedRecord are the output counters.
  const biolib::DataBaseHeader& header() const { return header_; }

  void writeOutputHeader(const biolib::DataBaseHeader& header);
  void writeOutputWell(float record, const biolib::WellRecord& well);
  void writeOutputBeds(float firstRecord, int count, const biolib::BedArrays& beds);
  // Beds 1 to count as a new run after the last bed record, then the well as the next
  // well record pointing at that run (with count 0, FirstBedRecord is one above
  // LastBedRecord), then the header with both counters raised.
  void appendOutputWell(const biolib::WellRecord& well, const biolib::BedArrays& beds, int count);

  void close() { db_.close(); }

 private:
  friend class OutputCreation;
  biolib::DataBase db_;
  biolib::DataBaseHeader header_;
  std::string name_;
};

// The failure (a full disk) that cut an option's output short, with what the output
// holds: the wells written in full, of the wells it was to hold.
class OutputCutShort : public platform::BasicError {
 public:
  OutputCutShort(const platform::BasicError& cause, std::string output, long held, long wanted)
      : platform::BasicError(cause), output_(std::move(output)), held_(held), wanted_(wanted) {}
  // "OUTPUT NEW HOLDS 3 OF 12 WELLS".
  std::string line() const {
    return "OUTPUT " + output_ + " HOLDS " + std::to_string(held_) + " OF " + std::to_string(wanted_) + " WELLS";
  }

 private:
  std::string output_;
  long held_;
  long wanted_;
};

enum class CreateStatus { Created, Cancelled };

// Asks for the output's name and creates the pair, open on channels 4 and 5:
// - an empty reply cancels;
// - a name of one of the files in inputs is refused and asked again;
// - a name whose existence cannot be tested is reported with its error number and
//   asked again;
// - an existing data base (either of its files) is replaced only after the answer Y:
//   whichever of its files exist are deleted; any other answer cancels.
CreateStatus createOutputDataBase(UtilityState& state, OutputDataBase& output, const FileSet& inputs);

}  // namespace qvtools
