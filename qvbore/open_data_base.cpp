// Option 2, and the open of a data base named on the command line.
#include <optional>

#include "biolib/data_base.h"
#include "platform/error.h"
#include "qvbore/bed_identifiers.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"

namespace qvbore {
namespace {

using qvcommon::kIndexChannel;

// The open error of the option: its message, a line that says more (when given), and
// the wait for a key before the name is asked again.
void openError(SharedState& state, const std::string& dataBaseName, const std::string& detail) {
  auto& pc = state.pc;
  pc.screen.line("AN ERROR HAS OCCURRED OPENING DATA BASE " + dataBaseName);
  if (!detail.empty()) pc.screen.line(detail);
  pc.screen.line("CHECK DATA BASE NAME. HIT ANY KEY TO RETRY");
  pc.keyboard.wait();
}

// The test open of one file of the pair under the option's handler.
void tryOpen(SharedState& state, const std::string& dataBaseName, const std::string& fileName) {
  auto& pc = state.pc;
  qvcommon::guarded(
      state.errorFlag,
      [&] {
        pc.files.open(kIndexChannel, fileName, platform::FileMode::Input);
        pc.files.close(kIndexChannel);
      },
      [&](int number) {
        std::string detail;
        if (fileName != dataBaseName + ".NDX") {
          detail = "FILE " + fileName + (number == platform::err::FileNotFound ? " IS MISSING" : " CANNOT BE READ");
        }
        openError(state, dataBaseName, detail);
        return 1;
      });
}

}  // namespace

void openExistingDataBase(SharedState& state, std::string& name, int fromCommandLine) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.clear();
    if (fromCommandLine == 0) name = qvcommon::inputString(pc, 1, 1, "ENTER MAP DATA BASE NAME: ", "", true);
    state.errorFlag = 0;
    if (name.empty()) return;
    tryOpen(state, name, name + ".NDX");
    // The bed file must be there as well: opening the pair would create an empty one
    // and show an empty title and corners as if they were the data base's.
    if (state.errorFlag == 0) tryOpen(state, name, name + ".BSF");
    // An index without its header (the empty pair an interrupted start leaves) is no
    // data base.
    if (state.errorFlag == 0) {
      if (std::optional<std::string> noHeader = biolib::missingHeader(name)) {
        openError(state, name, *noHeader);
        state.errorFlag = 1;
      }
    }
    if (state.errorFlag == 0) {
      biolib::DataBase db(pc.files);
      biolib::DataBaseHeader header;
      openForOption(state, db, name, Access::Read, header);
      db.close();
      for (int i = 0; i < 4; ++i)
        state.mapCorners[static_cast<std::size_t>(i)] = header.corners[static_cast<std::size_t>(i)];
      loadBedIdentifiers(state, state.bedFileName);
      return;
    }
    if (fromCommandLine != 0) {
      pc.screen.line("RETURNING TO MENU");
      name.clear();
      return;
    }
  }
}

}  // namespace qvbore
