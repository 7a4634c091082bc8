// Option 9 of the main program, the standard section view, run on the demonstration
// data base RIDGE with the fuzzed bytes as its section plot control file: drawn on the
// screen and into an HP-GL disk file, with the stroke font, line types and bed
// identifiers the plots have. Whatever the file holds, the option ends with a message
// or a plot, closes every file it opened and writes nothing to the data base.
#include "fuzz/plot_run.h"
#include "qvbore/options.h"

namespace {

// The keys of the option: the projection file, the device, no numeric variables, the
// control file, no section well list (sections of types 1 and 2 ask); then, on the
// screen, the key after the drawing, and for the disk file its name and the plotter's
// P1 and P2.
constexpr const char* kRuns[] = {"RIDGE.PRJ\nS\nN\nFUZZ.SEC\nN\n\n",
                                 "RIDGE.PRJ\nD\nN\nFUZZ.SEC\nN\nPLOT.HPG\n0,0,10000,8000\n",
                                 "RIDGE.PRJ\nD\nN\nFUZZ.SEC\nPLOT.HPG\n0,0,10000,8000\n"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ExampleDataBase ridge("RIDGE", {"RIDGE.PRJ", "RIDGE1.LST"});
  fuzz::writeFile("FUZZ.SEC", fuzz::asText(data, size));
  for (const char* keys : kRuns) ridge.run(keys, qvbore::plotStandardSection);
  return 0;
}
