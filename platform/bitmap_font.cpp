/*
 * Turns a PSF console font into a lookup from PC character bytes to rows of pixels. load reads the
 * file, checks its header, copies the bitmaps and uses the Unicode table to fill glyphIndex_ for
 * all 256 bytes, so that glyph needs no search and no failure path. consoleFont keeps loaded fonts
 * by cell height behind a mutex and hands out pointers that stay owned by its map.
 */
#include "platform/bitmap_font.h"

#include <zlib.h>

#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/cp437.h"

namespace platform {
namespace {

// gzread reads plain files as they are, so one reader serves both forms.
std::vector<std::uint8_t> readMaybeCompressed(const std::string& path) {
  // A file that cannot be opened gives no bytes, which load rejects as too short. A read error
  // ends the loop just as the end of the file does, and the bytes read so far are returned.
  std::vector<std::uint8_t> data;
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return data;
  std::uint8_t buf[65536];
  for (;;) {
    int n = gzread(f, buf, sizeof buf);
    if (n <= 0) break;
    data.insert(data.end(), buf, buf + n);
  }
  gzclose(f);
  return data;
}

// The caller makes sure that four bytes lie at this offset. The top byte is made unsigned before
// its shift, since a value of 128 or more moved up by 24 does not fit a signed int.
std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

// One code point from UTF-8 at d[pos]; pos moves past it.
char32_t decodeUtf8(const std::vector<std::uint8_t>& d, std::size_t& pos, std::size_t end) {
  std::uint8_t b = d[pos++];
  // The lead byte tells how many continuation bytes follow, each adding six bits: C3 A9 has one,
  // so (3 << 6) | 0x29 gives code point E9.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
  for (int i = 0; i < extra && pos < end; ++i) cp = (cp << 6) | (d[pos++] & 0x3F);
  return cp;
}

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::load(const std::string& path) {
  std::vector<std::uint8_t> d = readMaybeCompressed(path);
  std::size_t glyphs = 0, charSize = 0, headerSize = 0;
  bool hasTable = false, psf2 = false;
  int width = 8;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    glyphs = (d[2] & 0x01) ? 512 : 256;
    hasTable = (d[2] & 0x06) != 0;
    charSize = d[3];
    headerSize = 4;
  } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {
    psf2 = true;
    headerSize = le32(d, 8);
    hasTable = (le32(d, 12) & 1) != 0;
    glyphs = le32(d, 16);
    charSize = le32(d, 20);
    width = static_cast<int>(le32(d, 28));
  } else {
    return nullptr;
  }
  // This must come before the copy below, which trusts these sizes: 256 glyphs of 16 bytes after a
  // 4-byte header need at least 4100 bytes.
  if (width != 8 || charSize == 0 || charSize > 64 || glyphs == 0 || headerSize + glyphs * charSize > d.size())
    return nullptr;

  auto font = std::unique_ptr<BitmapFont>(new BitmapFont);
  font->height_ = static_cast<int>(charSize);
  font->bitmaps_.assign(d.begin() + static_cast<long>(headerSize),
                        d.begin() + static_cast<long>(headerSize + glyphs * charSize));

  // Unicode table: for each glyph in order its code points, then a terminator; a
  // sequence marker starts combined sequences, which are not single characters.
  std::unordered_map<char32_t, std::uint32_t> byCodePoint;
  if (hasTable) {
    std::size_t pos = headerSize + glyphs * charSize;
    for (std::uint32_t g = 0; g < glyphs && pos < d.size(); ++g) {
      bool inSequence = false;
      while (pos < d.size()) {
        if (psf2) {
          std::uint8_t b = d[pos];
          if (b == 0xFF) {
            ++pos;
            break;
          }
          if (b == 0xFE) {
            ++pos;
            // Stays set until this glyph's terminator, so all that follows the marker is skipped.
            inSequence = true;
            continue;
          }
          char32_t cp = decodeUtf8(d, pos, d.size());
          // emplace keeps the first entry, so a code point listed under two glyphs belongs to the
          // lower-numbered one.
          if (!inSequence) byCodePoint.emplace(cp, g);
        } else {
          if (pos + 1 >= d.size()) {
            // A lone last byte is no 16-bit unit; moving to the end stops the outer loop too.
            pos = d.size();
            break;
          }
          std::uint16_t v = static_cast<std::uint16_t>(d[pos] | (d[pos + 1] << 8));
          pos += 2;
          if (v == 0xFFFF) break;
          if (v == 0xFFFE) {
            inSequence = true;
            continue;
          }
          if (!inSequence) byCodePoint.emplace(v, g);
        }
      }
    }
  }
  auto lookup = [&](char32_t cp) -> std::optional<std::uint32_t> {
    if (!hasTable) return cp < glyphs ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(cp)) : std::nullopt;
    auto it = byCodePoint.find(cp);
    if (it == byCodePoint.end()) return std::nullopt;
    return it->second;
  };
  // A font without '?' falls back to glyph 0, which exists because glyphs is not zero.
  std::uint32_t fallback = lookup(U'?').value_or(0);
  for (int b = 0; b < 256; ++b) {
    auto byte = static_cast<std::uint8_t>(b);
    // Without a table the glyphs are taken to be in PC order already.
    char32_t cp = hasTable ? cp437ToUnicode(byte) : byte;
    auto g = lookup(cp);
    // NUL and the blank show nothing; 255 is a blank that may lack a glyph of its own.
    if (!g && (b == 0 || b == 255)) g = lookup(U' ');
    font->glyphIndex_[static_cast<std::size_t>(b)] = g.value_or(fallback);
  }
  return font;
}

// The rows of a glyph lie together: at height 16, glyph 65 starts at byte 1040. The span points
// into the font and is valid only as long as it lives.
std::span<const std::uint8_t> BitmapFont::glyph(std::uint8_t pcCharacter) const {
  std::size_t at = static_cast<std::size_t>(glyphIndex_[pcCharacter]) * static_cast<std::size_t>(height_);
  return std::span<const std::uint8_t>(bitmaps_.data() + at, static_cast<std::size_t>(height_));
}

const BitmapFont* consoleFont(int cellHeight) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<BitmapFont>> fonts;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = fonts.find(cellHeight);
  // A failed load is stored as a null pointer as well, so a missing font is looked for only once
  // per height.
  if (it == fonts.end()) {
    std::string name = "/usr/share/consolefonts/Uni2-VGA" + std::to_string(cellHeight) + ".psf";
    auto font = BitmapFont::load(name + ".gz");
    if (!font) font = BitmapFont::load(name);
    if (font && font->height() != cellHeight) font.reset();
    it = fonts.emplace(cellHeight, std::move(font)).first;
  }
  return it->second.get();
}

}  // namespace platform
