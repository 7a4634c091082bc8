// Option 1: the wells named in a list file.
#include <string>
#include <unordered_set>
#include <vector>

#include "biolib/well_updates.h"
#include "qvcommon/number_format.h"
#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/text_file.h"
#include "qvtools/well_copy.h"

namespace qvtools {

// Asks for the input before the list, and leaves without the count screen when the input name is
// empty, the list is not read or the copy gives no result.
void selectWellsById(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::string inputName = askInputDataBase(state);
  if (inputName.empty()) return;
  std::string listName = ask(state, "ENTER FILENAME FOR WELLS TO BE SELECTED: ");

  std::vector<std::string> ids;
  ListSpec list{kMaxWellIds, biolib::kWellIdWidth, false, "WELL IDENTIFIERS", [&] {
                  pc.screen.line("EXCEEDED MAXIMUM SELECTION CRITERIA OF " + std::to_string(kMaxWellIds));
                  hitEnterToContinue(state);
                }};
  if (!readIdentifierList(state, listName, list, ids)) return;
  // A well is copied once however often it is listed: any equal entry selects it.
  const std::unordered_set<std::string> listed(ids.begin(), ids.end());
  // Wells without beds are copied too; deleted ones never.
  auto selected = [&](const biolib::WellRecord& well) {
    // The comparison is exact, so a difference in case or blanks keeps an entry from matching.
    // Live wells that share an identifier all pass.
    return !biolib::isDeleted(well) && listed.contains(well.wellId);
  };

  OpenInput input(state, inputName);
  std::optional<long> copied = copyIntoNewDataBase(state, input,
                                                   {.inputName = inputName,
                                                    .textFiles = {listName},
                                                    .titlePrompt = "ENTER TITLE FOR OUTPUT DATA BASE: ",
                                                    .chosen = selected});
  // Only an empty optional ends here; a copy of 0 wells goes on and shows an output count of 0.
  if (!copied) return;

  // The input count is taken from ids, not from the set: with A-1, A-1 and C-3 in ids it shows 3,
  // though listed holds 2.
  pc.screen.clear();
  pc.screen.line("INPUT COUNT= " + qvcommon::freeForm(static_cast<std::int32_t>(ids.size())) +
                 "  OUTPUT COUNT= " + qvcommon::freeForm(static_cast<std::int32_t>(*copied)));
  hitEnterToContinue(state);
}

}  // namespace qvtools
