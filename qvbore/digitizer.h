#pragma once
// The digitizing tablet on its serial port (channel 1): opening it, synchronising its
// keypad or calibrating its menu, reading one record, and its tones.
//
// A record is every character up to a carriage return; line feeds are ignored. While
// the program waits for the tablet it looks at the keyboard between short reads: Esc
// gives the tablet up and option 3 returns to the menu; other keys wait for the next
// prompt. An open that fails, or a read that fails, is retried after a key, at most
// a few times.

#include <string>

#include "qvbore/digitizer_config.h"
#include "qvbore/shared_state.h"
#include "qvcommon/channels.h"

namespace qvbore {

inline constexpr int kDigitizerChannel = qvcommon::kControlChannel;

// The user gave the tablet up, or it failed too often; the digitizing returns to the
// menu.
struct DigitizerAbandoned {};

// Opens settings.deviceSpec on channel 1 and synchronises (KEYPAD: until a record with
// key "0") or calibrates the menu (MENU: its lower-left and top-right corners).
void openDigitizer(SharedState& state, DigitizerSettings& settings);

// The next record: its scaled point and its logical key. In KEYPAD mode a button code
// that is not in the key table sounds 131 Hz and gives the key " ".
void readDigitizer(SharedState& state, const DigitizerSettings& settings, float& x, float& y, std::string& key);

// Tone k (1 to 7) of the settings; silent when its duration is 0 or less.
void playTone(SharedState& state, const DigitizerSettings& settings, int k);

}  // namespace qvbore
