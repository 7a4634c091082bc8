/*
 * Turns degrees, minutes, seconds and a hemisphere letter into signed decimal degrees. The groups
 * are typed at the prompt or read from an open text file, and readLatLonDms passes both of its
 * groups through dmsToDegrees. The sign sits in a DmsSignMemory owned by the caller, so the order
 * of conversions matters once a letter is invalid.
 */
#include "projlib/angles.h"

#include <array>
#include <cmath>

#include "qvcommon/console.h"
#include "qvcommon/text_items.h"

namespace projlib {

double dmsToDegrees(DmsSignMemory& memory, platform::PrintSink& messages, std::string& hemisphere, double degrees,
                    double minutes, double seconds) {
  hemisphere = qvcommon::upperCase(hemisphere);
  if (!isHemisphereLetter(hemisphere)) {
    messages.line("INVALID CODE ");
  } else if (hemisphere == "N" || hemisphere == "E") {
    memory.sign = 1;
  } else {
    memory.sign = -1;
  }
  // Signs typed with the numbers are dropped and the letter alone decides: -33, 30, 0 with "N"
  // gives +33.5, with "S" -33.5. While the remembered sign is still 0 the result is 0.
  return (std::fabs(degrees) + std::fabs(minutes) / 60 + std::fabs(seconds) / 3600) * memory.sign;
}

bool isHemisphereLetter(std::string_view letter) {
  return letter == "N" || letter == "S" || letter == "E" || letter == "W";
}

DmsAnswer inputDms(platform::Pc& pc, std::string_view prompt, std::string_view emptyLetter) {
  using qvcommon::ItemKind;
  static constexpr ItemKind kKinds[] = {ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::String};
  auto items = qvcommon::inputItems(pc, prompt, kKinds, false);
  DmsAnswer answer{items[0].number, items[1].number, items[2].number, qvcommon::upperCase(items[3].text)};
  // Just an empty answer is replaced; a wrong letter is handed back as typed, in upper case.
  if (answer.hemisphere.empty()) answer.hemisphere = emptyLetter;
  return answer;
}

void readLatLonDms(platform::Pc& pc, DmsSignMemory& memory, int channel, std::string_view fromFile, double& latitude,
                   double& longitude) {
  using qvcommon::ItemKind;
  static constexpr std::array kinds{ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::String,
                                    ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::String};
  std::vector<qvcommon::Item> items;
  if (fromFile == "Y") {
    qvcommon::ItemReader reader(pc.files.input(channel));
    for (ItemKind kind : kinds) {
      qvcommon::Item item;
      if (kind == ItemKind::Number) {
        item.number = reader.readNumber();
      } else {
        item.text = reader.readString();
      }
      items.push_back(std::move(item));
    }
  } else {
    items = qvcommon::inputItems(pc, "DD,MM,SS,C,DDD,MM,SS,C: ", kinds, true, false);
  }
  // Latitude goes first because it sets the sign an invalid longitude letter falls back on: "S"
  // followed by "X" makes the longitude negative.
  latitude = dmsToDegrees(memory, pc.screen, items[3].text, items[0].number, items[1].number, items[2].number);
  longitude = dmsToDegrees(memory, pc.screen, items[7].text, items[4].number, items[5].number, items[6].number);
}

}  // namespace projlib
