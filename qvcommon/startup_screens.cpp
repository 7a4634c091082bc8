/*
 * Checks that configuration files can be opened and draws the boxed title screen, both through the
 * Pc passed in. The file check reports each failure on the screen and in its result, then goes on
 * to the next file.
 */
#include "qvcommon/startup_screens.h"

#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"

namespace qvcommon {

std::vector<std::string> checkConfigFiles(platform::Pc& pc, std::string_view configDir,
                                          std::span<const ConfigFile> files, int& errorFlag) {
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const ConfigFile& file = files[i];
    const bool keepOpen = i + 1 == files.size();
    guarded(
        errorFlag,
        [&] {
          pc.files.open(kControlChannel, std::string(configDir) + file.name, platform::FileMode::Input);
          // Every file uses the same control channel, so it is released here before the next file
          // is opened on it.
          if (!keepOpen) pc.files.close(kControlChannel);
        },
        [&](int) {
          std::string first = std::string("AN ERROR HAS OCCURRED OPENING ") + file.what + " CONFIGURATION FILE";
          std::string second = std::string(configDir) + "(" + file.name + ")";
          pc.screen.line(first);
          pc.screen.line(second);
          messages.push_back(std::move(first));
          messages.push_back(std::move(second));
          return 1;
        });
  }
  return messages;
}

std::string spellOut(std::string_view name) {
  std::string text;
  for (char c : name) {
    // The blanks go before each letter but the first, so none trail: six letters give 16
    // characters, and an empty name gives an empty text.
    if (!text.empty()) text += "  ";
    text += c;
  }
  return text;
}

void showTitleScreen(platform::Pc& pc, std::string_view nameLine, std::string_view versionLine) {
  auto& s = pc.screen;
  s.clear();
  drawBox(pc, 5, 75, 2, 24);
  s.locate(6, 25);
  // From column 25 there are 50 columns before the right frame at 75; a longer line would write
  // over it.
  s.write(nameLine);
  s.locate(8, 25);
  s.write(versionLine);
  s.locate(19, 25);
  s.write("          DISCLAIMER");
  s.locate(21, 10);
  s.write("NO GUARANTEE, EXPRESSED OR IMPLIED, IS MADE REGARDING THE");
  s.locate(22, 10);
  s.write("CORRECTNESS, ACCURACY OR PROPER EXECUTION OF THIS PROGRAM");
  s.locate(23, 10);
  s.write("ON ALL COMPUTER SYSTEMS.");
}

}  // namespace qvcommon
