#pragma once
// The well id mask of the digitizing option and the well numbers keyed on the tablet:
// an identifier is the prefix, the number as exactly digitCount digits with leading
// zeros, and the suffix, at most 12 characters in all.

#include <cstdint>
#include <string>

#include "qvbore/digitizer_config.h"
#include "qvbore/shared_state.h"

namespace qvbore {

inline constexpr int kMaxWellIdLength = 12;

struct WellIdMask {
  std::string prefix;
  std::int16_t digitCount = 0;
  std::string suffix;
  int length = 0;  // prefix, digits and suffix

  void updateLength() { length = static_cast<int>(prefix.size() + suffix.size()) + digitCount; }
  // A mask that can make identifiers: no negative digit count, at most 12 characters.
  bool fits() const { return digitCount >= 0 && length <= kMaxWellIdLength; }
};

// What keying a well number leaves: the mask (changed by key "C"), the number (held
// exactly: 12 digits fit) and the restart flag, "Y" when the number is to be keyed
// again.
struct KeyedWellNumber {
  WellIdMask mask;
  std::int64_t number = 0;
  std::string restartFlag = "N";
};

// The first entry of the mask on a cleared screen, asked again (with a beep) until it
// fits.
void enterWellIdMask(SharedState& state, WellIdMask& mask);

// Reads keys from the tablet for at most the mask's digit count: digits build the
// number (a key that is no digit counts as 0), "A" accepts the digits so far, "E" asks
// for the number again, "C" asks for a new mask on the prompt line (and the number
// again). A number ended by "A" or by its last digit sounds 261 Hz. Nothing is echoed.
void keyInWellNumber(SharedState& state, const DigitizerSettings& settings, KeyedWellNumber& keyed);

// prefix + number as digitCount digits with leading zeros + suffix.
std::string composeWellId(const WellIdMask& mask, std::int64_t number);

}  // namespace qvbore
