#pragma once
// The settings of the digitizing tablet, CONFIG7.DIG in the configuration folder, and
// the decoding of one tablet record into a point and a logical key.
//
// CONFIG7.DIG holds, items separated by commas or line ends (a text with commas in it
// written in double quotes), by custom one line per group:
//   the device text of the tablet's port, such as "COM1:9600,N,8,1"
//   the mode: KEYPAD (the key of a record is named by its button code) or MENU (the key
//     is the cell of a menu area on the tablet that the point lies in); any case
//   KEYPAD only: first column and length of the button code
//   first column, length and scale of the x field; the same of the y field
//   KEYPAD only: the number of keys, at most 16, and as many pairs of button code and
//     key name
//   seven pairs of tone frequency (Hz) and duration (clock ticks, 18.2 a second; 0 or
//     less is silent)
// Columns count from 1. A field's text is read as a decimal number (0 when it is none)
// and multiplied by its scale, giving tablet units (inches, by custom).
//
// Logical keys: "0" synchronises the tablet (and is every point outside the menu),
// "0" to "9" are the digits of a well number, "E" starts a number again (and skips a
// well at the location prompt), "A" accepts the digits keyed so far, "C" changes the
// well id mask; any other key is a 0 in a well number.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "qvbore/shared_state.h"

namespace qvbore {

inline constexpr int kMaxDigitizerKeys = 16;
inline constexpr int kDigitizerTones = 7;
// The menu is 4 by 4 square cells of this many tablet units.
inline constexpr int kMenuCells = 4;
inline constexpr float kMenuCellSize = 0.5f;

struct DigitizerKey {
  std::string buttonCode;
  std::string keyName;
};

struct DigitizerTone {
  float frequency = 0;  // Hz
  float duration = 0;   // clock ticks; 0 or less is silent
};

struct DigitizerSettings {
  std::string deviceSpec;
  std::string digitizerMode;  // "KEYPAD" or "MENU"
  std::int16_t buttonColumn = 1, buttonLength = 0;
  std::int16_t xColumn = 1, xLength = 0;
  float xScale = 1;
  std::int16_t yColumn = 1, yLength = 0;
  float yScale = 1;
  std::int16_t keyCount = 0;
  std::array<DigitizerKey, kMaxDigitizerKeys> keys{};
  std::array<DigitizerTone, kDigitizerTones> tones{};
  // Lower-left and upper-right corner of the menu, digitized when the tablet opens.
  float menuMinX = 0, menuMinY = 0, menuMaxX = 0, menuMaxY = 0;

  bool keypad() const { return digitizerMode == "KEYPAD"; }
};

// Reads QvDir + "CONFIG7.DIG" on channel 1. A file that cannot be used (missing, too
// short, an unknown mode, a number that is none or out of its range, more than 16 keys,
// a field before column 1) is reported on a cleared screen with "HIT ANY KEY TO
// RETURN TO MAIN MENU" and a wait for a key; the result is then false. Channel 1 is
// closed however the read ends.
bool loadDigitizerSettings(SharedState& state, DigitizerSettings& settings);

// One tablet record decoded: the scaled point and its logical key. In KEYPAD mode a
// button code that is not in the key table gives the key " " and unknownButton.
struct DigitizerReading {
  float x = 0;
  float y = 0;
  std::string key;
  bool unknownButton = false;
};
DigitizerReading decodeDigitizerRecord(const DigitizerSettings& settings, std::string_view record);

// The key of the menu cell under a point (bounds included), "0" for a point outside
// the menu. A point inside the digitized menu but beyond the grid takes the nearest
// cell.
std::string menuKey(const DigitizerSettings& settings, float x, float y);

}  // namespace qvbore
