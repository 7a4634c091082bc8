/*
 * Copies wells from the open input to an output by way of the one current well and bed arrays in
 * the state. copyIntoNewDataBase does all that can stop the option before the output exists, then
 * writes the header and lets copyWells append the wells.
 */
#include "qvtools/well_copy.h"

#include "qvtools/dialogue.h"

namespace qvtools {

long copyWells(UtilityState& state, OutputDataBase& output, const WellChoice& chosen, const BedChoice& keep,
               const std::function<void(long wellNumber)>& eachWell) {
  // The output may already hold wells. With 10 there and 5 more wanted, a failure is reported
  // against 15.
  const long before = static_cast<long>(output.header().wellCount);
  long copied = 0;
  long wanted = 0;
  std::optional<platform::BasicError> failure;
  forEachWell(state, [&](long wellNumber) {
    if (eachWell) eachWell(wellNumber);
    if (!chosen(state.well)) return;
    // Must come before keep, which works on the beds this loads.
    int count = readBedsPlain(state);
    if (keep) count = keep(state);
    // A count of 0 is not kLeaveOut: that well is written, without beds.
    if (count == kLeaveOut) return;
    ++wanted;
    // After a failed write the wells left are counted only, to tell what is missing.
    if (failure) return;
    try {
      output.appendOutputWell(state.well, state.beds, count);
      ++copied;
    } catch (const platform::BasicError& e) {
      // Kept rather than thrown on, so that the walk reaches the last well. Errors in reading the
      // input are not caught here.
      failure = e;
    }
  });
  if (failure) {
    throw OutputCutShort(*failure, output.name(), static_cast<long>(output.header().wellCount), before + wanted);
  }
  return copied;
}

biolib::DataBaseHeader newOutputHeader(const std::string& title, float variableCount,
                                       const std::array<biolib::LatLon, 4>& corners) {
  biolib::DataBaseHeader header;
  header.wellCount = 0;
  header.headerWord2 = 5;
  header.lastBedRecord = biolib::kNoBedsLastRecord;
  header.variableCount = variableCount;
  header.title = title;
  header.corners = corners;
  return header;
}

std::optional<long> copyIntoNewDataBase(UtilityState& state, OpenInput& input, const CopyPlan& plan) {
  // Runs the same choice over the input beforehand, so chosen must give the same answer for a well
  // both times.
  if (!bedRunsFit(state, plan.chosen)) return std::nullopt;
  FileSet inputs;
  inputs.addDataBase(plan.inputName);
  for (const std::string& file : plan.textFiles) inputs.addFile(file);
  OutputDataBase output(state.pc.files);
  if (createOutputDataBase(state, output, inputs) == CreateStatus::Cancelled) return std::nullopt;
  std::string title = askTitle(state, plan.titlePrompt);
  output.writeOutputHeader(
      newOutputHeader(title, state.inputHeader.variableCount, plan.corners.value_or(state.inputHeader.corners)));
  if (plan.beforeCopy) plan.beforeCopy();
  long copied = copyWells(state, output, plan.chosen, plan.keep, plan.eachWell);
  input.close();
  output.close();
  // 0 means that an output with a header but no wells was made, unlike the empty result.
  return copied;
}

}  // namespace qvtools
