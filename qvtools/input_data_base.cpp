/*
 * Takes an option from a typed name to wells in memory. askInputDataBase yields a name whose pair
 * can be opened, OpenInput opens it and fills state.inputHeader, and forEachWell then walks the
 * records that header counts. The header, the current well and its beds all live in UtilityState,
 * so each read replaces the one before, and readBedsPlain depends on state.well having been read
 * first.
 */
#include "qvtools/input_data_base.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/error.h"
#include "platform/file_ops.h"
#include "qvtools/dialogue.h"

namespace qvtools {
namespace {

// The file of the pair that is missing, or empty when both are there.
std::string missingFile(const std::string& name) {
  // The index file is tried first, so when both are absent the .NDX file is the one named.
  for (const std::string& file : {indexFileName(name), bedFileName(name)}) {
    if (!platform::fileExists(file)) return file;
  }
  return {};
}

}  // namespace

std::string askInputDataBase(UtilityState& state, const FileSet& notAllowed) {
  for (;;) {
    std::string name = ask(state, kInputPrompt);
    if (name.empty()) return name;
    if (notAllowed.holdsDataBase(name)) {
      reportAndRetry(state, {"DATA BASE " + name + " IS THE OUTPUT OF THIS OPTION"});
      continue;
    }
    try {
      std::string missing = missingFile(name);
      if (!missing.empty()) {
        reportAndRetry(state, {"DATA BASE " + name + " NOT FOUND: FILE " + missing + " IS MISSING"});
        continue;
      }
      // An empty result accepts the name; otherwise it holds the text to show.
      std::optional<std::string> noHeader = biolib::missingHeader(name);
      if (!noHeader) return name;
      reportAndRetry(state, {*noHeader});
    } catch (const platform::BasicError& e) {
      reportAndRetry(state, {"DATA BASE " + name + " CANNOT BE READ: " + e.what()});
    }
  }
}

OpenInput::OpenInput(UtilityState& state, const std::string& name) : state_(state) {
  state.input.openDataBase(name);
  // The destructor does not run for an object whose constructor throws, so the pair is closed here
  // before the error goes on.
  try {
    readUtilityHeader(state);
    // The wells counted are those the files hold; what the header claims beyond them
    // is told.
    std::vector<std::string> findings = state.input.fitToFiles(state.inputHeader);
    if (!findings.empty()) reportAndWait(state, findings);
  } catch (...) {
    close();
    throw;
  }
}

OpenInput::~OpenInput() {
  // An exception leaving a destructor would end the program, so a caller that wants to hear of a
  // failed close calls close() itself.
  try {
    close();
  } catch (...) {
  }
}

void OpenInput::close() {
  if (!open_) return;
  // Cleared before the close, so that a close that throws is not tried again by the destructor.
  open_ = false;
  state_.input.close();
}

void readUtilityHeader(UtilityState& state) { state.inputHeader = state.input.readHeader(); }

int readBedsPlain(UtilityState& state) {
  state.bedCount = state.input.readBedsPlain(state.well.firstBedRecord, state.well.lastBedRecord, state.beds);
  return state.bedCount;
}

bool hasBedRun(const biolib::WellRecord& well) { return well.firstBedRecord > 0; }

void forEachWell(UtilityState& state, const std::function<void(long wellNumber)>& visit) {
  // The loop runs from 1 while it is not above WellCount, as a count held as a single.
  float count = state.inputHeader.wellCount;
  // A count of 12.7 gives 12 wells; 0.5, a negative count or a NaN gives none. The cap of 2e9
  // keeps the conversion within a 32-bit long.
  long wells = count >= 1 ? static_cast<long>(std::floor(std::fmin(count, 2e9f))) : 0;
  for (long r = 1; r <= wells; ++r) {
    // Index record 1 is the header, so well 1 is read from record 2.
    state.well = state.input.readWell(static_cast<float>(r + 1));
    visit(r);
  }
}

bool bedRunsFit(UtilityState& state, const std::function<bool(const biolib::WellRecord&)>& reads,
                std::string_view consequence) {
  bool fit = true;
  const int capacity = state.beds.capacity();
  forEachWell(state, [&](long) {
    // forEachWell cannot be stopped early: after the first misfit the remaining wells are still
    // read but no longer checked, which keeps the report to one.
    if (!fit || !reads(state.well)) return;
    try {
      state.input.checkBedRun(state.well.firstBedRecord, state.well.lastBedRecord, capacity);
    } catch (const biolib::BadBedRun& bad) {
      fit = false;
      reportAndWait(state, {bad.message(state.well.wellId), consequence});
    }
  });
  return fit;
}

}  // namespace qvtools
