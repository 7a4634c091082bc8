#include "qvamend/editor_font.h"

#include "borelib/font_selection.h"
#include "borelib/stroke_font.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/number_format.h"

namespace qvamend {
namespace {

// Exit status when the standard font is not there.
constexpr int kNoStandardFont = 1;
// Where the font messages go on the message row.
constexpr int kNoticeColumn = 41;
constexpr int kLoadingColumn = 65;
constexpr int kLastColumn = 79;
// How long a font message stays before the next attempt, seconds.
constexpr int kMessagePause = 3;

void twoBeeps(platform::Pc& pc) {
  pc.speaker.beep();
  pc.speaker.beep();
}

[[noreturn]] void stopWithoutStandardFont(EditorState& state, int row) {
  auto& pc = state.pc;
  qvcommon::clearArea(pc, row, kNoticeColumn, row, kLastColumn);
  twoBeeps(pc);
  const std::string message = "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING";
  pc.screen.write(message);
  pc.addExitMessage(message);
  pc.endProgram(kNoStandardFont);
}

}  // namespace

void selectEditorFont(EditorState& state, int& currentFont, int& wantedFont) {
  if (currentFont == wantedFont) return;
  auto& pc = state.pc;
  const int row = borelib::plotMessageRow(state.plot.device, state.promptRow, state.screen.lastTextRow);
  for (;;) {
    state.fontFileName = borelib::fontFileName(state.qvDir, wantedFont);
    qvcommon::guarded(
        state.errorFlag, [&] { pc.files.open(borelib::kFontChannel, state.fontFileName, platform::FileMode::Input); },
        [&](int) {
          qvcommon::clearArea(pc, row, kNoticeColumn, row, kLastColumn);
          pc.screen.write("ERROR OPENING FONT " + state.fontFileName + " SETTING FONT 0 AS REPLACEMENT");
          twoBeeps(pc);
          pc.pauseSeconds(kMessagePause);
          return 1;
        });
    if (state.errorFlag != 0) {
      if (wantedFont == 0) stopWithoutStandardFont(state, row);
      wantedFont = 0;
      continue;
    }
    qvcommon::clearArea(pc, row, kLoadingColumn, row, kLastColumn);
    pc.screen.write("LOADING A FONT");
    state.errorFlag = 0;
    borelib::LoadResult result = borelib::loadFontFile(pc, state.fontFileName, currentFont, wantedFont, state.font);
    qvcommon::clearArea(pc, row, kLoadingColumn, row, kLastColumn);
    if (result.status == 0) return;
    state.errorFlag = 1;
    // Font 0 is the fallback of every other font: one that does not load stops the
    // program at once rather than being tried again and again.
    if (wantedFont == 0) stopWithoutStandardFont(state, row);
    qvcommon::clearArea(pc, row, kNoticeColumn, row, kLastColumn);
    twoBeeps(pc);
    pc.screen.write("ERROR LOADING FONT " + qvcommon::freeForm(static_cast<std::int32_t>(wantedFont)) +
                    " SUBSTITUTING FONT 0");
    pc.pauseSeconds(kMessagePause);
    wantedFont = 0;
  }
}

}  // namespace qvamend
