#pragma once
// The X,Y,Z file of the plan view: one text line for each value posted, for a gridding
// or mapping program to read; nothing else, no heading.
//
// A line of options 1 to 10 is the well identifier in double quotes (12 characters),
// its location, "  0,0,0," for a posting program (destination "1"), and the value:
//   "W-101       ",    35.125000,  -117.500000,  0,0,0,   1234.50
// The location is the latitude and longitude in decimal degrees with six decimals
// (units "G"), or the projected x and y in kilometres with three (units "C"), and none
// for any other letter. A line of option 11 carries the five numeric variables of the
// unit at the slice instead, after three zeros; units other than "G" and "C" write
// none. A number too wide for its field is written in full, so the file stays one
// that a reader of numbers can take.

#include <array>
#include <optional>
#include <string>

#include "projlib/projection.h"
#include "qvcommon/channels.h"

namespace qvbore {

inline constexpr int kXyzChannel = qvcommon::kTextChannel;

struct XyzRequest {
  std::string units;        // "G" geographic, "C" kilometres
  std::string destination;  // "1" with the posting fields
};

// The well a line is written for.
struct XyzWell {
  std::string id;
  double latitude = 0;
  double longitude = 0;
  projlib::MapPoint km{};
};

std::string xyzLine(const XyzRequest& request, const XyzWell& well, float value);
std::optional<std::string> sliceXyzLine(const XyzRequest& request, const XyzWell& well,
                                        const std::array<float, 5>& values);

}  // namespace qvbore
