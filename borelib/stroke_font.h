#pragma once
// Stroke fonts: text drawn as pen moves and draws on any device, so the same strokes
// come out on the screen, the plotter and the HP-GL disk file, at any size, angle and
// slant.
//
// A stroke font file is a text file of integer items taken in pairs (items separated
// by commas or line ends), forming the glyph records of FontArray (plot_state.h).

#include <cstdint>
#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "qvcommon/channels.h"

namespace borelib {

inline constexpr int kFontChannel = qvcommon::kAuxiliaryChannel;

// Load statuses: 1 the file holds more pairs than the font array; 2 the file is not a
// font file: an odd number of items, an item that is not an integer of 16 bits, or a
// glyph record whose point count is negative, above 150 or runs past the last pair.
inline constexpr int kFontTooLarge = 1;
inline constexpr int kFontMalformed = 2;

// Reads the font file open on channel 5 (named fileName in the messages) and closes
// the channel. On success the font replaces the one in font and currentFont becomes
// wantedFont. A refused file changes neither: its message is shown, two beeps sound
// and the program pauses 5 seconds.
LoadResult loadFontFile(platform::Pc& pc, std::string_view fileName, int& currentFont, int wantedFont, FontArray& font);

// How a text is drawn: its angle in degrees counter-clockwise, its slant in degrees (0
// upright), and the width and height of a character in device units. A plot keeps one
// for its labels.
struct TextStyle {
  int angle = 0;
  int slant = 0;
  int width = 0;
  int height = 0;
};

// Draws text from the device point (x, y), the origin of the first glyph, in the style. Glyphs are scaled by the
// height; each character advances 1.5 widths along the angle. A carriage return starts a new line 2 heights straight
// down the device y axis from (x, y); a blank or a character without a glyph only advances; other control characters
// and 127 are ignored. Moves use colour 0, draws the colour. A point beyond 32 bits raises Overflow (6).
void drawText(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, std::string_view text,
              const FontArray& font, const TextStyle& style, int colour);

}  // namespace borelib
