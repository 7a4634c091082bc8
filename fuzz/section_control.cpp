// The section plot control file, read as the standard and the special section views
// read it: the frame, scales, offsets, pen, labels, datum and legend, then the rows of
// the section's type (the list file, the end points, the corridor, the wells). A file
// the views cannot use is refused with the message that ends the option; the reader
// closes its channel however the read ends.
#include "fuzz/support.h"
#include "qvbore/plots/section_control.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.SEC", fuzz::asText(data, size));
  for (qvbore::SectionView view : {qvbore::SectionView::Standard, qvbore::SectionView::Special}) {
    auto pc = fuzz::scriptedPc();
    qvbore::SharedState state(*pc);
    pc->files.open(qvbore::kSectionControlChannel, "FUZZ.SEC", platform::FileMode::Input);
    qvbore::SectionControl control;
    qvbore::readSectionControl(state, "FUZZ.SEC", view, control);
    fuzz::expect(!pc->files.isOpen(qvbore::kSectionControlChannel), "the reader closes its channel");
  }
  return 0;
}
