/*
 * Brings the editor from program start to a running hot-key loop, then repeats the data base part
 * of the work for as long as the loop asks for another one. The steps share one EditorState that
 * runEditor owns: each fills fields that later ones read, so their order matters. A step that
 * cannot go on queues exit messages and calls endProgram with status 1. The steps return no result
 * and runEditor tests none, so stopping there rests on endProgram not coming back.
 */
#include "qvamend/startup.h"

#include <string>
#include <vector>

#include "borelib/plotter_config.h"
#include "borelib/screen_config.h"
#include "borelib/symbols.h"
#include "qvamend/data_base_prompt.h"
#include "qvamend/editor_font.h"
#include "qvamend/map_window.h"
#include "qvamend/mouse_calls.h"
#include "qvamend/plot_control.h"
#include "qvcommon/channels.h"
#include "qvcommon/config_dir.h"
#include "qvcommon/console.h"
#include "qvcommon/startup_screens.h"

namespace qvamend {
namespace {

// Exit status of the start-ups that cannot go on.
constexpr int kCannotStart = 1;

// The colours of the editor's text screens: bright white on blue.
constexpr int kTextForeground = 15;
constexpr int kTextBackground = 1;

// The plan view is a picture: a terminal without a display cannot show it.
void requireGraphicsDisplay(platform::Pc& pc) {
  if (pc.backend().showsGraphics()) return;
  pc.addExitMessage("qvamend: the plan view needs a graphics display, and none was found.");
  pc.addExitMessage("Run qvamend in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)");
  pc.addExitMessage("to the display it should open its window on.");
  pc.endProgram(kCannotStart);
}

}  // namespace

void textScreenInEditorColours(EditorState& state) {
  // The mode is switched first and the colours are set before the clear, so that the cleared
  // screen takes the blue background.
  state.pc.video.setMode(0);
  state.pc.screen.setColor(kTextForeground, kTextBackground);
  state.pc.screen.clear();
}

void editorCheckConfigFiles(EditorState& state) {
  auto& pc = state.pc;
  state.hotKeyColour = 15;
  state.menuTextColour = 9;
  // Every label of both menus is padded to nine characters, as in "X=EXIT   "; a new one should
  // keep that width.
  state.hotKeyMenu = {"A=SEL.CS.", "B=WINDOW ", "C=ZOOMOUT", "D=ORG.WND", "E=REFRESH",
                      "F=EDT DST", "G=DRW.GRD", "H=CH.MODE", "X=EXIT   "};
  state.sectionMenu = {"A=2 PTS. ", "B=ID.WLS ", "C=RD.FILE", "D=WR.FILE", "X=EXIT   "};
  state.promptFirstColumn = 1;
  state.noticeFirstColumn = 41;
  state.promptLastColumn = 79;
  state.promptRow = 25;
  pc.video.setMode(0);
  static constexpr qvcommon::ConfigFile kFiles[] = {
      {"CONFIG8.SYM", "SYMBOL"}, {"CONFIG8.PLT", "PLOTTER"}, {"CONFIG8.SCR", "SCREEN"}};
  std::vector<std::string> messages = qvcommon::checkConfigFiles(pc, state.qvDir, kFiles, state.errorFlag);
  // This return leaves the control channel open on purpose, since readEditorScreenType reads from
  // it next; only the failing path closes it.
  if (messages.empty()) return;
  pc.files.close(qvcommon::kControlChannel);
  for (auto& m : messages) pc.addExitMessage(std::move(m));
  pc.endProgram(kCannotStart);
}

void readEditorScreenType(EditorState& state) {
  auto& pc = state.pc;
  if (borelib::readScreenConfig(pc, state.screen) == 0) return;
  std::string message =
      "INVALID SCREEN SPECIFICATION IN " + state.qvDir + "CONFIG8.SCR" + " - USE ONLY CGAC, EGAC, OR VGAC";
  pc.screen.line(message);
  pc.addExitMessage(message);
  pc.endProgram(kCannotStart);
}

void showEditorTitleScreen(EditorState& state) {
  qvcommon::showTitleScreen(state.pc, "       " + qvcommon::spellOut("QVAMEND"),
                            "    " + std::string(qvcommon::kVersion));
}

void readEditorPlotterConfig(EditorState& state) {
  auto& pc = state.pc;
  borelib::PlotterConfig config = borelib::readPlotterConfig(pc, state.qvDir);
  state.plotterPort = std::move(config.port);
  state.lineTypes = config.lineTypes;
  pc.screen.setColor(kTextForeground, kTextBackground);
  showEditorTitleScreen(state);
  pc.screen.locate(25, 40);
  pc.screen.write("LOADING SYMBOL FILE");
  // A message of the loader goes to the start of the row.
  pc.screen.locate(25, 1);
  borelib::LoadResult result = borelib::loadSymbolFile(pc, state.qvDir, state.symbols);
  // Stored before the test, so a successful load also resets the flag to 0.
  state.errorFlag = result.status;
  if (result.status == 0) return;
  for (auto& line : result.message) pc.addExitMessage(std::move(line));
  pc.endProgram(kCannotStart);
}

void pauseOnF9(EditorState& state) {
  platform::Key key = state.pc.keyboard.wait();
  // The flag is written on every pause, so an abort left from an earlier drawing is cleared by any
  // key but q or Q.
  state.editorAbortFlag = qvcommon::upperCase(key) == "Q" ? 1 : 0;
}

void runEditor(platform::Pc& pc, const HotKeyLoop& loop) {
  EditorState state(pc);
  requireGraphicsDisplay(pc);
  // The handler holds a reference to the local state, so it must not run once runEditor has
  // returned.
  pc.keyboard.bindTrap([&state] { pauseOnF9(state); });
  pc.keyboard.setTrap(platform::Keyboard::Trap::Off);
  state.degToRad = 0.01745329f;
  state.plot.units.unitsPerInch = 1016;
  // Must come before the configuration steps, which build their file paths from qvDir.
  state.qvDir = qvcommon::locateConfigDirectory(pc.environment);
  editorCheckConfigFiles(state);
  readEditorScreenType(state);
  readEditorPlotterConfig(state);
  // Decides how pickPoint works later: "M" takes the mouse, "C" the cross-hair moved by keys.
  state.pointerDevice = detectMouse(pc);
  state.currentFont = -1;
  int wanted = 0;
  selectEditorFont(state, state.currentFont, wanted);
  state.plot.device = "S";
  state.section.kind = 0;
  textScreenInEditorColours(state);

  // The command tail can name a data base for the first round only; later rounds pass false.
  bool fromCommandTail = true;
  for (;;) {
    promptEditorDataBase(state, fromCommandTail);
    fromCommandTail = false;
    readEditorPlotControl(state);
    setOriginalWindow(state);
    if (loop(state) == SessionEnd::EndProgram) return;
    textScreenInEditorColours(state);
  }
}

// The loop is a parameter so that tests can run the same start-up with a short loop of their own.
void startEditor(platform::Pc& pc) { runEditor(pc, redrawAndChoose); }

}  // namespace qvamend
