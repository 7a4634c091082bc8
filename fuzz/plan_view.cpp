// Option 11 of the main program, the plan view, run on the demonstration data base
// BASIN with the fuzzed bytes as its plan plot control file: drawn on the screen and
// into an HP-GL disk file with an X,Y,Z file, with the stroke font, symbols, line types
// and bed identifiers the plots have, braces and tick marks asked for. Whatever the
// file holds, the option ends with a message or a plot, closes every file it opened
// and writes nothing to the data base.
#include "borelib/screen_config.h"
#include "borelib/symbols.h"
#include "fuzz/support.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/channels.h"
#include "qvtools/options.h"
#include "qvtools/utility_state.h"

namespace {

// BASIN made once in the scratch folder by the utility's import of its exchange file,
// with its bed file and projection file beside it.
struct Basin {
  Basin() {
    for (const char* name : {"BASIN.TXT", "BASIN.BED", "BASIN.PRJ"})
      fuzz::writeFile(name, platform::readWholeFile(std::string(QV_SOURCE_DIR "/examples/") + name));
    auto pc = fuzz::scriptedPc("BASIN.TXT\nBASIN\n");
    qvtools::UtilityState utility(*pc);
    qvtools::importAscii(utility);
    pc->files.open(qvcommon::kAuxiliaryChannel, "BASIN.BED", platform::FileMode::Input);
    fuzz::expect(qvcommon::readBedIdentifiers(pc->files, qvcommon::kAuxiliaryChannel, beds).empty(),
                 "the bed file of BASIN is read");
    index = fuzz::readFile("BASIN.NDX");
    bedRecords = fuzz::readFile("BASIN.BSF");
    fuzz::expect(!index.empty() && !bedRecords.empty(), "the data base BASIN is made");
  }
  qvcommon::BedIdTable beds;
  std::string index;
  std::string bedRecords;
};

// The keys of the option: the projection file, the device, the control file, the map
// taken, an X,Y,Z file; for the disk file its name and the plotter's P1 and P2; then
// the braces, the tick marks every minute, and on the screen the keys after the drawing.
constexpr const char* kRuns[] = {"BASIN.PRJ\nS\nFUZZ.PLN\n\nY\nFUZZ.XYZ\nC\n1\nY\nY\n0,1,0\n\n\n",
                                 "BASIN.PRJ\nD\nFUZZ.PLN\n\nY\nFUZZ.XYZ\nG\n2\nPLOT.HPG\n0,0,10000,8000\nY\nY\n0,1,0\n\n"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Basin basin;
  fuzz::writeFile("FUZZ.PLN", fuzz::asText(data, size));
  for (const char* keys : kRuns) {
    auto pc = fuzz::scriptedPc(keys);
    qvbore::SharedState state(*pc);
    state.qvDir = QV_BINARY_DIR "/qvfiles/";
    borelib::screenConfigFor("VGAC", state.screen);
    for (std::size_t k = 0; k < state.lineTypes.size(); ++k)
      state.lineTypes[k] = {static_cast<std::int16_t>(k % 6 + 1), static_cast<float>(k / 6 + 1), 0};
    state.bedIds = basin.beds;
    fuzz::expect(borelib::loadSymbolFile(*pc, state.qvDir, state.symbols).status == 0, "the symbols are read");
    pc->keyboard.bindTrap([&state] { qvbore::onAbortKey(state); });
    try {
      qvbore::plotPlanView(state, "BASIN");
    } catch (const platform::EndOfInput&) {
    }
    for (int channel = 1; channel <= platform::FileChannels::kMaxChannel; ++channel)
      fuzz::expect(!pc->files.isOpen(channel), "the option closes every file it opened");
  }
  fuzz::expect(fuzz::readFile("BASIN.NDX") == basin.index && fuzz::readFile("BASIN.BSF") == basin.bedRecords,
               "the data base is not written");
  return 0;
}
