#include "qvbore/plots/section_well_list.h"

#include "platform/error.h"
#include "platform/files.h"
#include "qvcommon/checked_items.h"
#include "qvcommon/console.h"
#include "qvcommon/print_using.h"

namespace qvbore {
namespace {

constexpr char kListLine[] = "\\          \\!  ####.###";
constexpr int kIdWidth = 12;
const std::string kClosingId = "\"          \"";

// The template's text; a number too wide for its field is kept whole, without the
// percent sign that marks it.
std::string templateLine(const std::string& id, float distance) {
  std::string text = qvcommon::formatUsing(kListLine, {id, std::string(","), distance});
  auto percent = text.find('%', kIdWidth + 1);
  if (percent != std::string::npos) text.erase(percent, 1);
  return text;
}

// The identifier as the reader takes the line back.
std::optional<std::string> idReadBack(const std::string& line) {
  platform::StringTextStream stream(line);
  qvcommon::ItemReader reader(stream);
  try {
    std::string id = qvcommon::fixWidth(reader.readString(), kIdWidth);
    reader.readNumber();
    if (!reader.atEnd()) return std::nullopt;
    return id;
  } catch (const platform::BasicError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> sectionWellLine(const std::string& wellId, float distance) {
  std::string id = qvcommon::fixWidth(wellId, kIdWidth);
  if (id == std::string(kIdWidth, ' ')) return std::nullopt;
  const std::string plain = templateLine(id, distance);
  if (idReadBack(plain) == id) return plain;
  // A comma or a leading blank needs the quotes; what follows the closing quote up to
  // the comma is passed over by the reader, so the blanks of the field can stay.
  std::string kept = id.substr(0, id.find_last_not_of(' ') + 1);
  std::string quoted = "\"" + kept + "\"";
  if (quoted.size() < kIdWidth) quoted += std::string(kIdWidth - quoted.size(), ' ');
  std::string line = quoted + plain.substr(kIdWidth);
  if (idReadBack(line) == id) return line;
  return std::nullopt;
}

std::string sectionClosingLine(float sectionLength) { return templateLine(kClosingId, sectionLength); }

void sortSectionWells(std::vector<SectionWellEntry>& entries) {
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[i].distance >= entries[j].distance) std::swap(entries[i], entries[j]);
    }
  }
}

std::vector<std::string> readSectionWellList(platform::Pc& pc, int channel, const std::string& fileName,
                                             SectionWellList& list) {
  try {
    pc.files.open(channel, fileName, platform::FileMode::Input);
  } catch (const platform::BasicError&) {
    return {"AN ERROR HAS OCCURRED OPENING FILE CONTAINING", "LIST OF OF WELL IDENTIFICATIONS - TERMINATING PLOT"};
  }
  platform::ChannelCloser closer(pc.files, channel);
  SectionWellList read;
  bool closed = false, tooMany = false;
  std::optional<std::string> trouble =
      qvcommon::readTextItems(pc.files.input(channel), [&](qvcommon::TextItems& items) {
        while (!items.atEnd()) {
          items.entry("WELL " + std::to_string(read.entries.size() + 1));
          std::string id = qvcommon::fixWidth(items.text(), kIdWidth);
          float distance = items.single();
          if (id == std::string(kIdWidth, ' ')) {
            read.sectionLength = distance;
            closed = true;
            return;
          }
          if (read.entries.size() == kMaxSectionWells) {
            tooMany = true;
            return;
          }
          read.entries.push_back({id, distance});
        }
      });
  if (trouble) return {"FILE " + fileName + ": " + *trouble};
  if (tooMany) return {"TOO MANY WELLS IN SECTION - LIMIT 100"};
  // Without its closing line the list gives no section length to draw to.
  if (!closed) return {"FILE " + fileName + ": NO CLOSING LINE WITH THE SECTION LENGTH"};
  // A section without length has nothing to draw the wells along.
  if (!(read.sectionLength > 0)) return {"FILE " + fileName + ": THE SECTION LENGTH IS 0 OR LESS"};
  sortSectionWells(read.entries);
  list = std::move(read);
  return {};
}

}  // namespace qvbore
