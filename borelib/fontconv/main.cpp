// hershey_to_fnt FONT.jhf OUT.FNT: writes the stroke font file of a Hershey font.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "borelib/fontconv/hershey_font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hershey_to_fnt FONT.jhf OUT.FNT\n";
    return 2;
  }
  // Binary mode on both files keeps line ends as they are; the output already carries its own CR
  // LF.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    std::string font = fontconv::strokeFontText(fontconv::toStrokeFont(fontconv::parseHershey(text.str())));
    // Opened only once the conversion has succeeded, so a refused font leaves an existing output
    // file untouched.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << font;
    // Closing flushes the buffer, so the check below also catches late write errors.
    out.close();
    if (!out) {
      std::cerr << argv[2] << ": cannot be written\n";
      std::remove(argv[2]);
      return 1;
    }
  } catch (const fontconv::FontError& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
