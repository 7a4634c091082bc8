/*
 * Loads the valid bed identifiers from a file the user names and checks typed identifiers against
 * them. loadBedIdentifiers opens the file and passes the channel to readBedIdentifiers, which
 * answers with an empty string or the first problem found; a problem is shown and the name is
 * asked for again. The table changes only when a whole file has passed, so a refused file leaves
 * the earlier entries in place.
 */
#include "qvcommon/bed_list.h"

#include <cmath>

#include "platform/error.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/text_items.h"

namespace qvcommon {
namespace {

// Closes the channel on every way out, returns and exceptions alike. Errors of the close are
// swallowed because an exception leaving a destructor would end the program.
struct ClosesChannel {
  platform::FileChannels& files;
  int channel;
  ~ClosesChannel() {
    try {
      files.close(channel);
    } catch (...) {
    }
  }
};

std::string entryProblem(const BedIdEntry& e) {
  // The rounded value is judged, so 18.5 counts as 18 and passes while 19 is refused.
  double lineType = roundHalfEven(e.lineType);
  if (lineType < 0 || lineType > BedIdTable::kMaxLineType) return "LINE TYPE MUST BE 0 TO 18";
  if (e.hatchSpacing < 0) return "HATCH SPACING MUST NOT BE NEGATIVE";
  return {};
}

}  // namespace

std::string readBedIdentifiers(platform::FileChannels& files, int channel, BedIdTable& table) {
  ClosesChannel closer{files, channel};
  ItemReader reader(files.input(channel));
  std::vector<BedIdEntry> entries;
  while (!reader.atEnd()) {
    BedIdEntry e;
    try {
      // Padded to 8 characters, the form in which validateBedId compares, so its callers must pad
      // theirs too.
      e.id = fixWidth(reader.readString(), 8);
      // The order of these pointers is the order of the five numbers after the identifier in the
      // file.
      float* fields[] = {&e.pen, &e.lineType, &e.fillType, &e.hatchSpacing, &e.hatchAngle};
      for (float* f : fields) {
        auto value = reader.readNumberChecked();
        if (!value) return "ENTRY " + e.id + " HAS TEXT WHERE A NUMBER BELONGS";
        *f = static_cast<float>(*value);
      }
    } catch (const platform::BasicError& err) {
      // Only running out of items means a short entry; other errors go on to the caller.
      if (err.number() != platform::err::InputPastEnd) throw;
      return "ENTRY " + e.id + " HAS FEWER THAN SIX ITEMS";
    }
    // Tested after the entry is read, so a full table is fine until one more entry turns up, and
    // the message can name it.
    if (entries.size() == BedIdTable::kCapacity)
      return "ENTRY " + e.id + ": ONE MORE THAN THE 99 BED IDENTIFIERS A FILE CAN HOLD";
    if (std::string problem = entryProblem(e); !problem.empty()) return "ENTRY " + e.id + ": " + problem;
    entries.push_back(std::move(e));
  }
  table.entries = std::move(entries);
  return {};
}

std::string loadBedIdentifiers(platform::Pc& pc, std::string_view dataBaseName, BedIdTable& table, int& errorFlag) {
  for (;;) {
    pc.screen.clear();
    // Cleared in each round, or one failed open would make every later round fail too.
    errorFlag = 0;
    std::string name =
        inputString(pc, 1, 1, "Enter Filename for Valid Bed Identifiers: ", std::string(dataBaseName) + ".BED", true);
    guarded(
        errorFlag, [&] { pc.files.open(kAuxiliaryChannel, name, platform::FileMode::Input); },
        [&](int) {
          pc.screen.line("AN ERROR HAS OCCURRED OPENING UNIT IDENTIFIERS FILE " + name);
          pc.screen.line("CHECK FILENAME. HIT ANY KEY TO RETRY");
          pc.keyboard.wait();
          return 1;
        });
    if (errorFlag != 0) continue;
    // The channel is closed again when this returns, so the next round can open it for another
    // file.
    std::string problem = readBedIdentifiers(pc.files, kAuxiliaryChannel, table);
    if (problem.empty()) return name;
    // An entry the plots could not use: the file is refused and asked for again.
    pc.screen.line("INVALID ENTRY IN UNIT IDENTIFIERS FILE " + name);
    pc.screen.line(problem);
    pc.screen.line("CHECK FILE. HIT ANY KEY TO RETRY");
    pc.keyboard.wait();
  }
}

int validateBedId(platform::Pc& pc, std::string_view id, const BedIdTable& table) {
  for (const auto& e : table.entries) {
    if (e.id == id) return 0;
  }
  pc.speaker.beep();
  pc.screen.line("INVALID BED IDENTIFIER - RE-ENTER");
  return 1;
}

}  // namespace qvcommon
