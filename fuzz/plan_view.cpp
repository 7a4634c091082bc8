// Option 11 of the main program, the plan view, run on the demonstration data base
// BASIN with the fuzzed bytes as its plan plot control file: drawn on the screen and
// into an HP-GL disk file with an X,Y,Z file, braces and tick marks asked for.
// Whatever the file holds, the option ends with a message or a plot, closes every file
// it opened and writes nothing to the data base.
#include "fuzz/plot_run.h"
#include "qvbore/options.h"

namespace {

// The keys of the option: the projection file, the device, the control file, the map
// taken, an X,Y,Z file; for the disk file its name and the plotter's P1 and P2; then
// the braces, the tick marks every minute, and on the screen the keys after the drawing.
constexpr const char* kRuns[] = {
    "BASIN.PRJ\nS\nFUZZ.PLN\n\nY\nFUZZ.XYZ\nC\n1\nY\nY\n0,1,0\n\n\n",
    "BASIN.PRJ\nD\nFUZZ.PLN\n\nY\nFUZZ.XYZ\nG\n2\nPLOT.HPG\n0,0,10000,8000\nY\nY\n0,1,0\n\n"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ExampleDataBase basin("BASIN", {"BASIN.PRJ"});
  fuzz::writeFile("FUZZ.PLN", fuzz::asText(data, size));
  for (const char* keys : kRuns) basin.run(keys, qvbore::plotPlanView);
  return 0;
}
