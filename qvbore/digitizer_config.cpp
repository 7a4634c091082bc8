/*
 * Turns the tablet's settings file into a DigitizerSettings and each raw record into a scaled
 * point with a logical key. Loading reads the items strictly in file order; a bad value leaves the
 * read as a BadSettings, which the loader turns into a message and a false result. Decoding keeps
 * no state: it cuts fields by the loaded columns, then takes the key from the button table or from
 * the menu cell under the point. The menu corners are not in the file, so they must be set before
 * menu keys mean anything.
 */
#include "qvbore/digitizer_config.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "platform/error.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/text_items.h"

namespace qvbore {
namespace {

constexpr const char* kFileName = "CONFIG7.DIG";
constexpr const char* kMenuKeys = "0123456789ABCDEF";

// A settings file that cannot be used, with the reason shown after "ERROR IN CONFIG7.DIG - ".
struct BadSettings {
  const char* reason;
};

class SettingsReader {
 public:
  explicit SettingsReader(platform::TextStream& in) : items_(in) {}

  std::string text() { return items_.readString(); }
  double number() {
    std::optional<double> value = items_.readNumberChecked();
    if (!value) throw BadSettings{"TEXT WHERE A NUMBER BELONGS"};
    return *value;
  }
  // Rounds to a whole number first, ties to even, so 2.5 becomes 2 and 3.5 becomes 4. The range
  // test is written negated so that a NaN fails it too, and it must come before the cast.
  std::int16_t integer() {
    double value = qvcommon::roundHalfEven(number());
    if (!(value >= -32768 && value <= 32767)) throw BadSettings{"NUMBER OUT OF RANGE"};
    return static_cast<std::int16_t>(value);
  }
  float single() {
    double value = number();
    if (!(std::fabs(value) <= FLT_MAX)) throw BadSettings{"NUMBER OUT OF RANGE"};
    return static_cast<float>(value);
  }
  // First column and length of a field of the record (and its scale, for x and y).
  void field(std::int16_t& column, std::int16_t& length) {
    column = integer();
    length = integer();
    // A field cannot start before the record or be shorter than nothing.
    if (column < 1 || length < 0) throw BadSettings{"INVALID FIELD COLUMN OR LENGTH"};
  }
  void field(std::int16_t& column, std::int16_t& length, float& scale) {
    field(column, length);
    scale = single();
  }

