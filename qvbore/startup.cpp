#include "qvbore/startup.h"

#include <string>
#include <vector>

#include "borelib/screen_config.h"
#include "borelib/symbols.h"
#include "qvcommon/config_dir.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/text_items.h"
#include "qvbore/menu.h"

namespace qvbore {
namespace {

using platform::FileMode;
using qvcommon::guarded;

constexpr int kConfigChannel = 1;
// Exit status when the configuration files are not all there.
constexpr int kMissingConfiguration = 1;
// Exit status when CONFIG8.SCR names no known screen type.
constexpr int kInvalidScreenType = 1;
// Exit status when CONFIG8.SYM is refused.
constexpr int kInvalidSymbolFile = 1;

struct ConfigFile {
  const char* name;
  const char* what;
};

// Opens a configuration file under its handler; on failure the handler's two lines are
// shown (and kept, to be repeated when the program ends).
int tryConfigFile(SharedState& state, const ConfigFile& file, bool keepOpen,
                  std::vector<std::string>& messages) {
  auto& pc = state.pc;
  guarded(
      state.errorFlag,
      [&] {
        pc.files.open(kConfigChannel, state.qvDir + file.name, FileMode::Input);
        if (!keepOpen) pc.files.close(kConfigChannel);
      },
      [&](int) {
        std::string first = std::string("AN ERROR HAS OCCURRED OPENING ") + file.what + " CONFIGURATION FILE";
        std::string second = state.qvDir + "(" + file.name + ")";
        pc.screen.line(first);
        pc.screen.line(second);
        messages.push_back(first);
        messages.push_back(second);
        return 1;
      });
  return state.errorFlag;
}

}  // namespace

void checkConfigFiles(SharedState& state) {
  auto& pc = state.pc;
  pc.screen.setColor(7, 1);
  std::vector<std::string> messages;
  int failures = 0;
  failures += tryConfigFile(state, {"CONFIG8.PLT", "PLOTTER"}, false, messages);
  failures += tryConfigFile(state, {"CONFIG8.DIG", "DIGITIZER"}, false, messages);
  failures += tryConfigFile(state, {"CONFIG8.SYM", "SYMBOL"}, false, messages);
  failures += tryConfigFile(state, {"CONFIG8.SCR", "SCREEN"}, true, messages);
  if (failures != 0) {
    pc.files.close(kConfigChannel);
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
  auto& files = state.pc.files;
  files.open(kConfigChannel, state.qvDir + "CONFIG8.PLT", FileMode::Input);
  qvcommon::ItemReader reader(files.input(kConfigChannel));
  state.plotterPort = reader.readString();
  for (int i = 0; i < 3; ++i) reader.readNumber();  // read and not used
  for (auto& type : state.lineTypes) {
    type.number = reader.readInteger();
    type.length = reader.readSingle();
  }
  files.close(kConfigChannel);
}

void showTitleScreen(SharedState& state) {
  auto& s = state.pc.screen;
  s.clear();
  qvcommon::drawBox(state.pc, 5, 75, 2, 24);
  s.locate(6, 25);
  s.write("       Q  V  B  O  R  E");
  s.locate(8, 25);
  s.write("    VERSION 8.0 FOR LINUX");
  s.locate(19, 25);
  s.write("          DISCLAIMER");
  s.locate(21, 10);
  s.write("NO GUARANTEE, EXPRESSED OR IMPLIED, IS MADE REGARDING THE");
  s.locate(22, 10);
  s.write("CORRECTNESS, ACCURACY OR PROPER EXECUTION OF THIS PROGRAM");
  s.locate(23, 10);
  s.write("ON ALL COMPUTER SYSTEMS.");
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
