#pragma once
// For the targets of the utility's text files: an option run on a scripted PC in the
// scratch folder, with the demonstration data base DEMO there as its input. DEMO is
// made once, by the utility's own import of examples/DEMO.TXT; after every run its
// bytes must be what they were, since no option writes to its input.
#include <cstdio>
#include <string>

#include "fuzz/support.h"
#include "qvtools/options.h"
#include "qvtools/utility_state.h"

namespace fuzz {

class UtilityRun {
 public:
  UtilityRun() {
    writeFile("DEMO.TXT", platform::readWholeFile(QV_SOURCE_DIR "/examples/DEMO.TXT"));
    run("DEMO.TXT\nDEMO\n", qvtools::importAscii);
    index_ = readFile("DEMO.NDX");
    beds_ = readFile("DEMO.BSF");
    expect(!index_.empty() && !beds_.empty(), "the demonstration data base is made");
  }

  // The option on these keys; the keys running out ends it as it ends a dialogue.
  // The output data base OUT of the run before is gone first.
  void operator()(const std::string& keys, void (*option)(qvtools::UtilityState&)) {
    std::remove((scratchFolder() + "OUT.NDX").c_str());
    std::remove((scratchFolder() + "OUT.BSF").c_str());
    run(keys, option);
    expect(readFile("DEMO.NDX") == index_ && readFile("DEMO.BSF") == beds_, "the input data base is not written");
  }

 private:
  static void run(const std::string& keys, void (*option)(qvtools::UtilityState&)) {
    auto pc = scriptedPc(keys);
    qvtools::UtilityState state(*pc);
    try {
      option(state);
    } catch (const platform::EndOfInput&) {
    }
    for (int channel = 1; channel <= platform::FileChannels::kMaxChannel; ++channel)
      expect(!pc->files.isOpen(channel), "the option closes every file it opened");
  }

  std::string index_;
  std::string beds_;
};

}  // namespace fuzz
