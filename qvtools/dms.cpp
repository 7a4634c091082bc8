/*
 * Turns eight items, from the keyboard or from a text file, into a latitude and longitude in
 * signed decimal degrees. Both ways of input end in latLonFromDms, so the hemisphere letters mean
 * the same in each.
 */
#include "qvtools/dms.h"

#include <cmath>

#include "qvcommon/console.h"

namespace qvtools {
namespace {

// The whole text is compared, not its first character: "n" gives 1 for a latitude, while "North"
// or an empty text gives -1.
double signOf(std::string_view letter, const char* positive) {
  return qvcommon::upperCase(letter) == positive ? 1.0 : -1.0;
}

}  // namespace

double dmsToDecimal(double sign, double degrees, double minutes, double seconds) {
  // Signs typed on the parts are dropped, so the letter alone decides the hemisphere: -12, 30, 36
  // with S gives -(12 + 0.5 + 0.01) = -12.51.
  return (std::fabs(degrees) + std::fabs(minutes) / 60 + std::fabs(seconds) / 3600) * sign;
}

biolib::LatLon latLonFromDms(double latDegrees, double latMinutes, double latSeconds, std::string_view latLetter,
                             double lonDegrees, double lonMinutes, double lonSeconds, std::string_view lonLetter) {
  return {dmsToDecimal(signOf(latLetter, "N"), latDegrees, latMinutes, latSeconds),
          dmsToDecimal(signOf(lonLetter, "E"), lonDegrees, lonMinutes, lonSeconds)};
}

biolib::LatLon inputLatLonDms(UtilityState& state) {
  using qvcommon::ItemKind;
  static constexpr ItemKind kKinds[] = {ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::String,
                                        ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::String};
  auto items = qvcommon::inputItems(state.pc, "DD,MM,SS,C,DDD,MM,SS,C: ", kKinds, true, false);
  return latLonFromDms(items[0].number, items[1].number, items[2].number, items[3].text, items[4].number,
                       items[5].number, items[6].number, items[7].text);
}

biolib::LatLon inputLatLonDms(TextItems& items) {
  // Each item is read in its own statement because C++ leaves the evaluation order of function
  // arguments open; reads nested in the call could mix up the fields.
  double latDegrees = items.number();
  double latMinutes = items.number();
  double latSeconds = items.number();
  std::string latLetter = items.text();
  double lonDegrees = items.number();
  double lonMinutes = items.number();
  double lonSeconds = items.number();
  std::string lonLetter = items.text();
  return latLonFromDms(latDegrees, latMinutes, latSeconds, latLetter, lonDegrees, lonMinutes, lonSeconds, lonLetter);
}

}  // namespace qvtools
