#pragma once
// The fixture of the editor's tests: a scratch folder with a configuration folder and a
// small data base, and the editor's routines run on a scripted PC.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "biolib/testing/data_base_builder.h"
#include "platform/pc.h"
#include "platform/testing/scratch_files.h"
#include "platform/testing/screens.h"
#include "qvamend/data_base_prompt.h"
#include "qvamend/editor_state.h"
#include "qvamend/startup.h"

namespace qvtest {

// The configuration folder the build makes: the bundled files and the stroke fonts.
inline const std::string kBuiltConfig = std::string(QV_BINARY_DIR) + "/qvfiles";

// The projection of the test sheet (37 N, 122 W): transverse Mercator on its middle.
inline const std::string kSheetProjection = "1\r\n6378.2064\r\n6356.5838\r\n122,11,15,W\r\n0.9996\r\n";
// Its plot control file: the map at 1:24000, and a section frame.
inline const std::string kSheetPlotControl = "24000,24000\r\n900,1300,100,50,0.25\r\n";

class EditorFolder : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    std::filesystem::create_directory("cfg");
  }

  // Copies configuration files (all of the build's folder by default) into cfg/.
  void copyConfig(std::vector<std::string> names = {"CONFIG8.SYM", "CONFIG8.PLT", "CONFIG8.SCR", "0.FNT"}) {
    for (const auto& n : names)
      std::filesystem::copy_file(kBuiltConfig + "/" + n, "cfg/" + n, std::filesystem::copy_options::overwrite_existing);
  }

  // A data base of that name on the test sheet, with its bed identifier, projection and
  // plot control files beside it.
  void writeSheet(const std::string& name, DataBasePlan plan = {}) {
    writeDataBase(name, plan);
    writeText(name + ".BED", "SS,1,0,1,0.1,45\r\nSH,2,0,0,0,0\r\n");
    writeText(name + ".PRJ", kSheetProjection);
    writeText(name + ".PLT", kSheetPlotControl);
  }

  // Runs a routine on a fresh editor state, with QVFILES naming cfg/ and the command
  // tail given. Returns the exit status; the screens and the exit messages are kept.
  int run(const std::string& keys, const std::function<void(qvamend::EditorState&)>& routine,
          const std::string& commandTail = {}) {
    return runOnPc(keys, commandTail, [&](platform::Pc& pc) {
      qvamend::EditorState state(pc);
      state.qvDir = (dir_ / "cfg").string() + "/";
      routine(state);
    });
  }

  // The whole editor, with a hot-key loop that leaves the data base at once unless
  // another is given.
  int runEditor(const std::string& keys, const std::string& commandTail = {}, qvamend::HotKeyLoop loop = {}) {
    if (!loop)
      loop = [](qvamend::EditorState& s) {
        qvamend::closeEditorDataBase(s);
        return qvamend::SessionEnd::EndProgram;
      };
    return runOnPc(keys, commandTail, [&](platform::Pc& pc) { qvamend::runEditor(pc, loop); });
  }

  std::vector<std::string> screenList() const { return platform::testing::screenList(screens); }
  bool shown(const std::string& text) const { return screens.find(text) != std::string::npos; }
  // How many times the text was shown, on the screens one by one.
  int timesShown(const std::string& text) const {
    int n = 0;
    for (const auto& s : screenList()) n += s.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::string screens;
  std::string exitMessages;
  std::vector<std::string> beeps;

 private:
  int runOnPc(const std::string& keys, const std::string& commandTail,
              const std::function<void(platform::Pc&)>& program) {
    screens.clear();
    auto pc = platform::makeScriptedPc(keys, &screens,
                                       platform::Environment({"QVFILES=" + (dir_ / "cfg").string()}, commandTail));
    std::FILE* errors = std::tmpfile();
    int status = pc->run(program, errors);
    std::rewind(errors);
    exitMessages.clear();
    for (int c; (c = std::fgetc(errors)) != EOF;) exitMessages += static_cast<char>(c);
    std::fclose(errors);
    beeps = pc->speaker.log();
    return status;
  }
};

}  // namespace qvtest
