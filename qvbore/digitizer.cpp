#include "qvbore/digitizer.h"

#include <vector>

#include "platform/error.h"
#include "platform/serial_port.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/number_format.h"
#include "qvcommon/text_items.h"

namespace qvbore {
namespace {

using platform::Key;

// Attempts at opening the port, and reads that fail one after another, before the
// tablet is given up.
constexpr int kMaxOpenAttempts = 5;
constexpr int kMaxReadFailures = 5;
// Seconds of one wait for the tablet between two looks at the keyboard.
constexpr double kReadSlice = 0.05;
// With the scripted keys run out and the tablet silent this long (seconds), the run
// ends as a wait for a key would.
constexpr double kSilenceAfterLastKey = 1;
// Longest record kept; characters beyond it, up to the carriage return, are dropped.
constexpr std::size_t kMaxRecord = 255;
constexpr float kUnknownButtonFrequency = 131;
constexpr float kUnknownButtonTicks = 6.5f;
// Menu corners closer than this (in half a side) are taken for a mistake; so are
// corners farther apart than the grid's 2 units allow for.
constexpr float kMinMenuHalfSide = 0.95f;
constexpr float kMaxMenuHalfSide = 1.05f;
constexpr float kOutsideEverything = 1e23f;

const char* const kGiveUpHint = "(ESC TO RETURN TO MAIN MENU)";

platform::SerialChannel* tabletPort(SharedState& state) {
  return dynamic_cast<platform::SerialChannel*>(&state.pc.files.channel(kDigitizerChannel));
}

// The port of the device text: anything but a COM port is refused before it is
// opened, so that no disk file of that name is made.
void openPort(SharedState& state, const std::string& deviceSpec) {
  std::string text = deviceSpec.find(':') == std::string::npos ? deviceSpec + ":" : deviceSpec;
  platform::parseSerialDeviceText(text);
  state.pc.files.open(kDigitizerChannel, deviceSpec, platform::FileMode::Random);
  if (!tabletPort(state)) {
    state.pc.files.close(kDigitizerChannel);
    platform::raise(platform::err::BadFileName, deviceSpec);
  }
}

// Gives the tablet up after a last message.
[[noreturn]] void giveUp(SharedState& state, std::string_view message) {
  state.pc.screen.line(message);
  state.pc.keyboard.wait();
  throw DigitizerAbandoned{};
}

// Keys typed while the program waits for the tablet: given back to the keyboard, in
// their order, however the wait ends (unless the user gave the tablet up).
class TypedAhead {
 public:
  explicit TypedAhead(platform::Keyboard& keyboard) : keyboard_(keyboard) {}
  ~TypedAhead() {
    for (auto k = keys_.rbegin(); k != keys_.rend(); ++k) keyboard_.unread(*k);
  }
  TypedAhead(const TypedAhead&) = delete;
  TypedAhead& operator=(const TypedAhead&) = delete;

  // Takes the keys waiting now; Esc gives the tablet up.
  void take() {
    while (auto k = keyboard_.poll()) {
      if (*k == platform::keys::Escape) {
        keys_.clear();
        throw DigitizerAbandoned{};
      }
      keys_.push_back(*k);
    }
  }

