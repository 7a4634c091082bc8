// Numbers written as text: free form, STR, the fields of the print templates of the
// listings and files, and latitude and longitude texts. The values are any bit
// patterns, as a damaged data base can hold them (infinities, NaNs, denormals): the
// bytes are taken four at a time as singles and 32-bit integers and eight at a time as
// doubles.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "fuzz/support.h"
#include "qvcommon/console.h"
#include "qvcommon/number_format.h"
#include "qvcommon/print_using.h"

namespace {

// The numeric fields of the templates the programs print with.
constexpr const char* kFields[] = {"###",        "####",      "#####",   "######",          "#####.#",
                                   "##.##",      "###.##",    "####.##", "#####.##",        "###.#####",
                                   "####.#####", "####.####", "##,.##",  "LT ##, ###.###;", "#.#"};

template <class T>
T bitsAt(const std::uint8_t* data) {
  T value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

template <class T>
void write(T value) {
  qvcommon::numberText(value);
  qvcommon::freeForm(value);
  if constexpr (!std::is_integral_v<T>) {
    qvcommon::formatLatitude(static_cast<double>(value));
    qvcommon::formatLongitude(static_cast<double>(value));
  }
  for (const char* field : kFields) qvcommon::formatUsing(field, {value, value});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A few values an input: each is written in some thirty forms.
  size = std::min<std::size_t>(size, 64);
  for (std::size_t at = 0; at + 4 <= size; at += 4) {
    write(bitsAt<float>(data + at));
    write(bitsAt<std::int32_t>(data + at));
    if (at + 8 <= size) write(bitsAt<double>(data + at));
  }
  return 0;
}
