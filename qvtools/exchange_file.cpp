/*
 * Converts a data base header, wells and beds to lines of text and reads them back. The line
 * builders and the readers must keep the same item order, since a value is recognised only by its
 * position. Identifiers and titles are brought to fixed width in both directions. The number of
 * variables read with the header sets how many values are taken for each bed.
 */
#include "qvtools/exchange_file.h"

#include <cmath>

#include "qvcommon/console.h"
#include "qvcommon/number_format.h"
#include "qvcommon/print_using.h"

namespace qvtools {
namespace {

// The leading blank in this and the other templates keeps a number apart from the one before it,
// as no comma is written between them.
constexpr std::string_view kVariableField = " ####.####";

// One numeric field of a template; a number too wide for it is written in full, as
// the print template does, but without the percent sign, so that it reads back.
std::string numberField(std::string_view field, qvcommon::UsingValue value) {
  std::string text = qvcommon::formatUsing(field, {std::move(value)});
  auto mark = text.find_first_not_of(' ');
  // Only the mark goes and the blank before it stays: 123456 in " #####" becomes " %123456" and
  // then " 123456", still separate from its neighbour.
  if (mark != std::string::npos && text[mark] == '%') text.erase(mark, 1);
  return text;
}

// A fixed-width identifier field followed by the comma of the "!" field.
std::string identifierField(std::string_view id, int width) {
  // Padding comes before the quoting test, so an empty identifier is seen as all blanks and gets
  // quotes.
  std::string text = exchangeText(qvcommon::fixWidth(id, width));
  return text + ",";
}

}  // namespace

std::string exchangeText(std::string_view text) {
  bool blank = text.find_first_not_of(' ') == std::string_view::npos;
  // An empty text counts as blank, which also keeps front() from being called on it. Trailing
  // blanks alone bring no quotes, as the readers pad the text again.
  bool quote = blank || text.front() == ' ' || text.front() == '"' || text.find(',') != std::string_view::npos;
  return quote ? "\"" + std::string(text) + "\"" : std::string(text);
}

std::vector<std::string> exchangeHeaderLines(const biolib::DataBaseHeader& header) {
  std::vector<std::string> lines{exchangeText(qvcommon::fixWidth(header.title, biolib::kTitleWidth))};
  for (const biolib::LatLon& corner : header.corners) {
    lines.push_back(qvcommon::freeForm(corner.latitude) + qvcommon::freeForm(corner.longitude));
  }
  lines.push_back(qvcommon::freeForm(header.variableCount));
  return lines;
}

std::string exchangeWellLine(const biolib::WellRecord& well, int bedCount) {
  return identifierField(well.wellId, biolib::kWellIdWidth) + numberField(" ###.#####", well.latitude) +
         numberField(" ####.#####", well.longitude) + numberField(" #####", well.topElevation) +
         numberField(" #####", well.totalDepth) + numberField(" ####", well.bearing) +
         numberField(" ###", well.plunge) + numberField(" ###", static_cast<std::int32_t>(bedCount));
}

std::string exchangeBedLine(const biolib::BedArrays& beds, int bed, int variableCount) {
  auto k = static_cast<std::size_t>(bed);
  std::string line = identifierField(beds.bedIds[k], biolib::kBedIdWidth) + numberField(" #####", beds.bedTops[k]) +
                     numberField(" #####", beds.bedBottoms[k]);
  for (int v = 0; v < variableCount; ++v) {
    line += numberField(kVariableField, beds.bedValues[k][static_cast<std::size_t>(v)]);
  }
  return line;
}

bool isVariableCount(float variableCount) {
  // A NaN fails the first comparison and 2.5 the last, so a count that passes converts to int
  // without loss.
  return variableCount >= 0 && variableCount <= kMaxVariableCount && std::floor(variableCount) == variableCount;
}

void readExchangeHeader(TextItems& items, biolib::DataBaseHeader& header) {
  items.entry("THE HEADER");
  header.title = qvcommon::fixWidth(items.text(), biolib::kTitleWidth);
  for (biolib::LatLon& corner : header.corners) {
    corner.latitude = items.number();
    corner.longitude = items.number();
  }
  header.variableCount = items.single();
  if (!isVariableCount(header.variableCount)) {
    items.problem("HAS A NUMBER OF NUMERIC VARIABLES OUTSIDE 0 TO " + std::to_string(kMaxVariableCount));
  }
}

// Items are taken one after another, so variableCount must be the one the file was written with;
// with a smaller one, a bed's leftover values would be read as the next identifier.
int readExchangeWell(TextItems& items, long wellNumber, int variableCount, biolib::WellRecord& well,
                     biolib::BedArrays& beds) {
  std::string name = "WELL " + std::to_string(wellNumber);
  items.entry(name);
  well.wellId = qvcommon::fixWidth(items.text(), biolib::kWellIdWidth);
  // The name grows as more is known: "WELL 3", then "WELL 3 (A1)", then "BED 2 OF WELL 3 (A1)".
  name += " (" + trimBlanks(well.wellId) + ")";
  items.entry(name);
  well.latitude = items.number();
  well.longitude = items.number();
  well.topElevation = items.single();
  well.totalDepth = items.single();
  well.bearing = items.single();
  well.plunge = items.single();
  // The upper limit is the arrays' capacity because the loop below indexes them by this count.
  int count = items.integer(0, beds.capacity(), "A NUMBER OF BEDS");
  for (int b = 0; b < count; ++b) {
    auto k = static_cast<std::size_t>(b);
    items.entry("BED " + std::to_string(b + 1) + " OF " + name);
    // The arrays are reused from well to well; with three variables only entries 0 to 2 are set
    // below, and the rest would otherwise keep an earlier well's values.
    beds.bedValues[k].fill(0);
    beds.bedIds[k] = qvcommon::fixWidth(items.text(), biolib::kBedIdWidth);
    beds.bedTops[k] = items.single();
    beds.bedBottoms[k] = items.single();
    for (int v = 0; v < variableCount; ++v) beds.bedValues[k][static_cast<std::size_t>(v)] = items.single();
  }
  return count;
}

}  // namespace qvtools
