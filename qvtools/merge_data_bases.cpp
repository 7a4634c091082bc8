// Option 5: all wells of several data bases into one.
#include <cmath>
#include <string>

#include "qvcommon/console.h"
#include "qvtools/dialogue.h"
#include "qvtools/dms.h"
#include "qvtools/exchange_file.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/well_copy.h"

namespace qvtools {
namespace {

// In step with the corners array of mergeDataBases: entry i names the corner stored at index i.
constexpr const char* kCornerNames[] = {"NW", "SW", "SE", "NE"};

// A whole number from 0 to 5; anything else is asked again.
float askVariableCount(UtilityState& state) {
  static constexpr qvcommon::ItemKind kOneNumber[] = {qvcommon::ItemKind::Number};
  for (;;) {
    double value = qvcommon::inputItems(state.pc, "ENTER THE NUMBER OF NUMERIC VARIABLES: ", kOneNumber, true, false)
                       .front()
                       .number;
    // Narrowed to a single before the test, so the value checked is exactly the one returned for
    // the header.
    auto count = static_cast<float>(value);
    if (isVariableCount(count)) return count;
    state.pc.screen.line("THE NUMBER OF NUMERIC VARIABLES IS 0 TO " + std::to_string(kMaxVariableCount));
  }
}

}  // namespace

void mergeDataBases(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  OutputDataBase output(pc.files);
  // The output comes first, when no input is known yet, hence the empty set. The clash is caught
  // from the other side: outputFiles makes askInputDataBase refuse the output's own name.
  if (createOutputDataBase(state, output, FileSet{}) == CreateStatus::Cancelled) return;
  std::string title = askTitle(state, "ENTER MAP TITLE(36 CHARACTERS): ");
  std::array<biolib::LatLon, 4> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    pc.screen.line(std::string("ENTER LAT,LON OF ") + kCornerNames[i] + " CORNER");
    corners[i] = inputLatLonDms(state);
  }
  float variables = askVariableCount(state);
  // Replaces the header of no wells written at creation. It has to come before the first copy,
  // because appended wells are counted in the header kept by the output.
  output.writeOutputHeader(newOutputHeader(title, variables, corners));

  FileSet outputFiles;
  outputFiles.addDataBase(output.name());
  for (;;) {
    std::string inputName = askInputDataBase(state, outputFiles);
    if (inputName.empty()) break;
    OpenInput input(state, inputName);
    // An input with a well the bed arrays cannot hold is left out whole.
    if (!bedRunsFit(state, hasBedRun, "DATA BASE " + inputName + " IS LEFT OUT OF THE MERGE")) continue;
    // The same test, hasBedRun, chose the wells checked above, so no well is copied whose bed run
    // was not checked.
    copyWells(state, output, hasBedRun);
    input.close();
  }
  output.close();
}

}  // namespace qvtools
