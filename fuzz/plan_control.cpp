// The plan plot control file, read as option 11 reads it: the posting option, the
// corners, scales, offsets, pen, labels, then the datum and the groups of the posting
// option. A file the option cannot use is refused with the message that ends it; the
// second part of the read closes the channel however it ends.
#include "fuzz/support.h"
#include "qvbore/plots/plan_control.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.PLN", fuzz::asText(data, size));
  for (bool onScreen : {false, true}) {
    auto pc = fuzz::scriptedPc();
    qvbore::SharedState state(*pc);
    state.bedIds.entries = {{"SANDST-A", 3, 0, 1, 0.05f, 45}, {"COAL    ", 1, 0, 2, 0.03f, 45}};
    pc->files.open(qvbore::kPlanControlChannel, "FUZZ.PLN", platform::FileMode::Input);
    qvbore::PlanControl control;
    auto warn = [](const std::string&) {};
    if (qvbore::readPlanMap(state, "FUZZ.PLN", onScreen, control, warn)) {
      pc->files.close(qvbore::kPlanControlChannel);
      continue;
    }
    fuzz::expect(!onScreen || (control.xOffset == 0 && control.yOffset == 0), "the screen has no offsets");
    fuzz::expect(control.mapScaleX > 0 && control.mapScaleY > 0, "a map scale is above 0");
    qvbore::readPlanPosting(state, "FUZZ.PLN", control, warn);
    fuzz::expect(!pc->files.isOpen(qvbore::kPlanControlChannel), "the reader closes its channel");
  }
  return 0;
}
