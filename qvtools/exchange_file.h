#pragma once
// The ASCII exchange file: a data base as text lines (CR LF), written with print
// templates and read back item by item.
//   line 1       the map title
//   lines 2-5    latitude and longitude of the corners NW, SW, SE, NE
//   line 6       the number of numeric variables
//   then per well a well line (identifier, latitude, longitude, top elevation, total
//   depth, bearing, plunge, number of beds) followed by one line per bed (identifier,
//   top, bottom and the variables).
// What the file holds comes back on reading: a text that the item rules would change
// (blank, starting with a blank or a quote, holding a comma) is written in double
// quotes, and a number too wide for its field is written in full without the "%" of
// the print template.

#include <string>
#include <string_view>
#include <vector>

#include "biolib/data_base.h"
#include "platform/print_sink.h"
#include "qvtools/text_file.h"

namespace qvtools {

inline constexpr int kMaxVariableCount = 5;

// The text as an item of the file: as it stands, or in double quotes.
std::string exchangeText(std::string_view text);

// Lines 1 to 6: the title, the four corners and the number of variables.
std::vector<std::string> exchangeHeaderLines(const biolib::DataBaseHeader& header);
std::string exchangeWellLine(const biolib::WellRecord& well, int bedCount);
// Bed number bed (from 0) of the arrays; variableCount 0 to 5.
std::string exchangeBedLine(const biolib::BedArrays& beds, int bed, int variableCount);
// Whether beds can be written with this number of variables: exactly 0 to 5.
bool isVariableCount(float variableCount);

// The header items: title (placed at the start of 36 blanks), corners and number of
// variables, which must be a whole number from 0 to 5.
void readExchangeHeader(TextItems& items, biolib::DataBaseHeader& header);
// The items of well number wellNumber and its beds (at most the arrays' capacity);
// returns the number of beds.
int readExchangeWell(TextItems& items, long wellNumber, int variableCount, biolib::WellRecord& well,
                     biolib::BedArrays& beds);

}  // namespace qvtools
