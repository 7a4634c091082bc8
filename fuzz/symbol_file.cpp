// CONFIG8.SYM: the symbol headers and instructions read into the symbol tables, a
// file beyond their limits or not in its form refused with a message; then every
// symbol of the file drawn on the screen and into HP-GL, at two scales and angles,
// with its label in a small stroke font. A point beyond what a device takes raises
// Overflow; nothing else may come out of the loading or the drawing.
#include <string>

#include "borelib/stroke_font.h"
#include "borelib/symbols.h"
#include "fuzz/support.h"
#include "platform/error.h"

namespace {

// "1" and "2" for the labels.
constexpr const char* kLabelFont = "49,2\r\n8,0\r\n8,32\r\n50,4\r\n0,32\r\n16,32\r\n16,16\r\n0,0\r\n";

borelib::FontArray labelFont(platform::Pc& pc) {
  fuzz::writeFile("LABEL.FNT", kLabelFont);
  pc.files.open(borelib::kFontChannel, "LABEL.FNT", platform::FileMode::Input);
  borelib::FontArray font;
  int current = -1;
  borelib::loadFontFile(pc, "LABEL.FNT", current, 0, font);
  return font;
}

struct Placement {
  float scale, angle;
};
constexpr Placement kPlacements[] = {{40, 0}, {250, 2.5f}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("CONFIG8.SYM", fuzz::asText(data, size));
  auto pc = fuzz::scriptedPc();
  borelib::SymbolTables tables;
  borelib::LoadResult result = borelib::loadSymbolFile(*pc, fuzz::scratchFolder(), tables);
  fuzz::expect(!pc->files.isOpen(borelib::kSymbolChannel), "the loader closes its channel");
  if (result.status != 0) return 0;

  borelib::FontArray font = labelFont(*pc);
  fuzz::openPlotDevices(*pc);
  for (const char* device : fuzz::kPlotDevices) {
    for (const borelib::SymbolHeader& header : tables.headers) {
      // The plots ask for symbols by 16-bit numbers.
      if (!(header.number >= -32768 && header.number <= 32767)) continue;
      for (const Placement& p : kPlacements) {
        try {
          borelib::drawSymbol(*pc, device, 100, -200, static_cast<int>(header.number), tables, font, p.scale, p.angle,
                              15, 12);
        } catch (const platform::BasicError& e) {
          if (e.number() != platform::err::Overflow) throw;
        }
      }
    }
  }
  return 0;
}
