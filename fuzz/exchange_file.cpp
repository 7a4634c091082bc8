// The ASCII exchange file, read by the utility's import into a new data base: the
// whole file is checked before the output is made, and a file the import cannot take
// is refused with a message naming the entry.
#include "fuzz/utility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::UtilityRun option;
  fuzz::writeFile("EXCHANGE.TXT", fuzz::asText(data, size));
  option("EXCHANGE.TXT\nOUT\n\n", qvtools::importAscii);
  return 0;
}
