// The polygon border file of the utility's trim: vertices of eight items each, read
// to the end of the file; the wells of DEMO inside the polygon, on its edges or on its
// vertices are copied into a new data base whose corners are the polygon's bounds.
#include "fuzz/utility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::UtilityRun option;
  fuzz::writeFile("BORDER.TXT", fuzz::asText(data, size));
  option("DEMO\nBORDER.TXT\nY\nOUT\nTRIMMED\n", qvtools::trimOnPolygon);
  return 0;
}
