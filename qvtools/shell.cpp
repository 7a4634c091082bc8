/*
 * Shows the title and the menu, turns the number typed into an index of a table of operations and
 * runs the one chosen. One UtilityState, made at the start, is handed by reference to every step,
 * so screen, keyboard and files are shared. Operations report trouble by throwing BasicError,
 * which is caught around the call so that the menu loop goes on. The loop is left through
 * endProgram on the exit choice.
 */
#include "qvtools/shell.h"

#include <cmath>

#include "platform/error.h"
#include "qvcommon/console.h"
#include "qvcommon/failure_report.h"
#include "qvcommon/startup_screens.h"
#include "qvtools/dialogue.h"
#include "qvtools/options.h"
#include "qvtools/output_data_base.h"

namespace qvtools {
namespace {

constexpr int kWhite = 15;
constexpr int kBlue = 1;
// Must stay one above the number of entries in kOptions and agree with the last menu line;
// readChoice also uses it as its upper limit.
constexpr int kExitChoice = 12;

void blueScreenWithBox(UtilityState& state) {
  state.pc.screen.setColor(kWhite, kBlue);
  state.pc.screen.clear();
  qvcommon::drawBox(state.pc, 5, 75, 2, 24);
}

void writeAt(UtilityState& state, int row, int column, std::string_view text) {
  state.pc.screen.locate(row, column);
  state.pc.screen.write(text);
}

// Up to a second on the title screen; a key ends it earlier and is left for the menu.
void pauseOnTitle(UtilityState& state) {
  auto& pc = state.pc;
  const double start = pc.clock->now();
  while (pc.clock->now() - start < 1) {
    if (auto key = pc.keyboard.poll()) {
      // Putting the key back lets it count as input to the menu: a 9 pressed on the title becomes
      // the first character of the choice.
      pc.keyboard.unread(*key);
      return;
    }
    pc.clock->sleep(0.02);
  }
}

void showMenuScreen(UtilityState& state) {
  blueScreenWithBox(state);
  writeAt(state, 6, 10, "                     Q  V  T  O  O  L  S");
  writeAt(state, 7, 10, "                    VERSION 8.0 FOR LINUX");
  static constexpr const char* kLines[] = {
      "  1  -  SELECT A SUBSET BY WELL ID INTO OUTPUT DATA BASE",
      "  2  -  CONVERT INPUT DATA BASE INTO AN ASCII FILE",
      "  3  -  READ AN ASCII FILE AND CREATE OUTPUT DATA BASE",
      "  4  -  TRIM ON POLYGONAL BORDER DEFINED IN AN ASCII FILE",
      "  5  -  MERGE MULTIPLE INPUT DATA SETS INTO ONE OUTPUT DATA SET",
      "  6  -  SELECT WELLS THAT CONTAIN ONE OR MORE SPECIFIED BEDS",
      "  7  -  SAME AS 6, BUT OUTPUT ONLY THE SPECIFIED BEDS",
      "  8  -  DELETE WELLS WITH FAULTY LATLON, TOP ELEV, TOTAL DEPTH",
      "  9  -  CHECK BED IDS AGAINST LIST IN AN ASCII FILE",
      " 10  -  GENERATE FILE WITH ALL BED IDENTS",
      " 11  -  REPLACE BED IDENTS WITH DIFFERENT BED IDENTS",
      " 12  -  EXIT",
  };
  // The twelve lines fill rows 9 to 20. A fourteenth would land on row 22, where the prompt goes.
  int row = 9;
  for (const char* line : kLines) writeAt(state, row++, 10, line);
  state.pc.screen.locate(22, 10);
}

// The menu choice: one number item; a number that is no whole number in range is no
// choice (0).
int readChoice(UtilityState& state) {
  static constexpr qvcommon::ItemKind kOneNumber[] = {qvcommon::ItemKind::Number};
  double value = qvcommon::inputItems(state.pc, "                                 ENTER CHOICE BY NUMBER: ", kOneNumber,
                                      true, false)
                     .front()
                     .number;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 0.5 gives 0 and is
  // refused.
  double choice = qvcommon::roundHalfEven(value);
  // The range is tested before the cast because converting a double that does not fit an int is
  // undefined. A NaN fails both comparisons and gives 0.
  return choice >= 1 && choice <= kExitChoice ? static_cast<int>(choice) : 0;
}

// A failure that an operation did not handle itself (a full disk, an unreadable
// file): shown with its number, its message and its file, and for an output cut short
// what the output holds; the operation's files are closed and the menu comes back.
void reportFailure(UtilityState& state, const platform::BasicError& error) {
  state.pc.files.closeAll();
  state.pc.screen.lineEnd();
  showErrorNumber(state, error.number());
  std::vector<std::string> lines{qvcommon::failureText(error)};
  // The cast gives null for any other BasicError, and the extra line is then left out. It works
  // because the error is caught and passed by reference, which keeps its real type.
  if (const auto* cut = dynamic_cast<const OutputCutShort*>(&error)) lines.push_back(cut->line());
  reportAndWait(state, lines);
}

}  // namespace

void showTitleScreen(UtilityState& state) {
  state.pc.video.setMode(0);
  state.pc.screen.setColor(kWhite, kBlue);
  qvcommon::showTitleScreen(state.pc, "    " + qvcommon::spellOut("QVTOOLS"), "   " + std::string(qvcommon::kVersion));
}

bool runOption(UtilityState& state, int choice) {
  using Option = void (*)(UtilityState&);
  // The order is that of the menu: choice 9 takes entry 8, checkBedIds. Moving an entry changes
  // what a number runs.
  static constexpr Option kOptions[] = {selectWellsById, exportAscii,       importAscii,    trimOnPolygon,
                                        mergeDataBases,  selectWellsByBeds, selectBeds,     dropFaultyWells,
                                        checkBedIds,     listBedIds,        translateBedIds};
  if (choice < 1 || choice > static_cast<int>(std::size(kOptions))) return false;
  try {
    kOptions[choice - 1](state);
  } catch (const platform::BasicError& e) {
    reportFailure(state, e);
  }
  // Also covers an operation that returned early with files still open, so the next one starts
  // with none.
  state.pc.files.closeAll();
  // A failure already reported counts as run too, so the menu does not add its invalid choice
  // message.
  return true;
}

void utilityMenu(UtilityState& state) {
  auto& pc = state.pc;
  for (;;) {
    showMenuScreen(state);
    int choice = readChoice(state);
    if (choice == kExitChoice) {
      pc.screen.clear();
      // Relied on not to return, as this function is declared noreturn.
      pc.endProgram(0);
    }
    if (!runOption(state, choice)) {
      pc.screen.clear();
      pc.screen.line("INVALID CHOICE - HIT ANY KEY TO RETRY");
      pc.keyboard.wait();
    }
  }
}

void startUtility(platform::Pc& pc) {
  UtilityState state(pc);
  showTitleScreen(state);
  pauseOnTitle(state);
  utilityMenu(state);
}

}  // namespace qvtools
