#pragma once
// For the targets of the plot options: a demonstration data base made once in the
// scratch folder by the utility's own import of its exchange file, with its bed
// identifier, projection and other files beside it, and a shared state set up as the
// plots have it. No plot writes to its data base: its bytes must stay what they were.
#include <initializer_list>
#include <string>

#include "borelib/screen_config.h"
#include "borelib/symbols.h"
#include "fuzz/support.h"
#include "qvbore/menu.h"
#include "qvbore/shared_state.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/channels.h"
#include "qvtools/options.h"
#include "qvtools/utility_state.h"

namespace fuzz {

class ExampleDataBase {
 public:
  // name.TXT, name.BED and the other files of examples/ copied, and the data base
  // name imported from name.TXT.
  ExampleDataBase(const std::string& name, std::initializer_list<const char*> others) : name_(name) {
    writeFile(name + ".TXT", platform::readWholeFile(QV_SOURCE_DIR "/examples/" + name + ".TXT"));
    writeFile(name + ".BED", platform::readWholeFile(QV_SOURCE_DIR "/examples/" + name + ".BED"));
    for (const char* other : others)
      writeFile(other, platform::readWholeFile(std::string(QV_SOURCE_DIR "/examples/") + other));
    auto pc = scriptedPc(name + ".TXT\n" + name + "\n");
    qvtools::UtilityState utility(*pc);
    qvtools::importAscii(utility);
    pc->files.open(qvcommon::kAuxiliaryChannel, name + ".BED", platform::FileMode::Input);
    expect(qvcommon::readBedIdentifiers(pc->files, qvcommon::kAuxiliaryChannel, beds_).empty(),
           "the bed file of the data base is read");
    index_ = readFile(name + ".NDX");
    bedRecords_ = readFile(name + ".BSF");
    expect(!index_.empty() && !bedRecords_.empty(), "the data base is made");
  }

  // The state of a plot: the configuration folder of the build, the VGA screen, line
  // types 1 to 18, the bed identifiers and symbols, the F9 trap bound as the menu does.
  void prepare(qvbore::SharedState& state) const {
    state.qvDir = QV_BINARY_DIR "/qvfiles/";
    borelib::screenConfigFor("VGAC", state.screen);
    for (std::size_t k = 0; k < state.lineTypes.size(); ++k)
      state.lineTypes[k] = {static_cast<std::int16_t>(k % 6 + 1), static_cast<float>(k / 6 + 1), 0};
    state.bedIds = beds_;
    expect(borelib::loadSymbolFile(state.pc, state.qvDir, state.symbols).status == 0, "the symbols are read");
    state.pc.keyboard.bindTrap([&state] { qvbore::onAbortKey(state); });
  }

  // The option on the keys; the keys running out end it as they end a dialogue. It
  // closes every file it opened and leaves the data base as it was.
  void run(const std::string& keys, void (*option)(qvbore::SharedState&, const std::string&)) const {
    auto pc = scriptedPc(keys);
    qvbore::SharedState state(*pc);
    prepare(state);
    try {
      option(state, name_);
    } catch (const platform::EndOfInput&) {
    }
    for (int channel = 1; channel <= platform::FileChannels::kMaxChannel; ++channel)
      expect(!pc->files.isOpen(channel), "the option closes every file it opened");
    expect(readFile(name_ + ".NDX") == index_ && readFile(name_ + ".BSF") == bedRecords_,
           "the data base is not written");
  }

 private:
  std::string name_;
  qvcommon::BedIdTable beds_;
  std::string index_;
  std::string bedRecords_;
};

}  // namespace fuzz
