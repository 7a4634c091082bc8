#pragma once
// Print templates: a text whose field characters take the values given, left to
// right; every other character is printed as it stands.
//   \  n blanks  \   a string field n + 2 wide (left-aligned, padded or cut)
//   !               the first character of a string (a blank for an empty one)
//   ###.##          digit positions, a decimal point, positions after it (always filled)
//   ,               left of the point (or right after the last #): one more position,
//                   thousands separated by commas
// A minus sign takes a position before the point; a zero is printed before the point
// when a position is left for it.
// A number too wide for its field is printed in full after a percent sign.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qvcommon {

// A value for a field. Singles and doubles are kept apart: a field rounds a single to
// its own places from the fewest digits that read back as that single (not from the
// 7 digits of free-form printing, which would lose the fourth decimal of 1234.5625),
// a double from its 16-digit form.
using UsingValue = std::variant<std::string, float, double, std::int32_t>;

// The printed text of a template with its values; the template is used again from its
// start when values remain after its last field, and the text ends at the first field
// left without a value. No line end is added. Numbers are rounded half away from zero
// on their decimal digits. A string for a numeric field, a number for a string field,
// or values for a template without fields throw std::invalid_argument.
std::string formatUsing(std::string_view templ, const std::vector<UsingValue>& values);

}  // namespace qvcommon
