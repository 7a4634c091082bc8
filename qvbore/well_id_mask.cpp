/*
 * Gets a well id mask from the keyboard and a number from the tablet, and joins the two into an
 * identifier. Both mask dialogues, the first entry and the one behind key C, loop until the mask
 * fits, and they must refresh its length before each check because fits() reads the stored value.
 * keyInWellNumber reports through the caller's struct: the restart flag has to be looked at before
 * the number is used.
 */
#include "qvbore/well_id_mask.h"

#include "qvbore/digitizer.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

constexpr float kAcceptFrequency = 261;
constexpr float kAcceptTicks = 6.5f;
constexpr qvcommon::ItemKind kOneString[] = {qvcommon::ItemKind::String};

void clearPromptLine(SharedState& state) {
  qvcommon::clearArea(state.pc, state.promptRow, state.promptFirstColumn, state.promptRow, state.promptLastColumn);
}

// A line of keyboard input at the cursor without "? ", the cursor kept on its line.
std::string inputWithoutQuestionMark(SharedState& state, std::string_view prompt) {
  return qvcommon::inputItems(state.pc, prompt, kOneString, false, false).front().text;
}

// Key "C": the three parts of a new mask on the prompt line. A mask that cannot make
// identifiers is refused with a message and asked again.
void changeMask(SharedState& state, WellIdMask& mask) {
  auto& pc = state.pc;
  for (;;) {
    clearPromptLine(state);
    mask.prefix = inputWithoutQuestionMark(state, "ENTER PREFIX: ");
    clearPromptLine(state);
    mask.digitCount = qvcommon::inputInteger(pc, 0, 0, "ENTER  NO. OF DIGITS: ", 0, false);
    clearPromptLine(state);
    mask.suffix = inputWithoutQuestionMark(state, "ENTER SUFFIX: ");
    clearPromptLine(state);
    mask.updateLength();
    if (mask.fits()) return;
    pc.speaker.beep();
    // fits() fails for two reasons, so the sign of the digit count picks the message.
    pc.screen.write(mask.digitCount < 0 ? "NO. OF DIGITS CANNOT BE NEGATIVE - HIT ANY KEY TO RE-ENTER"
                                        : "WELL ID CAN HAVE A MAX. TOTAL OF 12 CHARACTERS - HIT ANY KEY TO RE-ENTER");
    // Holds the message on the screen, since the next round begins by clearing this line.
    pc.keyboard.wait();
  }
}

// Any other key gives 0 and so still fills a digit place of the number.
int digitValue(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0; }

}  // namespace

void enterWellIdMask(SharedState& state, WellIdMask& mask) {
  auto& pc = state.pc;
  pc.screen.clear();
  pc.screen.line("FOLLOWING QUESTIONS APPLY TO WELL ID MASK(MAX OF 12 CHARS TOTAL)");
  for (;;) {
    // Clearing also leaves the cursor on the prompt line, which is where the text below is to
    // appear.
    clearPromptLine(state);
    pc.screen.write("WELL ID CAN HAVE A MAX. TOTAL OF 12 CHARACTERS");
    // The fixed rows 2 to 4 make a repeated entry reuse the same lines below the heading, which is
    // written once.
    mask.prefix = qvcommon::inputString(pc, 2, 1, "ENTER PREFIX: ", "", true);
    mask.digitCount = qvcommon::inputInteger(pc, 3, 1, "MAXIMUM NO. OF DIGITS: ", 0, true);
    mask.suffix = qvcommon::inputString(pc, 4, 1, "ENTER SUFFIX: ", "", true);
    mask.updateLength();
    if (mask.fits()) return;
    pc.speaker.beep();
  }
}

void keyInWellNumber(SharedState& state, const DigitizerSettings& settings, KeyedWellNumber& keyed) {
  // Taken once per number: a mask changed by key C counts from the next call on.
  const int digits = keyed.mask.digitCount;
  // Number and flag start afresh on each call, so the same struct can be passed again after a
  // restart, with its mask kept.
  keyed.number = 0;
  keyed.restartFlag = "N";
  float x = 0, y = 0;
  std::string key;
  // With a digit count of 0 the tablet is not read, and the accept tone sounds at once.
  for (int i = 0; i < digits; ++i) {
    readDigitizer(state, settings, x, y, key);
    if (key == "E") {
      keyed.restartFlag = "Y";
      return;
    }
    if (key == "A") {
      state.pc.speaker.tone(kAcceptFrequency, kAcceptTicks);
      return;
    }
    if (key == "C") {
      changeMask(state, keyed.mask);
      keyed.restartFlag = "Y";
      return;
    }
    keyed.number = keyed.number * 10 + digitValue(key);
  }
  state.pc.speaker.tone(kAcceptFrequency, kAcceptTicks);
}

std::string composeWellId(const WellIdMask& mask, std::int64_t number) {
  std::string digits = std::to_string(number);
  // A negative count is taken as 0, as it would turn into a huge width when made unsigned.
  auto width = static_cast<std::size_t>(mask.digitCount > 0 ? mask.digitCount : 0);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  // For 42 with four digits the text is by now "0042"; with a width of 0 the cut leaves nothing of
  // the number.
  return mask.prefix + digits.substr(0, width) + mask.suffix;
}

}  // namespace qvbore
