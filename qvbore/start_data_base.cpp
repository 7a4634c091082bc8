// Option 1: a new, empty data base with its title, map corners and number of numeric
// variables, and the bed identifier list for it.
#include <algorithm>
#include <cmath>

#include "biolib/data_base.h"
#include "platform/error.h"
#include "qvbore/bed_identifiers.h"
#include "qvbore/map_sheet_prompts.h"
#include "qvbore/options.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/failure_report.h"
#include "qvcommon/guarded.h"

namespace qvbore {
namespace {

using qvcommon::kIndexChannel;
constexpr int kMaxVariables = biolib::kVariableSlots;

// What the test for an existing data base of the name found.
enum class NameCheck { Exists, Free, Unusable };

// The handler of the option for a name it cannot use: the error number, and a key
// before the name is asked again.
int nameRefused(platform::Pc& pc, int number) {
  qvcommon::showErrorNumber(pc, number);
  pc.screen.line("HIT ANY KEY TO RETRY");
  pc.keyboard.wait();
  return 2;
}

NameCheck checkName(SharedState& state, const std::string& name) {
  auto& pc = state.pc;
  qvcommon::guarded(
      state.errorFlag,
      [&] {
        pc.files.open(kIndexChannel, name + ".NDX", platform::FileMode::Input);
        pc.files.close(kIndexChannel);
      },
      [&](int number) { return number == platform::err::FileNotFound ? 1 : nameRefused(pc, number); });
  if (state.errorFlag == 2) return NameCheck::Unusable;
  return state.errorFlag == 1 ? NameCheck::Free : NameCheck::Exists;
}

// Opens the pair of the name for the new data base, under the option's handler: a
// pair that cannot be made (a folder that may not be written) or that may only be read
// is refused, and the name is asked again.
bool openNewPair(SharedState& state, biolib::DataBase& db, const std::string& name) {
  auto& pc = state.pc;
  qvcommon::guarded(
      state.errorFlag, [&] { db.openDataBase(name); }, [&](int number) { return nameRefused(pc, number); });
  if (state.errorFlag != 0) return false;
  if (db.writable()) return true;
  db.close();
  pc.screen.line("DATA BASE " + name + " IS READ-ONLY: IT CANNOT BE STARTED AGAIN");
  pc.screen.line("HIT ANY KEY TO RETRY");
  pc.keyboard.wait();
  return false;
}

// The name of the new data base: empty when the user gives none. A data base that
// exists already is only reused on the answer Y.
std::string askName(SharedState& state) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.clear();
    std::string name = qvcommon::inputString(pc, 1, 1, "ENTER MAP DATA BASE NAME: ", "", true);
    if (name.empty()) return name;
    switch (checkName(state, name)) {
      case NameCheck::Unusable: continue;
      case NameCheck::Free: return name;
      case NameCheck::Exists: break;
    }
    pc.screen.line("A DATA BASE WITH THE NAME OF " + name + " ALREADY EXISTS");
    std::string answer =
        qvcommon::upperCase(qvcommon::inputString(pc, 0, 0, "DO YOU WANT TO CONTINUE(Y/N)? ", "", true));
    if (answer == "Y") return name;
  }
}

// The readers of bed values hold at most five variables a bed, so the count must be a
// whole number from 0 to 5.
float askVariableCount(SharedState& state) {
  auto& pc = state.pc;
  for (;;) {
    float count = qvcommon::inputSingle(pc, 0, 0, "ENTER NO. OF NUMERIC VARIABLES: ", 0, true);
    if (count >= 0 && count <= kMaxVariables && count == std::floor(count)) return count;
    pc.screen.line("THE NUMBER OF NUMERIC VARIABLES MUST BE A WHOLE NUMBER FROM 0 TO 5");
  }
}

}  // namespace

void startDataBase(SharedState& state, std::string& dataBaseName) {
  auto& pc = state.pc;
  // An existing pair is reused as it stands: the new header counts no wells and no
  // beds, so its old records are no longer reached (later runs of beds go after them).
  biolib::DataBase db(pc.files);
  do {
    dataBaseName = askName(state);
    if (dataBaseName.empty()) return;
  } while (!openNewPair(state, db, dataBaseName));
  biolib::DataBaseHeader header;
  header.title = qvcommon::fixWidth(qvcommon::inputString(pc, 0, 0, "ENTER MAP TITLE(36 CHARACTERS): ", "", true),
                                    biolib::kTitleWidth);
  int type = askMapType(state, false);
  std::array<LatLon, 4> corners = askMapCorners(state, type);
  std::copy(corners.begin(), corners.end(), state.mapCorners.begin());
  header.variableCount = askVariableCount(state);

  header.wellCount = 0;
  header.headerWord2 = 1;
  header.lastBedRecord = biolib::kNoBedsLastRecord;
  for (std::size_t i = 0; i < 4; ++i) header.corners[i] = state.mapCorners[i];
  db.writeHeader(header);
  db.close();

  loadBedIdentifiers(state, state.bedFileName);
}

}  // namespace qvbore
