#pragma once
// The Hershey vector fonts (the .jhf files of Debian's hershey-fonts-data) turned into
// stroke font files: one glyph record per printable character, in glyph units where 32
// are the height of a capital letter and y grows upwards from the baseline.
//
// A .jhf glyph is a 5-character glyph number, a 3-character count of coordinate pairs,
// then the pairs as characters: each coordinate is its character's distance from "R";
// the first pair is the left and right margin, " R" lifts the pen, and x grows to the
// right and y downwards from the glyph's centre. A glyph may go on over several lines.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "borelib/plot_state.h"

namespace fontconv {

struct HersheyGlyph {
  int number = 0;
  int left = 0;
  int right = 0;
  // The points in order; nothing where the pen is lifted.
  std::vector<std::optional<std::pair<int, int>>> points;
};

// Raised for text that is not a Hershey font, and for a font that does not fit the
// limits of a stroke font.
struct FontError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<HersheyGlyph> parseHershey(std::string_view text);

// The glyph records of a stroke font, then no terminator (the loader adds it). The
// glyphs stand for the characters 32, 33, ... in order; the blank and everything from
// 127 on are left out, and so is a glyph without strokes. The height of the "H" sets
// the scale and its foot the baseline; each glyph is centred in a character cell 0.7
// of the height wide, 1.5 times that apart, the way the plots space their text.
std::vector<borelib::FontPair> toStrokeFont(const std::vector<HersheyGlyph>& glyphs);

// The file text: one pair a line, "code,count" or "x,y", each line ended by CR LF.
std::string strokeFontText(const std::vector<borelib::FontPair>& pairs);

}  // namespace fontconv
