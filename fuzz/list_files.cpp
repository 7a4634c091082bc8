// The utility's lists of identifiers, one text item an entry, read as each option
// reads its own: the well identifiers of option 1 (2000, 12 wide), the beds to select
// of options 6 and 7 (100, 8 wide) and the valid beds of option 9 (1000, 8 wide, blanks
// around them dropped). A list longer than its table is refused with a message.
#include <vector>

#include "fuzz/support.h"
#include "qvtools/options.h"
#include "qvtools/text_file.h"

namespace {

const qvtools::ListSpec kLists[] = {{qvtools::kMaxWellIds, 12, false, "WELL IDENTIFIERS"},
                                    {qvtools::kMaxSelectedBeds, 8, false, "BED IDENTIFIERS"},
                                    {qvtools::kMaxValidBedIds, 8, true, "BED IDENTIFIERS"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("LIST.TXT", fuzz::asText(data, size));
  for (const qvtools::ListSpec& spec : kLists) {
    auto pc = fuzz::scriptedPc("\n");
    qvtools::UtilityState state(*pc);
    std::vector<std::string> ids;
    bool read = qvtools::readIdentifierList(state, "LIST.TXT", spec, ids);
    fuzz::expect(!pc->files.isOpen(qvtools::kTextChannel), "the list is closed");
    if (!read) continue;
    fuzz::expect(ids.size() <= static_cast<std::size_t>(spec.capacity), "a list holds no more than its table");
    for (const std::string& id : ids) fuzz::expect(id.size() == static_cast<std::size_t>(spec.width), "fixed width");
  }
  return 0;
}
