// The section well list file: pairs of identifier and distance to its closing line,
// at most 100 wells, sorted by distance once read; a file that cannot be used is
// refused with its lines. The wells read are written back as the standard view
// writes its list.
#include "fuzz/support.h"
#include "qvbore/plots/section_well_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.LST", fuzz::asText(data, size));
  auto pc = fuzz::scriptedPc();
  qvbore::SectionWellList list;
  std::vector<std::string> refusal =
      qvbore::readSectionWellList(*pc, qvbore::kSectionListInputChannel, "FUZZ.LST", list);
  fuzz::expect(!pc->files.isOpen(qvbore::kSectionListInputChannel), "the reader closes its channel");
  if (!refusal.empty()) return 0;
  fuzz::expect(list.entries.size() <= qvbore::kMaxSectionWells, "a list holds no more than 100 wells");
  for (const qvbore::SectionWellEntry& entry : list.entries) qvbore::sectionWellLine(entry.id, entry.distance);
  qvbore::sectionClosingLine(list.sectionLength);
  return 0;
}
