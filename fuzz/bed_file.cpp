// The bed identifier file (.BED): six items an entry, read to the end of the file
// into the table of valid identifiers and their drawing attributes. A file the plots
// could not use is refused with a message; the reader never ends the program.
#include "fuzz/support.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/channels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.BED", fuzz::asText(data, size));
  platform::FileChannels files;
  files.open(qvcommon::kAuxiliaryChannel, "FUZZ.BED", platform::FileMode::Input);
  qvcommon::BedIdTable table;
  std::string problem = qvcommon::readBedIdentifiers(files, qvcommon::kAuxiliaryChannel, table);
  fuzz::expect(!files.isOpen(qvcommon::kAuxiliaryChannel), "the reader closes its channel");
  if (problem.empty()) {
    auto pc = fuzz::scriptedPc();
    for (const auto& entry : table.entries) qvcommon::validateBedId(*pc, entry.id, table);
  }
  return 0;
}
