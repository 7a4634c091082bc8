#pragma once
// The section well list file: the wells of a section with their distances along it,
// written by the standard view for sections of types 1 and 2 and read back by a type 3
// section and by the special view.
//
// One line per well, in the order drawn, with the print template
// "\          \!  ####.###": the identifier blank-padded to 12, a comma, two blanks and
// the distance along the section in plot inches from its start (the x offset not
// included), 3 decimals. A closing line follows the last well: a double quote, 10
// blanks and a double quote in place of the identifier, and the section length in
// plot inches. "W1" at 12.345 inches is
//   W1          ,    12.345
// An identifier that holds a comma or starts with a blank is written in double
// quotes, and a distance too wide for its field is written in full, so that every
// line reads back as it was written.
//
// Read as pairs of items, identifier and distance, until the end of the file or the
// closing line (an identifier that is blank once made 12 wide).

#include <optional>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "qvcommon/channels.h"

namespace qvbore {

inline constexpr int kMaxSectionWells = 100;
// The standard view writes its list on channel 6 and reads one on channel 5; the
// special view reads on channel 1.
inline constexpr int kSectionListOutputChannel = qvcommon::kTextChannel;
inline constexpr int kSectionListInputChannel = qvcommon::kAuxiliaryChannel;

struct SectionWellEntry {
  std::string id;  // 12 characters
  float distance = 0;
};

struct SectionWellList {
  std::vector<SectionWellEntry> entries;
  float sectionLength = 0;  // plot inches
};

// Opens the file for input on the channel, reads it into list and closes it; the
// entries are then sorted by distance. Returns the lines that refuse the file: it
// cannot be opened ("AN ERROR HAS OCCURRED OPENING FILE CONTAINING", "LIST OF OF WELL
// IDENTIFICATIONS - TERMINATING PLOT"), it holds more than 100 wells ("TOO MANY WELLS
// IN SECTION - LIMIT 100"), it has no closing line, its section length is 0 or less,
// or it is damaged.
std::vector<std::string> readSectionWellList(platform::Pc& pc, int channel, const std::string& fileName,
                                             SectionWellList& list);

// Ascending by distance, by exchanges of every later entry whose distance is not
// above an earlier one's: two entries of equal distance end in reverse file order.
void sortSectionWells(std::vector<SectionWellEntry>& entries);

// The line of a well; nothing when its identifier cannot be written so that it reads
// back the same (one that is blank, starts with a double quote, or holds a double
// quote where quotes are needed, or a line end).
std::optional<std::string> sectionWellLine(const std::string& wellId, float distance);
std::string sectionClosingLine(float sectionLength);

}  // namespace qvbore
