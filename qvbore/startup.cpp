#include "qvbore/startup.h"

#include <string>
#include <vector>

#include "borelib/plotter_config.h"
#include "borelib/screen_config.h"
#include "borelib/symbols.h"
#include "qvbore/menu.h"
#include "qvcommon/channels.h"
#include "qvcommon/config_dir.h"
#include "qvcommon/console.h"
#include "qvcommon/startup_screens.h"

namespace qvbore {
namespace {

// Exit status when the configuration files are not all there.
constexpr int kMissingConfiguration = 1;
// Exit status when CONFIG8.SCR names no known screen type.
constexpr int kInvalidScreenType = 1;
// Exit status when CONFIG8.SYM is refused.
constexpr int kInvalidSymbolFile = 1;

}  // namespace

void checkConfigFiles(SharedState& state) {
  auto& pc = state.pc;
  pc.screen.setColor(7, 1);
  static constexpr qvcommon::ConfigFile kFiles[] = {
      {"CONFIG8.PLT", "PLOTTER"}, {"CONFIG8.DIG", "DIGITIZER"}, {"CONFIG8.SYM", "SYMBOL"}, {"CONFIG8.SCR", "SCREEN"}};
  std::vector<std::string> messages = qvcommon::checkConfigFiles(pc, state.qvDir, kFiles, state.errorFlag);
  if (!messages.empty()) {
    pc.files.close(qvcommon::kControlChannel);
    for (auto& m : messages) pc.addExitMessage(std::move(m));
    exitProgram(state, kMissingConfiguration);
  }
}

void readScreenType(SharedState& state) {
  auto& pc = state.pc;
  if (borelib::readScreenConfig(pc, state.screen) != 0) {
    std::string message = "Invalid value in " + state.qvDir + "CONFIG8.SCR" + " - use only CGAC,EGAC, OR VGAC";
    pc.screen.line(message);
    pc.addExitMessage(message);
    // The message stays on the screen: the program ends without clearing it.
    pc.endProgram(kInvalidScreenType);
  }
  // The last text row belongs to the graphics mode of the plots (30 rows in the VGA
  // mode); the menus and dialogues of the text mode keep its 25 rows.
}

void readPlotterConfig(SharedState& state) {
  borelib::PlotterConfig config = borelib::readPlotterConfig(state.pc, state.qvDir);
  state.plotterPort = std::move(config.port);
  state.lineTypes = config.lineTypes;
}

void showTitleScreen(SharedState& state) {
  qvcommon::showTitleScreen(state.pc, "       " + qvcommon::spellOut("QVBORE"),
                            "    " + std::string(qvcommon::kVersion));
}

void loadSymbolTable(SharedState& state) {
  // A message of the loader goes below the title's box.
  state.pc.screen.locate(25, 1);
  borelib::LoadResult result = borelib::loadSymbolFile(state.pc, state.qvDir, state.symbols);
  state.errorFlag = result.status;
  if (result.status == 0) return;
  for (auto& line : result.message) state.pc.addExitMessage(std::move(line));
  state.pc.endProgram(kInvalidSymbolFile);
}

void exitProgram(SharedState& state, int status) {
  state.pc.screen.clear();
  state.pc.endProgram(status);
}

void startMainProgram(platform::Pc& pc) {
  SharedState state(pc);
  state.qvDir = qvcommon::locateConfigDirectory(pc.environment);
  checkConfigFiles(state);
  readScreenType(state);
  readPlotterConfig(state);
  showTitleScreen(state);
  loadSymbolTable(state);
  mainMenu(state);
}

}  // namespace qvbore
