#include "borelib/stroke_font.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "borelib/device.h"
#include "borelib/file_loading.h"
#include "qvcommon/text_items.h"

namespace borelib {
namespace {

constexpr float kRadiansPerDegree = 0.01745329f;

// Why a font file is not a font file.
struct Malformed {
  std::string reason;
};

std::int16_t readFontItem(qvcommon::ItemReader& reader, long item) {
  std::optional<double> value = reader.readNumberChecked();
  if (!value) throw Malformed{"ITEM " + std::to_string(item) + " IS NOT A NUMBER"};
  double rounded = qvcommon::roundHalfEven(*value);
  if (!(rounded >= -32768 && rounded <= 32767))
    throw Malformed{"ITEM " + std::to_string(item) + " IS OUTSIDE -32768 TO 32767"};
  return static_cast<std::int16_t>(rounded);
}

// Follows the glyph records as the glyph search does, from the first pair to the
// record that ends the search (code or count 0), so that no search can run off the
// pairs or stand still.
void checkGlyphRecords(const std::vector<FontPair>& pairs) {
  std::size_t p = 0;
  while (p < pairs.size()) {
    int code = pairs[p].first, count = pairs[p].second;
    if (code == 0 || count == 0) return;
    std::string glyph = "CHARACTER " + std::to_string(code);
    if (count < 0) throw Malformed{glyph + " HAS A NEGATIVE POINT COUNT"};
    if (count > kMaxGlyphPoints)
      throw Malformed{glyph + " HAS MORE THAN " + std::to_string(kMaxGlyphPoints) + " POINTS"};
    if (p + static_cast<std::size_t>(count) >= pairs.size())
      throw Malformed{"THE POINTS OF " + glyph + " RUN PAST THE END OF THE FILE"};
    p += static_cast<std::size_t>(count) + 1;
  }
}

std::int32_t nint(float v) { return qvcommon::toLongInteger(v); }

struct Glyph {
  std::size_t first = 0;  // index of the first point
  int count = 0;
};

// The glyph of a character code: from the first record on, until a record of code or
// count 0 ends the search. A record whose points would leave the pairs ends it too.
std::optional<Glyph> findGlyph(const FontArray& font, int code) {
  const auto& pairs = font.pairs;
  std::size_t p = 0;
  while (p < pairs.size()) {
    int c = pairs[p].first, n = pairs[p].second;
    if (n < 0 || p + static_cast<std::size_t>(n) >= pairs.size()) return std::nullopt;
    if (c == code) return Glyph{p + 1, n};
    if (c == 0 || n == 0) return std::nullopt;
    p += static_cast<std::size_t>(n) + 1;
  }
  return std::nullopt;
}

}  // namespace

LoadResult loadFontFile(platform::Pc& pc, std::string_view fileName, int& currentFont, int wantedFont,
                        FontArray& font) {
  platform::TextStream& in = pc.files.input(kFontChannel);
  qvcommon::ItemReader reader(in);
  std::vector<FontPair> pairs;
  std::optional<Malformed> malformed;
  bool tooLarge = false;
  try {
    long item = 0;
    while (!nothingLeft(in)) {
      if (pairs.size() == kMaxFontPairs) {
        tooLarge = true;
        break;
      }
      FontPair pair;
      pair.first = readFontItem(reader, ++item);
      if (nothingLeft(in)) throw Malformed{"ODD NUMBER OF ITEMS"};
      pair.second = readFontItem(reader, ++item);
      pairs.push_back(pair);
    }
    if (!tooLarge) checkGlyphRecords(pairs);
  } catch (const Malformed& m) {
    malformed = m;
  }
  pc.files.close(kFontChannel);
  if (tooLarge)
    return reportLoadFailure(pc, kFontTooLarge,
                             {"CONTENTS OF FONT FILE EXCEEDS SIZE OF FONT ARRAY (MAX.4999 )", std::string(fileName)});
  if (malformed)
    return reportLoadFailure(pc, kFontMalformed,
                             {"INVALID FONT FILE " + std::string(fileName) + " - " + malformed->reason});
  pairs.push_back(FontPair{});
  font.pairs = std::move(pairs);
  currentFont = wantedFont;
  return {};
}

void drawText(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, std::string_view text,
              const FontArray& font, const TextStyle& style, int colour) {
  const auto [angle, slant, width, height] = style;
  const float a = static_cast<float>(angle) * kRadiansPerDegree;
  const std::int32_t advanceX = nint(static_cast<float>(width) * 1.5f * std::cos(a));
  const std::int32_t advanceY = nint(static_cast<float>(width) * 1.5f * std::sin(a));
  const float c = std::cos(-a), s = std::sin(-a);
  const float k = std::tan(static_cast<float>(slant) * kRadiansPerDegree);

  // The pen position is summed in 64 bits, so no step can wrap it; a point beyond 32
  // bits raises Overflow where it is drawn.
  std::int64_t cx = x, cy = y;
  auto advance = [&] {
    cx += advanceX;
    cy += advanceY;
  };
  auto move = [&](std::int64_t px, std::int64_t py) {
    penMove(pc, device, deviceCoordinate(px), deviceCoordinate(py), 0);
  };
  struct Point {
    std::int32_t dx = 0, dy = 0;
    bool lift = false;
  };
  std::vector<Point> points;
  for (char ch : text) {
    const int code = static_cast<unsigned char>(ch);
    if (code == 13) {
      cx = x;
      cy -= 2 * static_cast<std::int64_t>(height);
      move(cx, cy);
      continue;
    }
    if (code == 32) {
      advance();
      move(cx, cy);
      continue;
    }
    if (code < 33 || code == 127) continue;
    std::optional<Glyph> glyph = findGlyph(font, code);
    if (!glyph) {
      advance();
      move(cx, cy);
      continue;
    }
    points.clear();
    for (int j = 0; j < glyph->count; ++j) {
      const FontPair& p = font.pairs[glyph->first + static_cast<std::size_t>(j)];
      if (p.first == kLiftMark && p.second == kLiftMark) {
        points.push_back({0, 0, true});
        continue;
      }
      float px = static_cast<float>(static_cast<std::int64_t>(height) * p.first) / 32;
      float py = static_cast<float>(static_cast<std::int64_t>(height) * p.second) / 32;
      if (slant != 0) px = k * py + px;
      points.push_back({nint(px * c + py * s), nint(py * c - px * s), false});
    }
    // A lift mark only lifts the pen: one at the start of a glyph, or two in a row,
    // draw nothing. A point is a lift mark by its place in the file, never by where
    // scaling happens to put it.
    bool lifted = true;
    for (const Point& p : points) {
      if (p.lift) {
        lifted = true;
      } else if (lifted) {
        move(cx + p.dx, cy + p.dy);
        lifted = false;
      } else {
        penDraw(pc, device, deviceCoordinate(cx + p.dx), deviceCoordinate(cy + p.dy), colour, 0);
      }
    }
    advance();
  }
}

}  // namespace borelib
