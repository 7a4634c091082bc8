#pragma once
// A console bitmap font (PSF version 1 or 2, plain or gzip-compressed), as the PC
// draws text in its graphics modes: 8 pixels wide, one byte per glyph row. The glyph
// of a byte of the PC character set is found through the font's Unicode table.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class BitmapFont {
 public:
  // The font in a PSF file, or nullptr when it cannot be read or is not 8 pixels wide.
  static std::unique_ptr<BitmapFont> load(const std::string& path);

  int height() const { return height_; }
  // The rows of the glyph for a PC character, top row first; bit 7 is the leftmost
  // pixel. A character the font lacks gets its glyph for '?'.
  std::span<const std::uint8_t> glyph(std::uint8_t pcCharacter) const;

 private:
  int height_ = 0;
  std::vector<std::uint8_t> bitmaps_;
  std::array<std::uint32_t, 256> glyphIndex_{};
};

// The console font with cells of the given height (8, 14 or 16) from the system's
// console fonts; nullptr when it is not installed. Loaded once, kept for the process.
const BitmapFont* consoleFont(int cellHeight);

}  // namespace platform
