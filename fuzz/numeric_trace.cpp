// The numeric trace control file of the section views: its kind, then a row of traces
// or bars per numeric variable, read for each number of variables a data base can
// have. A file that cannot be used is refused with a message and leaves the section's
// trace settings as they were.
#include "fuzz/support.h"
#include "qvbore/plots/section_control.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.NTC", fuzz::asText(data, size));
  for (int variables = 0; variables <= biolib::kVariableSlots; ++variables) {
    auto pc = fuzz::scriptedPc();
    qvbore::SharedState state(*pc);
    pc->files.open(qvbore::kSectionControlChannel, "FUZZ.NTC", platform::FileMode::Input);
    qvbore::readNumericTraceFile(state, "FUZZ.NTC", variables);
    fuzz::expect(!pc->files.isOpen(qvbore::kSectionControlChannel), "the reader closes its channel");
  }
  return 0;
}
