#pragma once
// The list of valid bed identifiers (the .BED file) with the drawing attributes of each
// bed, and the check of a typed identifier against it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace qvcommon {

struct BedIdEntry {
  std::string id;  // 8 characters
  float pen = 0;
  float lineType = 0;  // index into the plotter's line types, 0 solid
  float fillType = 0;  // 0 none, 1 hatched, 2 cross-hatched
  float hatchSpacing = 0;
  float hatchAngle = 0;
};

struct BedIdTable {
  static constexpr std::size_t kCapacity = 99;
  static constexpr int kMaxLineType = 18;
  std::vector<BedIdEntry> entries;
  int count() const { return static_cast<int>(entries.size()); }
};

// Reads the bed identifier file open on the channel to its end and closes the channel.
// Each entry is six items: identifier (its first 8 characters, padded to 8), pen, line
// type, fill type, hatch spacing, hatch angle. Entries the plots could not use are
// refused: the result is then a message naming the entry (the table is left as it was);
// an empty result means the table was read.
std::string readBedIdentifiers(platform::FileChannels& files, int channel, BedIdTable& table);

// The dialogue that names, opens and reads a bed identifier file, until one has been
// read: on a cleared screen "Enter Filename for Valid Bed Identifiers: " at row 1, the
// data base name + ".BED" offered and taken for an empty reply, the name used as
// typed. A file that cannot be opened is reported and asked again after a key, as is
// a file with an entry the plots could not use. Returns the name of the file read.
std::string loadBedIdentifiers(platform::Pc& pc, std::string_view dataBaseName, BedIdTable& table, int& errorFlag);

// 0 if the 8-character identifier is in the table; otherwise 1, a beep and the line
// "INVALID BED IDENTIFIER - RE-ENTER" at the cursor.
int validateBedId(platform::Pc& pc, std::string_view id, const BedIdTable& table);

}  // namespace qvcommon
