// Option 9: every bed whose identifier is not in a list of valid ones, on the printer.
#include <string>
#include <unordered_set>
#include <vector>

#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/printer_listing.h"
#include "qvtools/text_file.h"

namespace qvtools {

// Loads the accepted identifiers, then walks the wells and prints a line for each bed whose
// identifier is not among them. The list is read before the data base is asked for, and each early
// return comes before the printer listing is set up.
void checkBedIds(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::string listName = ask(state, "ENTER FILENAME OF VALID BED IDENTIFIERS: ");
  std::vector<std::string> ids;
  if (!readIdentifierList(state, listName, {kMaxValidBedIds, biolib::kBedIdWidth, true, "BED IDENTIFIERS"}, ids)) {
    return;
  }
  // The lookup is an exact match, so case and blanks count; duplicates in the list collapse.
  const std::unordered_set<std::string> valid(ids.begin(), ids.end());
  std::string inputName = askInputDataBase(state);
  if (inputName.empty()) return;
  OpenInput input(state, inputName);
  if (!bedRunsFit(state, hasBedRun, "NOTHING HAS BEEN PRINTED")) return;

  PrinterListing printer(state);
  forEachWell(state, [&](long) {
    // A return leaves only this well's callback, so after a printer failure each later well falls
    // through here.
    if (printer.failed() || !hasBedRun(state.well)) return;
    int count = readBedsPlain(state);
    for (int b = 0; b < count; ++b) {
      const std::string& bed = state.beds.bedIds[static_cast<std::size_t>(b)];
      if (!valid.contains(bed) && !printer.line(state.well.wellId + " BED " + bed + " UNKNOWN")) return;
    }
  });
  printer.finish();
  input.close();
}

}  // namespace qvtools
