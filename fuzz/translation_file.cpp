// The translation file of the utility: pairs of old and new bed identifiers, printed
// for review, then applied to a copy of DEMO.
#include "fuzz/utility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::UtilityRun option;
  fuzz::writeFile("PAIRS.TXT", fuzz::asText(data, size));
  option("PAIRS.TXT\n\nDEMO\nOUT\nTRANSLATED\n", qvtools::translateBedIds);
  return 0;
}
