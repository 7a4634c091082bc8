/*
 * Puts questions to the user and shows messages through the console held in state.pc. The prompts
 * rest on one shared request for a single string: askTitle and askYesNo call ask and only reshape
 * its reply. The report functions write their lines first and then block on a key, so the text can
 * be read before the caller goes on.
 */
#include "qvtools/dialogue.h"

#include "qvcommon/console.h"
#include "qvcommon/failure_report.h"

namespace qvtools {
namespace {

constexpr qvcommon::ItemKind kOneString[] = {qvcommon::ItemKind::String};

void showLines(UtilityState& state, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) state.pc.screen.line(line);
}

}  // namespace

std::string ask(UtilityState& state, std::string_view prompt) {
  return qvcommon::inputItems(state.pc, prompt, kOneString, true, false).front().text;
}

std::string askTitle(UtilityState& state, std::string_view prompt) {
  return qvcommon::fixWidth(ask(state, prompt), biolib::kTitleWidth);
}

// Only the case is changed: "y" comes back as "Y", but "yes" as "YES", so the caller decides what
// counts as agreement.
std::string askYesNo(UtilityState& state, std::string_view prompt) { return qvcommon::upperCase(ask(state, prompt)); }

void hitEnterToContinue(UtilityState& state) {
  state.pc.screen.line("HIT ENTER TO CONTINUE");
  // The typed answer is discarded; the call serves only as a pause.
  qvcommon::inputItems(state.pc, "", kOneString, true);
}

void reportAndWait(UtilityState& state, std::initializer_list<std::string_view> lines) {
  showLines(state, lines);
  state.pc.screen.line("HIT ANY KEY TO CONTINUE");
  state.pc.keyboard.wait();
}

void reportAndWait(UtilityState& state, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) state.pc.screen.line(line);
  state.pc.screen.line("HIT ANY KEY TO CONTINUE");
  state.pc.keyboard.wait();
}

void reportAndRetry(UtilityState& state, std::initializer_list<std::string_view> lines) {
  showLines(state, lines);
  state.pc.screen.line("HIT ANY KEY TO RETRY");
  state.pc.keyboard.wait();
}

void showErrorNumber(UtilityState& state, int errorNumber) { qvcommon::showErrorNumber(state.pc, errorNumber); }

}  // namespace qvtools