 private:
  platform::Keyboard& keyboard_;
  std::vector<Key> keys_;
};

// The next byte from the tablet, looking at the keyboard between short waits. Once no
// key can come any more, the tablet alone is waited for, and its silence ends the run.
int nextTabletByte(SharedState& state, platform::SerialChannel& port) {
  auto& keyboard = state.pc.keyboard;
  TypedAhead typed(keyboard);
  for (;;) {
    bool keysEnded = keyboard.inputEnded();
    int c = port.readByte(keysEnded ? kSilenceAfterLastKey : kReadSlice);
    if (c >= 0) return c;
    if (keysEnded) throw platform::EndOfInput();
    typed.take();
  }
}

// After a failed read: Enter tries again, Esc gives the tablet up.
void waitForRetry(SharedState& state) {
  for (;;) {
    Key k = state.pc.keyboard.wait();
    if (k == platform::keys::Escape) throw DigitizerAbandoned{};
    if (k == platform::keys::Enter) return;
  }
}

// One record's text, without its carriage return and its line feeds.
std::string readRecord(SharedState& state) {
  auto& pc = state.pc;
  std::string record;
  int failures = 0;
  for (;;) {
    int c = -1;
    qvcommon::guarded(
        state.errorFlag,
        [&] {
          platform::SerialChannel* port = tabletPort(state);
          if (!port) platform::raise(platform::err::BadFileNameOrNumber);
          c = nextTabletByte(state, *port);
        },
        [&](int) {
          pc.speaker.beep();
          if (++failures >= kMaxReadFailures)
            giveUp(state, "THE DIGITIZER DOES NOT ANSWER - HIT ANY KEY TO RETURN TO MAIN MENU");
          pc.screen.line("DEVICE ERROR - HIT ENTER TO RETRY");
          pc.screen.line(kGiveUpHint);
          waitForRetry(state);
          return 1;
        });
    if (state.errorFlag != 0) continue;  // the character is read again; the text so far stays
    failures = 0;
    if (c == '\r') return record;
    if (c == '\n') continue;
    if (record.size() < kMaxRecord) record += static_cast<char>(c);
  }
}

void synchronise(SharedState& state, const DigitizerSettings& settings) {
  float x = 0, y = 0;
  std::string key;
  do {
    state.pc.screen.line("ENTER 0(ZERO) KEY ON CURSOR KEYPAD TO SYNCHRONIZE DIGITIZER INPUT");
    readDigitizer(state, settings, x, y, key);
    playTone(state, settings, 1);
  } while (key != "0");
}

void calibrateMenu(SharedState& state, DigitizerSettings& s) {
  auto& screen = state.pc.screen;
  std::string key;
  for (;;) {
    // Every point read now lies outside the menu.
    s.menuMinX = s.menuMinY = s.menuMaxX = s.menuMaxY = kOutsideEverything;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    screen.line("ENTER LOWER LEFT CORNER OF MENU ON DIGITIZER");
    readDigitizer(state, s, x1, y1, key);
    playTone(state, s, 1);
    screen.line("ENTER TOP RIGHT CORNER OF MENU ON DIGITIZER");
    readDigitizer(state, s, x2, y2, key);
    playTone(state, s, 1);
    s.menuMinX = x1;
    s.menuMinY = y1;
    s.menuMaxX = x2;
    s.menuMaxY = y2;
    screen.lineEnd();
    screen.lineEnd();
    float halfWidth = (s.menuMaxX - s.menuMinX) / 2;
    float halfHeight = (s.menuMaxY - s.menuMinY) / 2;
    if (halfWidth < kMinMenuHalfSide || halfHeight < kMinMenuHalfSide) {
      screen.line("AN ERROR HAS OCCURRED. PLEASE RETRY.");
    } else if (halfWidth > kMaxMenuHalfSide || halfHeight > kMaxMenuHalfSide) {
      screen.line("MENU LARGER THAN ITS GRID OF 4 BY 4 CELLS OF .5. PLEASE RETRY.");
    } else {
      return;
    }
    screen.lineEnd();
    screen.lineEnd();
  }
}

}  // namespace

void openDigitizer(SharedState& state, DigitizerSettings& settings) {
  auto& pc = state.pc;
  for (int attempt = 1;; ++attempt) {
    int number = 0;
    qvcommon::guarded(
        state.errorFlag, [&] { openPort(state, settings.deviceSpec); },
        [&](int n) {
          number = n;
          return 1;
        });
    if (state.errorFlag == 0) break;
    pc.screen.clear();
    if (number == platform::err::DeviceIoError)
      pc.screen.line("DEVICE I/O ERROR OPENING DIGITIZER - RETRYING");
    else
      pc.screen.line("UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE= " + qvcommon::freeForm(std::int32_t{number}));
    if (attempt >= kMaxOpenAttempts)
      giveUp(state, "THE DIGITIZER CANNOT BE OPENED - HIT ANY KEY TO RETURN TO MAIN MENU");
    pc.screen.line("HIT ANY KEY TO RETRY");
    pc.screen.line(kGiveUpHint);
    if (pc.keyboard.wait() == platform::keys::Escape) throw DigitizerAbandoned{};
  }
  if (settings.keypad())
    synchronise(state, settings);
  else
    calibrateMenu(state, settings);
}

void readDigitizer(SharedState& state, const DigitizerSettings& settings, float& x, float& y, std::string& key) {
  DigitizerReading r = decodeDigitizerRecord(settings, readRecord(state));
  if (r.unknownButton) state.pc.speaker.tone(kUnknownButtonFrequency, kUnknownButtonTicks);
  x = r.x;
  y = r.y;
  key = r.key;
}

void playTone(SharedState& state, const DigitizerSettings& settings, int k) {
  const DigitizerTone& tone = settings.tones[static_cast<std::size_t>(k - 1)];
  if (tone.duration > 0) state.pc.speaker.tone(qvcommon::roundHalfEven(tone.frequency), tone.duration);
}

}  // namespace qvbore
