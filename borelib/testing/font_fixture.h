#pragma once
// A small stroke font for the tests, and loading a font from a text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "borelib/plot_state.h"
#include "borelib/stroke_font.h"
#include "platform/pc.h"
#include "platform/testing/scratch_files.h"

namespace borelib::testing {

// Glyphs: "A" (two strokes), "L" (one), "1" (one) and "-", whose record starts with a
// lift mark and holds two in a row; "2" and every other character have none.
inline const char* const kFixtureFont =
    "65,6\r\n0,0\r\n8,32\r\n16,0\r\n-64,-64\r\n4,16\r\n12,16\r\n"
    "76,3\r\n0,32\r\n0,0\r\n12,0\r\n"
    "49,2\r\n8,0\r\n8,32\r\n"
    "45,7\r\n-64,-64\r\n2,16\r\n10,16\r\n-64,-64\r\n-64,-64\r\n2,20\r\n10,20\r\n";

// Writes text as a font file in dir and loads it through channel 5.
inline LoadResult loadFontText(platform::Pc& pc, const std::filesystem::path& dir, const std::string& text,
                               FontArray& font, int& currentFont, int wantedFont = 0) {
  std::string path = (dir / "TEST.FNT").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  pc.files.open(kFontChannel, path, platform::FileMode::Input);
  return loadFontFile(pc, path, currentFont, wantedFont, font);
}

inline FontArray fixtureFont(platform::Pc& pc) {
  FontArray font;
  int current = -1;
  LoadResult r = loadFontText(pc, qvtest::scratchDirForTest(), kFixtureFont, font, current);
  EXPECT_EQ(r.status, 0);
  return font;
}

}  // namespace borelib::testing