 private:
  qvcommon::ItemReader items_;
};

// Fills the settings in place, so after a failure they hold a mix of new and earlier values and
// must not be used.
void readSettings(SharedState& state, DigitizerSettings& s) {
  SettingsReader in(state.pc.files.input(qvcommon::kControlChannel));
  s.deviceSpec = in.text();
  // Upper case is stored because keypad() compares the mode exactly.
  s.digitizerMode = qvcommon::upperCase(in.text());
  bool keypad = s.digitizerMode == "KEYPAD";
  if (!keypad && s.digitizerMode != "MENU") throw BadSettings{"INVALID DIGITIZER SPECIFICATION"};
  if (keypad) in.field(s.buttonColumn, s.buttonLength);
  in.field(s.xColumn, s.xLength, s.xScale);
  in.field(s.yColumn, s.yLength, s.yScale);
  if (keypad) {
    s.keyCount = in.integer();
    // Checked before the loop, which would otherwise write past the fixed key array.
    if (s.keyCount < 0 || s.keyCount > kMaxDigitizerKeys) throw BadSettings{"KEY COUNT MUST BE 0 TO 16"};
    for (int i = 0; i < s.keyCount; ++i) {
      auto& key = s.keys[static_cast<std::size_t>(i)];
      key.buttonCode = in.text();
      key.keyName = in.text();
    }
  }
  for (auto& tone : s.tones) {
    tone.frequency = in.single();
    tone.duration = in.single();
  }
}

void reportAndWait(SharedState& state, std::string_view first, std::string_view second = {}) {
  auto& pc = state.pc;
  pc.screen.clear();
  pc.screen.line(first);
  if (!second.empty()) pc.screen.line(second);
  pc.screen.line("HIT ANY KEY TO RETURN TO MAIN MENU");
  pc.keyboard.wait();
}

// The field of a record that starts at column (from 1) and is length long, as far as
// the record reaches.
std::string_view fieldOf(std::string_view record, int column, int length) {
  auto start = static_cast<std::size_t>(column - 1);
  if (column < 1 || length <= 0 || start >= record.size()) return {};
  return record.substr(start, static_cast<std::size_t>(length));
}

// With a scale of 0.001, a field reading "1234" gives 1.234.
float fieldValue(std::string_view record, int column, int length, float scale) {
  return static_cast<float>(qvcommon::textToNumber(fieldOf(record, column, length))) * scale;
}

int menuCell(float value, float low) {
  // With low 2.0, a value of 3.2 is 2.4 cells along, so cell 3. A value of 4.0 sits on the grid's
  // far edge and computes as 5, which the next line brings back to 4.
  int cell = static_cast<int>(std::floor((value - low) / kMenuCellSize)) + 1;
  return cell < 1 ? 1 : cell > kMenuCells ? kMenuCells : cell;
}

}  // namespace

bool loadDigitizerSettings(SharedState& state, DigitizerSettings& settings) {
  auto& pc = state.pc;
  std::string path = state.qvDir + kFileName;
  qvcommon::guarded(
      state.errorFlag, [&] { pc.files.open(qvcommon::kControlChannel, path, platform::FileMode::Input); },
      [](int) { return 1; });
  if (state.errorFlag != 0) {
    reportAndWait(state, "AN ERROR HAS OCCURRED OPENING DIGITIZER CONFIGURATION FILE",
                  state.qvDir + "(" + kFileName + ")");
    return false;
  }
  platform::ChannelCloser closer(pc.files, qvcommon::kControlChannel);
  const char* reason = nullptr;
  try {
    readSettings(state, settings);
  } catch (const BadSettings& bad) {
    reason = bad.reason;
  } catch (const platform::BasicError& e) {
    // Only running out of items is a fault of the settings; other errors go on to the caller, and
    // the closer still releases the channel.
    if (e.number() != platform::err::InputPastEnd) throw;
    reason = "FILE ENDS TOO SOON";
  }
  if (!reason) return true;
  reportAndWait(state, std::string("ERROR IN ") + kFileName + " - " + reason);
  return false;
}

DigitizerReading decodeDigitizerRecord(const DigitizerSettings& s, std::string_view record) {
  DigitizerReading r;
  r.x = fieldValue(record, s.xColumn, s.xLength, s.xScale);
  r.y = fieldValue(record, s.yColumn, s.yLength, s.yScale);
  if (!s.keypad()) {
    r.key = menuKey(s, r.x, r.y);
    return r;
  }
  std::string_view button = fieldOf(record, s.buttonColumn, s.buttonLength);
  for (int i = 0; i < s.keyCount; ++i) {
    const auto& entry = s.keys[static_cast<std::size_t>(i)];
    // The match is exact, blanks and length included, and the first of two equal codes wins.
    if (entry.buttonCode == button) {
      r.key = entry.keyName;
      return r;
    }
  }
  r.key.assign(1, ' ');  // one blank
  r.unknownButton = true;
  return r;
}

std::string menuKey(const DigitizerSettings& s, float x, float y) {
  bool inside = s.menuMinX <= x && x <= s.menuMaxX && s.menuMinY <= y && y <= s.menuMaxY;
  if (!inside) return "0";
  int column = menuCell(x, s.menuMinX);
  int row = menuCell(y, s.menuMinY);
  // Row 4 is the top row of the grid: "0" to "3"; row 1 the bottom: "C" to "F".
  return std::string(1, kMenuKeys[(kMenuCells - row) * kMenuCells + (column - 1)]);
}

}  // namespace qvbore
