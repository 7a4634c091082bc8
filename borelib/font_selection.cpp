/*
 * Turns a font number into a loaded stroke font, falling back to font 0. The number becomes a file
 * name, the file is opened on the font channel, and the loader fills the caller's array from it;
 * failure of font 0 too ends the program.
 */
#include "borelib/font_selection.h"

#include <algorithm>

#include "borelib/device.h"
#include "borelib/stroke_font.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/number_format.h"

namespace borelib {
namespace {

// Exit status when the standard font is not there.
constexpr int kNoStandardFont = 1;

}  // namespace

std::string fontFileName(std::string_view configDir, int font) {
  std::string number = qvcommon::numberText(static_cast<std::int32_t>(font));
  std::erase(number, ' ');
  return std::string(configDir) + number + ".FNT";
}

int plotMessageRow(std::string_view device, int promptRow, int lastTextRow) {
  return isScreen(device) ? lastTextRow : promptRow;
}

void selectFont(platform::Pc& pc, std::string_view configDir, int& currentFont, int& wantedFont, FontArray& font,
                int& errorFlag, int messageRow) {
  if (currentFont == wantedFont) return;
  // Runs at most twice: a failed font is retried as 0, and a failed 0 leaves the loop. The check
  // above is not repeated, so the fallback reads font 0 even when it is the current one.
  for (;;) {
    std::string name = fontFileName(configDir, wantedFont);
    qvcommon::guarded(
        errorFlag, [&] { pc.files.open(kFontChannel, name, platform::FileMode::Input); },
        [&](int) {
          pc.screen.line("AN ERROR HAS OCCURRED IN OPEN OF FONT FILE " + name);
          pc.screen.line("SETTING STANDARD AS REPLACEMENT");
          return 1;
        });
    if (errorFlag == 0) {
      errorFlag = loadFontFile(pc, name, currentFont, wantedFont, font).status == 0 ? 0 : 1;
      if (errorFlag == 0) return;
      if (wantedFont != 0) pc.screen.line("SETTING STANDARD AS REPLACEMENT");
    }
    if (wantedFont == 0) break;
    wantedFont = 0;
  }
  // A message row below the screen is pulled up to its last row: 30 on 25 rows becomes 25.
  int row = std::min(messageRow, pc.screen.rows());
  qvcommon::clearArea(pc, row, 1, row, 79);
  const std::string message = "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING";
  pc.screen.write(message);
  pc.addExitMessage(message);
  pc.endProgram(kNoStandardFont);
}

}  // namespace borelib
