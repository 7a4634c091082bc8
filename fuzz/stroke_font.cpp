// A stroke font file (.FNT): pairs of integers read into the font array, a file
// beyond its size or not in its form refused with a message; then every character
// code drawn with the font on the screen and into HP-GL, upright and turned, slanted,
// small and large. A point beyond what a device takes raises Overflow; nothing else
// may come out of the drawing.
#include <string>

#include "borelib/stroke_font.h"
#include "fuzz/support.h"
#include "platform/error.h"

namespace {

constexpr borelib::TextStyle kStyles[] = {{0, 0, 100, 200}, {90, 45, 300, 300}, {217, -30, 2000, 3000}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.FNT", fuzz::asText(data, size));
  auto pc = fuzz::scriptedPc();
  pc->files.open(borelib::kFontChannel, "FUZZ.FNT", platform::FileMode::Input);
  borelib::FontArray font;
  int current = -1;
  borelib::LoadResult result = borelib::loadFontFile(*pc, "FUZZ.FNT", current, 0, font);
  fuzz::expect(!pc->files.isOpen(borelib::kFontChannel), "the loader closes its channel");
  fuzz::expect((result.status == 0) == (current == 0), "the font number changes only when the font is loaded");
  if (result.status != 0) return 0;

  std::string text;
  for (int code = 0; code < 256; ++code) text += static_cast<char>(code);
  fuzz::openPlotDevices(*pc);
  for (const char* device : fuzz::kPlotDevices) {
    for (const borelib::TextStyle& style : kStyles) {
      try {
        borelib::drawText(*pc, device, -4000, 3000, text, font, style, 15);
      } catch (const platform::BasicError& e) {
        if (e.number() != platform::err::Overflow) throw;
      }
    }
  }
  return 0;
}
