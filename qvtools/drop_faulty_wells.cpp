// Option 8: a copy without the wells whose location, top elevation or total depth
// was never given.
#include <string>

#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/well_copy.h"

namespace qvtools {
namespace {

// Exact comparisons with zero: a field that holds 0 was not entered.
bool isFaulty(const biolib::WellRecord& well) {
  return well.topElevation == 0 || well.totalDepth == 0 || (well.latitude == 0 && well.longitude == 0);
}

bool keeps(const biolib::WellRecord& well) { return !isFaulty(well) && hasBedRun(well); }

}  // namespace

void dropFaultyWells(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::string inputName = askInputDataBase(state);
  if (inputName.empty()) return;
  OpenInput input(state, inputName);
  copyIntoNewDataBase(state, input, {.inputName = inputName, .chosen = keeps});
}

}  // namespace qvtools
