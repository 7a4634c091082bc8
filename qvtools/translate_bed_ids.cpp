// Option 11: a copy of a data base with bed identifiers replaced by a translation
// table of (old, new) pairs.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qvcommon/console.h"
#include "qvcommon/print_using.h"
#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/printer_listing.h"
#include "qvtools/text_file.h"
#include "qvtools/well_copy.h"

namespace qvtools {
namespace {

using Pair = std::pair<std::string, std::string>;

bool readPairs(UtilityState& state, const std::string& fileName, std::vector<Pair>& pairs) {
  bool tooLong = false;
  bool read = readTextFile(state, fileName, [&](TextItems& items) {
    while (!items.atEnd()) {
      if (static_cast<int>(pairs.size()) == kMaxTranslationPairs) {
        tooLong = true;
        return;
      }
      items.entry("PAIR " + std::to_string(pairs.size() + 1));
      std::string from = qvcommon::fixWidth(items.trimmedText(), biolib::kBedIdWidth);
      std::string to = qvcommon::fixWidth(items.trimmedText(), biolib::kBedIdWidth);
      pairs.emplace_back(std::move(from), std::move(to));
    }
  });
  if (read && tooLong) {
    reportAndWait(state, {"FILE " + fileName + " HOLDS MORE THAN " + std::to_string(kMaxTranslationPairs) + " PAIRS",
                          "NOTHING HAS BEEN WRITTEN"});
  }
  return read && !tooLong;
}

void printPairs(UtilityState& state, const std::vector<Pair>& pairs) {
  PrinterListing printer(state);
  std::int32_t number = 0;
  for (const auto& [from, to] : pairs) {
    if (!printer.line(qvcommon::formatUsing("#### \\      \\   \\      \\", {++number, from, to}))) return;
  }
  printer.finish();
}

// Every identifier of an old one is replaced by the new one of the first pair that
// has it; a replaced identifier is not looked up again.
int translate(UtilityState& state, const std::unordered_map<std::string, std::string>& table) {
  for (int b = 0; b < state.bedCount; ++b) {
    std::string& id = state.beds.bedIds[static_cast<std::size_t>(b)];
    auto found = table.find(id);
    if (found != table.end()) id = found->second;
  }
  return state.bedCount;
}

}  // namespace

void translateBedIds(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::string fileName = ask(state, "ENTER TRANSLATION FILE:");
  pc.screen.line("TURN PRINTER ON AT THIS TIME");
  std::vector<Pair> pairs;
  if (!readPairs(state, fileName, pairs)) return;
  printPairs(state, pairs);
  std::unordered_map<std::string, std::string> table;
  for (const auto& [from, to] : pairs) table.emplace(from, to);  // the first pair of an identifier wins

  pc.screen.clear();
  pc.screen.line("REVIEW LIST OF BED REPLACEMENTS BEFORE CONTINUING");
  pc.screen.line("HIT RETURN TO CONTINUE, Q TO RETURN TO MENU");
  if (qvcommon::upperCase(pc.keyboard.wait()) == "Q") return;

  std::string inputName = askInputDataBase(state);
  if (inputName.empty()) return;
  OpenInput input(state, inputName);
  // Wells without beds are left out; the header is kept true after every well.
  copyIntoNewDataBase(state, input, {.inputName = inputName, .textFiles = {fileName}, .keep = [&](UtilityState& s) {
                                       return s.bedCount == 0 ? kLeaveOut : translate(s, table);
                                     }});
}

}  // namespace qvtools
