#include "qvbore/bed_identifiers.h"

#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"

namespace qvbore {
namespace {}

void loadBedIdentifiers(SharedState& state, std::string& bedFileName) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.clear();
    state.errorFlag = 0;
    std::string name = qvcommon::inputString(
        pc, 1, 1, "Enter Filename for Valid Bed Identifiers: ", state.dataBaseName + ".BED", true);
    qvcommon::guarded(
        state.errorFlag, [&] { pc.files.open(qvcommon::kAuxiliaryChannel, name, platform::FileMode::Input); },
        [&](int) {
          pc.screen.line("AN ERROR HAS OCCURRED OPENING UNIT IDENTIFIERS FILE " + name);
          pc.screen.line("CHECK FILENAME. HIT ANY KEY TO RETRY");
          pc.keyboard.wait();
          return 1;
        });
    if (state.errorFlag != 0) continue;
    std::string problem = qvcommon::readBedIdentifiers(pc.files, qvcommon::kAuxiliaryChannel, state.bedIds);
    if (problem.empty()) {
      bedFileName = name;
      return;
    }
    // An entry the plots could not use: the file is refused and asked for again.
    pc.screen.line("INVALID ENTRY IN UNIT IDENTIFIERS FILE " + name);
    pc.screen.line(problem);
    pc.screen.line("CHECK FILE. HIT ANY KEY TO RETRY");
    pc.keyboard.wait();
  }
}

}  // namespace qvbore
