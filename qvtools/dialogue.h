#pragma once
// The utility's keyboard dialogue. Its prompts show no question mark and read one
// item, so the blanks around a reply are dropped; its reports end with a wait.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "qvtools/utility_state.h"

namespace qvtools {

// The prompt at the cursor, then one text item; the cursor goes to the next line.
std::string ask(UtilityState& state, std::string_view prompt);
// ask, with the reply made 36 wide for a map title.
std::string askTitle(UtilityState& state, std::string_view prompt);
// ask, upper-cased: the answer to a Y/N question.
std::string askYesNo(UtilityState& state, std::string_view prompt);

// "HIT ENTER TO CONTINUE", then one answer typed after a question mark.
void hitEnterToContinue(UtilityState& state);

// The lines, then "HIT ANY KEY TO CONTINUE" and one key: a problem that ends the option.
void reportAndWait(UtilityState& state, std::initializer_list<std::string_view> lines);
void reportAndWait(UtilityState& state, const std::vector<std::string>& lines);
// The lines, then "HIT ANY KEY TO RETRY" and one key: a reply that is asked again.
void reportAndRetry(UtilityState& state, std::initializer_list<std::string_view> lines);

// "AN ERROR ", the error number and " HAS OCCURRED(SEE BASICA MANUAL" in print zones.
void showErrorNumber(UtilityState& state, int errorNumber);

}  // namespace qvtools
