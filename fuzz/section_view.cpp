// Option 9 of the main program, the standard section view, run on the demonstration
// data base RIDGE with the fuzzed bytes as its section plot control file: drawn on the
// screen and into an HP-GL disk file, with the stroke font, line types and bed
// identifiers the plots have. Whatever the file holds, the option ends with a message
// or a plot, closes every file it opened and writes nothing to the data base.
#include "borelib/screen_config.h"
#include "fuzz/support.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/channels.h"
#include "qvtools/options.h"
#include "qvtools/utility_state.h"

namespace {

// RIDGE made once in the scratch folder by the utility's import of its exchange file,
// with its bed file, projection file and section well list beside it.
struct Ridge {
  Ridge() {
    for (const char* name : {"RIDGE.TXT", "RIDGE.BED", "RIDGE.PRJ", "RIDGE1.LST"})
      fuzz::writeFile(name, platform::readWholeFile(std::string(QV_SOURCE_DIR "/examples/") + name));
    auto pc = fuzz::scriptedPc("RIDGE.TXT\nRIDGE\n");
    qvtools::UtilityState utility(*pc);
    qvtools::importAscii(utility);
    pc->files.open(qvcommon::kAuxiliaryChannel, "RIDGE.BED", platform::FileMode::Input);
    fuzz::expect(qvcommon::readBedIdentifiers(pc->files, qvcommon::kAuxiliaryChannel, beds).empty(),
                 "the bed file of RIDGE is read");
    index = fuzz::readFile("RIDGE.NDX");
    bedRecords = fuzz::readFile("RIDGE.BSF");
    fuzz::expect(!index.empty() && !bedRecords.empty(), "the data base RIDGE is made");
  }
  qvcommon::BedIdTable beds;
  std::string index;
  std::string bedRecords;
};

// The keys of the option: the projection file, the device, no numeric variables, the
// control file, no section well list (sections of types 1 and 2 ask); then, on the
// screen, the key after the drawing, and for the disk file its name and the plotter's
// P1 and P2.
constexpr const char* kRuns[] = {"RIDGE.PRJ\nS\nN\nFUZZ.SEC\nN\n\n",
                                 "RIDGE.PRJ\nD\nN\nFUZZ.SEC\nN\nPLOT.HPG\n0,0,10000,8000\n",
                                 "RIDGE.PRJ\nD\nN\nFUZZ.SEC\nPLOT.HPG\n0,0,10000,8000\n"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Ridge ridge;
  fuzz::writeFile("FUZZ.SEC", fuzz::asText(data, size));
  for (const char* keys : kRuns) {
    auto pc = fuzz::scriptedPc(keys);
    qvbore::SharedState state(*pc);
    state.qvDir = QV_BINARY_DIR "/qvfiles/";
    borelib::screenConfigFor("VGAC", state.screen);
    for (std::size_t k = 0; k < state.lineTypes.size(); ++k)
      state.lineTypes[k] = {static_cast<std::int16_t>(k % 6 + 1), static_cast<float>(k / 6 + 1), 0};
    state.bedIds = ridge.beds;
    pc->keyboard.bindTrap([&state] { qvbore::onAbortKey(state); });
    try {
      qvbore::plotStandardSection(state, "RIDGE");
    } catch (const platform::EndOfInput&) {
    }
    for (int channel = 1; channel <= platform::FileChannels::kMaxChannel; ++channel)
      fuzz::expect(!pc->files.isOpen(channel), "the option closes every file it opened");
  }
  fuzz::expect(fuzz::readFile("RIDGE.NDX") == ridge.index && fuzz::readFile("RIDGE.BSF") == ridge.bedRecords,
               "the data base is not written");
  return 0;
}
