#pragma once
// The fixture of the main program's tests: a scratch folder for data bases and bed
// identifier files, and the program's routines run on a scripted Pc.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "biolib/testing/data_base_builder.h"
#include "platform/pc.h"
#include "platform/testing/scratch_files.h"
#include "platform/testing/screens.h"
#include "qvbore/shared_state.h"

namespace qvtest {

// A well at the NW corner of the sheet, 1234 feet high, 2000 deep, bearing 45,
// vertical; with its beds, or with the bed pointers given and no run.
inline Well cornerWell(std::string id, std::vector<Bed> beds = {}) {
  return {.id = std::move(id),
          .latitude = 37.125,
          .longitude = -122.25,
          .topElevation = 1234,
          .totalDepth = 2000,
          .bearing = 45,
          .beds = std::move(beds)};
}
inline Well cornerWell(std::string id, float firstBedRecord, float lastBedRecord) {
  Well well = cornerWell(std::move(id));
  well.pointers = {firstBedRecord, lastBedRecord};
  return well;
}

// A scratch folder, made the current directory, in which tests put data bases and
// bed identifier files and drive the program's routines on a scripted Pc.
class DataBaseFolder : public ScratchFolder {
 protected:
  // Where the printer of run() prints: a file in the scratch folder, so no test
  // reaches a real printer.
  std::string printer = "PRINTER.TXT";
  std::string printed() const { return exists(printer) ? platform::readWholeFile(printer) : std::string(); }

  // Runs a routine on a fresh shared state; returns the exit status, the screens kept.
  int run(const std::string& keys, const std::function<void(qvbore::SharedState&)>& routine,
          const std::string& commandTail = {}) {
    screens.clear();
    auto pc = platform::makeScriptedPc(keys, &screens, platform::Environment({}, commandTail), printer);
    return pc->run(
        [&](platform::Pc& p) {
          qvbore::SharedState state(p);
          routine(state);
        },
        nullptr);
  }

  // The screens of the last run, one for each time it waited for a key with a changed
  // screen.
  std::vector<std::string> screenList() const { return platform::testing::screenList(screens); }
  // The last screen before the first one that shows the text (the last screen when
  // none does).
  std::string screenBefore(const std::string& text) const {
    auto list = screenList();
    std::string before;
    for (const auto& screen : list) {
      if (screen.find(text) != std::string::npos) break;
      before = screen;
    }
    return before;
  }

  // The first screen that shows the text (empty when none does).
  std::string firstScreenWith(const std::string& text) const {
    for (const auto& screen : screenList()) {
      if (screen.find(text) != std::string::npos) return screen;
    }
    return {};
  }

  std::string screens;
};

}  // namespace qvtest
