#include "qvbore/plots/plan_xyz.h"

#include <cstdint>

#include "qvcommon/print_using.h"

namespace qvbore {
namespace {

using qvcommon::UsingValue;

// A number in its print field; one too wide for it in full, without the sign of an
// overflowing field, which would make the line unreadable as numbers.
std::string field(std::string_view templ, const UsingValue& value) {
  std::string text = qvcommon::formatUsing(templ, {value});
  if (!text.empty() && text.front() == '%') text.erase(0, 1);
  return text;
}

// The identifier in quotes, 12 wide, and the comma after it.
std::string quotedId(const std::string& id) { return "\"" + qvcommon::formatUsing("\\          \\", {id}) + "\","; }

}  // namespace

std::string xyzLine(const XyzRequest& request, const XyzWell& well, float value) {
  std::string line;
  if (request.units == "G") {
    line = quotedId(well.id) + "  " + field("####.######", well.latitude) + ",  " +
           field("####.######", well.longitude) + ",";
  } else if (request.units == "C") {
    line = quotedId(well.id) + "  " + field("######.###", well.km[0]) + ",   " + field("#####.###", well.km[1]) + ",  ";
  }
  if (request.destination == "1") line += "  0,0,0,";
  return line + "  " + field("#####.##", value);
}

std::optional<std::string> sliceXyzLine(const XyzRequest& request, const XyzWell& well,
                                        const std::array<float, 5>& values) {
  std::string line;
  if (request.units == "G") {
    line = quotedId(well.id) + " " + field("####.######", well.latitude) + ",  " +
           field("####.######", well.longitude) + ",  ";
  } else if (request.units == "C") {
    line =
        quotedId(well.id) + " " + field("######.###", well.km[0]) + ",   " + field("######.###", well.km[1]) + ",   ";
  } else {
    return std::nullopt;
  }
  const std::int32_t zero = 0;
  line += field("##", zero) + ", " + field("##", zero) + ", " + field("##", zero) + ",";
  for (std::size_t k = 0; k < values.size(); ++k) line += (k ? ", " : " ") + field("###.##", values[k]);
  return line;
}

}  // namespace qvbore
