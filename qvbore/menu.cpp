#include "qvbore/menu.h"

#include "qvbore/options.h"
#include "qvbore/startup.h"
#include "qvcommon/console.h"
#include "qvcommon/failure_report.h"

namespace qvbore {
namespace {

constexpr qvcommon::ItemKind kOneString[] = {qvcommon::ItemKind::String};

void showMenuScreen(SharedState& state) {
  auto& s = state.pc.screen;
  state.pc.video.setMode(0);  // an option may have left a graphics mode on
  s.setColor(7, 1);
  s.clear();
  qvcommon::drawBox(state.pc, 5, 75, 2, 24);
  auto at = [&](int row, std::string_view text) {
    s.locate(row, 10);
    s.write(text);
  };
  at(3, "                                          DATA BASE: " + state.dataBaseName);
  at(4, "                                          BED FILE : " + state.bedFileName);
  at(6, "                   Q  V  B  O  R  E");
  at(7, "                  VERSION 8.0 FOR LINUX");
  at(9, "  1  -  START A NEW DATA BASE");
  at(10, "  2  -  OPEN AN EXISTING DATA BASE");
  at(11, "  3  -  DIGITIZE NEW WELL LOCATIONS");
  at(12, "  4  -  DELETE A WELL");
  at(13, "  5  -  RECOVER A WELL");
  at(14, "  6  -  ENTER UNIT RECORDS FOR A WELL");
  at(15, "  7  -  EDIT UNIT RECORDS FOR A WELL");
  at(16, "  8  -  LIST CONTENTS OF DATA BASE");
  at(17, "  9  -  PLOT STANDARD SECTION VIEW");
  at(18, " 10  -  PLOT SPECIAL SECTION VIEW");
  at(19, " 11  -  PLOT PLAN VIEW(POSTING)");
  at(20, " 12  -  ISSUE DOS COMMAND");
  at(21, " 13  -  EXIT");
}

// The name of a command tail: from its first non-blank character on, upper case.
std::string nameFromCommandTail(const std::string& tail) {
  auto first = tail.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : qvcommon::upperCase(tail.substr(first));
}

// A failure the option did not handle itself (a full disk, a file that cannot be
// written or read): its number, its message with its file, and a key; the option's
// files are closed.
void reportFailure(SharedState& state, const platform::BasicError& error) {
  auto& pc = state.pc;
  pc.files.closeAll();
  pc.screen.lineEnd();
  qvcommon::showErrorNumber(pc, error.number());
  pc.screen.line(qvcommon::failureText(error));
  pc.screen.line("HIT ANY KEY TO CONTINUE");
  pc.keyboard.wait();
}

}  // namespace

void showNoticeAndWait(SharedState& state, std::string_view notice) {
  auto& s = state.pc.screen;
  s.clear();
  s.line(notice);
  s.locate(24, 1);
  s.write("Press any key to continue.");
  state.pc.keyboard.wait();
}

void onAbortKey(SharedState& state) {
  state.abortFlag = 0;
  platform::Key key = state.pc.keyboard.wait();
  if (qvcommon::upperCase(key) == "Q") state.abortFlag = 1;
}

void runDosCommand(SharedState& state) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.clear();
    pc.screen.line("ENTER DOS COMMAND FOLLOWED BY A RETURN(RETURN ONLY TO EXIT)");
    std::string command = qvcommon::inputItems(pc, "", kOneString, true).front().text;
    if (command.empty()) return;
    pc.runCommand(command);
    pc.screen.line("HIT ANY KEY TO CONTINUE");
    pc.keyboard.wait();
  }
}

void mainMenu(SharedState& state) {
  auto& pc = state.pc;
  pc.keyboard.bindTrap([&state] { onAbortKey(state); });
  pc.keyboard.setTrap(platform::Keyboard::Trap::Off);
  state.dataBaseName.clear();
  state.bedFileName.clear();

  const std::string& tail = pc.environment.commandTail();
  if (!tail.empty()) {
    state.dataBaseName = nameFromCommandTail(tail);
    openExistingDataBase(state, state.dataBaseName, 1);
    if (!state.dataBaseName.empty()) state.dbOpenFlag = "Y";
  }

  for (;;) {
    showMenuScreen(state);
    int choice = qvcommon::inputInteger(pc, 22, 10, " ENTER CHOICE BY NUMBER: ", 0, true);
    if (state.dbOpenFlag == "N" && choice > 2 && choice < 12) {
      showNoticeAndWait(state, "You must start or open a DATA BASE before using options 3-11");
      continue;
    }
    runOption(state, choice);
  }
}

void runOption(SharedState& state, int choice) {
  auto& name = state.dataBaseName;
  try {
    switch (choice) {
      case 1: startDataBase(state, name); break;
      case 2: openExistingDataBase(state, name, 0); break;
      case 3: digitizeWellLocations(state, name); break;
      case 4: deleteWell(state, name); break;
      case 5: recoverWell(state, name); break;
      case 6: enterUnitRecords(state, name); break;
      case 7: editUnitRecords(state, name); break;
      case 8: listDataBase(state, name); break;
      case 9: plotStandardSection(state, name); break;
      case 10: plotSpecialSection(state, name); break;
      case 11: plotPlanView(state, name); break;
      case 12: runDosCommand(state); break;
      case 13: exitProgram(state); break;
      default: break;  // any other number shows the menu again
    }
  } catch (const platform::BasicError& e) {
    reportFailure(state, e);
    // A data base that could not be started or opened in full is none.
    if (choice == 1 || choice == 2) name.clear();
  }
  if (choice == 1 || choice == 2) state.dbOpenFlag = name.empty() ? "N" : "Y";
}

}  // namespace qvbore
