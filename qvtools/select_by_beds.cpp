// Options 6 and 7: the wells that hold one or more listed beds, with all their beds
// (option 6) or with the listed beds only (option 7).
#include <string>
#include <unordered_set>
#include <vector>

#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/text_file.h"
#include "qvtools/well_copy.h"

namespace qvtools {
namespace {

using BedSet = std::unordered_set<std::string>;

// Looks only at the first bedCount entries of state.beds, so the beds of the current well must
// have been read. A well without beds gives false.
bool holdsListedBed(const UtilityState& state, const BedSet& listed) {
  for (int b = 0; b < state.bedCount; ++b) {
    if (listed.contains(state.beds.bedIds[static_cast<std::size_t>(b)])) return true;
  }
  return false;
}

// The listed beds moved to the front in their order, with all their fields.
int keepListedBeds(UtilityState& state, const BedSet& listed) {
  // Packs the arrays in place. With beds A, B, C, D and B and D listed, B moves from 1 to 0, D
  // from 3 to 1, and 2 is returned. The target never passes the source, so no bed is overwritten
  // before it has been looked at.
  auto& beds = state.beds;
  int kept = 0;
  for (int b = 0; b < state.bedCount; ++b) {
    auto from = static_cast<std::size_t>(b);
    if (!listed.contains(beds.bedIds[from])) continue;
    auto to = static_cast<std::size_t>(kept++);
    if (to == from) continue;
    beds.bedIds[to] = beds.bedIds[from];
    beds.bedTops[to] = beds.bedTops[from];
    beds.bedBottoms[to] = beds.bedBottoms[from];
    beds.bedValues[to] = beds.bedValues[from];
  }
  // state.bedCount keeps the old number; only the entries below the returned count are the kept
  // beds.
  return kept;
}

void selectByBeds(UtilityState& state, bool onlyListedBeds) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::string inputName = askInputDataBase(state);
  if (inputName.empty()) return;
  std::string listName = ask(state, "ENTER FILENAME FOR SELECTED BEDS: ");
  std::vector<std::string> ids;
  // Read before the input is opened, so a list that cannot be used ends the option with no data
  // base open.
  if (!readIdentifierList(state, listName, {kMaxSelectedBeds, biolib::kBedIdWidth, false, "BED IDENTIFIERS"}, ids)) {
    return;
  }
  // Identifiers given twice collapse into one.
  const BedSet listed(ids.begin(), ids.end());

  OpenInput input(state, inputName);
  // The callback returns the number of beds to keep or kLeaveOut. Because holdsListedBed is asked
  // first, keepListedBeds returns at least 1 here.
  copyIntoNewDataBase(state, input, {.inputName = inputName, .textFiles = {listName}, .keep = [&](UtilityState& s) {
                                       if (!holdsListedBed(s, listed)) return kLeaveOut;
                                       return onlyListedBeds ? keepListedBeds(s, listed) : s.bedCount;
                                     }});
}

}  // namespace

void selectWellsByBeds(UtilityState& state) { selectByBeds(state, false); }

void selectBeds(UtilityState& state) { selectByBeds(state, true); }

}  // namespace qvtools
