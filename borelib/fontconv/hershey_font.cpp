/*
 * Converts Hershey text to stroke font text in three stages: parsing into glyphs with coordinates
 * relative to "R", scaling and shifting these into glyph records, and printing the records as
 * lines. The stages share no state, and bad input in the first two raises FontError. A glyph's
 * character comes from its position in the list, not from its glyph number.
 */
#include "borelib/fontconv/hershey_font.h"

#include <algorithm>
#include <cmath>

namespace fontconv {
namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;
constexpr int kCapitalH = 'H';
constexpr double kGlyphHeight = 32;
// The centre of a cell 1.5 widths wide, the width 0.7 of the height.
constexpr double kCellCentre = 1.5 * 0.7 * kGlyphHeight / 2;

// Leading blanks are padding, but a blank after a digit is refused: "  699" gives 699, while "69 "
// throws. A sign is refused too, so the result is not negative.
int field(std::string_view text, std::size_t at, std::size_t width, const char* what) {
  if (at + width > text.size()) throw FontError(std::string("the font ends inside a ") + what);
  int value = 0;
  bool digits = false;
  for (char c : text.substr(at, width)) {
    if (c == ' ' && !digits) continue;
    if (c < '0' || c > '9')
      throw FontError(std::string("the ") + what + " \"" + std::string(text.substr(at, width)) + "\" is not a number");
    value = value * 10 + (c - '0');
    digits = true;
  }
  if (!digits) throw FontError(std::string("the ") + what + " is blank");
  return value;
}

}  // namespace

std::vector<HersheyGlyph> parseHershey(std::string_view text) {
  std::vector<HersheyGlyph> glyphs;
  std::size_t pos = 0;
  auto skipLineEnds = [&] {
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
  };
  for (skipLineEnds(); pos < text.size(); skipLineEnds()) {
    HersheyGlyph glyph;
    glyph.number = field(text, pos, 5, "glyph number");
    int count = field(text, pos + 5, 3, "pair count");
    pos += 8;
    if (count < 1) throw FontError("glyph " + std::to_string(glyph.number) + " has no margins");
    std::string body;
    // The count includes the margin pair: 6 means 12 characters, the margins and five points. Line
    // ends are dropped wherever they fall, even between the two characters of a pair.
    while (body.size() < 2 * static_cast<std::size_t>(count)) {
      if (pos >= text.size()) throw FontError("glyph " + std::to_string(glyph.number) + " ends early");
      char c = text[pos++];
      if (c != '\n' && c != '\r') body += c;
    }
    glyph.left = body[0] - 'R';
    glyph.right = body[1] - 'R';
    for (std::size_t i = 2; i < body.size(); i += 2) {
      // Must be tested before decoding, since " R" would otherwise become the point (-50, 0).
      if (body[i] == ' ' && body[i + 1] == 'R')
        glyph.points.emplace_back();
      else
        glyph.points.emplace_back(std::pair{body[i] - 'R', body[i + 1] - 'R'});
    }
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

std::vector<borelib::FontPair> toStrokeFont(const std::vector<HersheyGlyph>& glyphs) {
  // "H" is 72, so its index is 40 and the font needs at least 41 glyphs.
  const std::size_t hIndex = kCapitalH - kFirstCode;
  if (glyphs.size() <= hIndex) throw FontError("the font has no glyph for H");
  int top = 0, foot = 0;
  bool any = false;
  for (const auto& p : glyphs[hIndex].points) {
    if (!p) continue;
    // Hershey y grows downwards, so the smallest y is the top and the largest the foot.
    top = any ? std::min(top, p->second) : p->second;
    foot = any ? std::max(foot, p->second) : p->second;
    any = true;
  }
  if (!any || foot == top) throw FontError("the glyph for H has no height");
  const double scale = kGlyphHeight / (foot - top);

  std::vector<borelib::FontPair> pairs;
  const std::size_t last = std::min(glyphs.size(), static_cast<std::size_t>(kLastCode - kFirstCode + 1));
  for (std::size_t k = 1; k < last; ++k) {  // 0 is the blank
    const int code = kFirstCode + static_cast<int>(k);
    std::vector<borelib::FontPair> points;
    bool lift = false;
    for (const auto& p : glyphs[k].points) {
      if (!p) {
        // A lift is held back until another point follows, so leading, repeated and trailing lifts
        // leave no mark.
        lift = !points.empty();
        continue;
      }
      if (lift) points.push_back({borelib::kLiftMark, borelib::kLiftMark});
      lift = false;
      // With an "H" from y -16 to 16 the scale is 1 and the cell centre 16.8: the point (-5, -16)
      // becomes x 11.8, rounded to 12, and y 16 + 16 = 32.
      auto x = static_cast<std::int16_t>(std::nearbyint(p->first * scale + kCellCentre));
      auto y = static_cast<std::int16_t>(std::nearbyint((foot - p->second) * scale));
      // Such a point would be read back as a pen lift, breaking the stroke.
      if (x == borelib::kLiftMark && y == borelib::kLiftMark)
        throw FontError("a point of character " + std::to_string(code) + " falls on the lift mark");
      points.push_back({x, y});
    }
    if (points.empty()) continue;
    // Lift marks count towards this limit, as they do in the header's point count.
    if (points.size() > static_cast<std::size_t>(borelib::kMaxGlyphPoints))
      throw FontError("character " + std::to_string(code) + " has " + std::to_string(points.size()) +
                      " points, more than " + std::to_string(borelib::kMaxGlyphPoints));
    pairs.push_back({static_cast<std::int16_t>(code), static_cast<std::int16_t>(points.size())});
    pairs.insert(pairs.end(), points.begin(), points.end());
  }
  if (pairs.size() > static_cast<std::size_t>(borelib::kMaxFontPairs))
    throw FontError("the font has " + std::to_string(pairs.size()) + " pairs, more than " +
                    std::to_string(borelib::kMaxFontPairs));
  return pairs;
}

std::string strokeFontText(const std::vector<borelib::FontPair>& pairs) {
  std::string text;
  for (const auto& p : pairs) text += std::to_string(p.first) + "," + std::to_string(p.second) + "\r\n";
  return text;
}

}  // namespace fontconv
