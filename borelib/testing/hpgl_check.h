#pragma once
// Checks of HP-GL text for the tests: a strict line-by-line grammar of what the plot
// library writes, and a real reader (hp2xx), which must take the text without
// complaint. hp2xx is lenient, so the two go together.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "borelib/device.h"
#include "borelib/plot_state.h"
#include "platform/pc.h"

namespace borelib::testing {

// The lines that break the grammar, each with its number; empty when all is well.
inline std::vector<std::string> hpglGrammarErrors(const std::string& text) {
  // Numbers as the library writes them: the text form of an integer or a single, with
  // the blank before a number that is not negative.
  const std::string integer = "(?:-?\\d+)";
  const std::string signedInteger = "(?:[ -]\\d+)";
  const std::string single = "(?:[ -](?:\\d+\\.?\\d*|\\.\\d+)(?:E[+-]\\d\\d)?)";
  static const std::vector<std::regex> forms = {
      std::regex("IN;(\x1b\\.L)?"),
      std::regex("RO;"),
      std::regex("RO 90;"),
      std::regex("IP;(\x1b\\.L)?"),
      std::regex("IW;(\x1b\\.L)?"),
      std::regex("OP;"),
      std::regex("SS;"),
      std::regex("VS " + single + ";"),
      std::regex("FS " + single + ";"),
      std::regex("PU;"),
      std::regex("PD;"),
      std::regex("PA" + signedInteger + "," + integer + ";"),
      std::regex("SP " + integer + ";"),
      std::regex("LT;"),
      std::regex("LT +-?\\d+ +-?\\d+\\.\\d{3};"),
      std::regex("CI" + signedInteger + " ,5;"),
  };
  std::vector<std::string> errors;
  std::size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    ++number;
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      errors.push_back("line " + std::to_string(number) + " has no CR LF: " + text.substr(start));
      break;
    }
    std::string line = text.substr(start, end - start);
    start = end + 2;
    bool known = false;
    for (const auto& f : forms) known = known || std::regex_match(line, f);
    // HP-GL numbers are 16-bit: a coordinate beyond that is an error of the writer.
    std::smatch m;
    static const std::regex position("PA ?(-?\\d+),(-?\\d+);");
    if (known && std::regex_match(line, m, position)) {
      long x = std::stol(m[1]), y = std::stol(m[2]);
      if (x < -32768 || x > 32767 || y < -32768 || y > 32767) known = false;
    }
    if (!known) errors.push_back("line " + std::to_string(number) + ": " + line);
  }
  return errors;
}

inline bool inCi() {
  const char* ci = std::getenv("CI");
  return ci && *ci;
}

// hp2xx reads the text and renders it to png (or to a temporary file; a plot without
// any line gives no file); it must end well and complain of nothing. Skips the calling test when hp2xx is not installed
// here (CI has it, and there its absence is a failure).
inline void expectReadableByHp2xx(const std::string& text, const std::string& png = {}) {
  if (std::system("command -v hp2xx >/dev/null 2>&1") != 0) {
    if (inCi()) FAIL() << "hp2xx is not installed";
    GTEST_SKIP() << "hp2xx is not installed";
  }
  char dirTemplate[] = "/tmp/hpglXXXXXX";
  std::filesystem::path dir = mkdtemp(dirTemplate);
  std::ofstream(dir / "plot.hpg", std::ios::binary) << text;
  std::string out = png.empty() ? (dir / "plot.png").string() : png;
  std::string command =
      "hp2xx -m png -f '" + out + "' '" + (dir / "plot.hpg").string() + "' >'" + (dir / "log").string() + "' 2>&1";
  int status = std::system(command.c_str());
  std::stringstream log;
  log << std::ifstream(dir / "log").rdbuf();
  EXPECT_EQ(status, 0) << log.str();
  // A segment shorter than hp2xx's own resolution (a small circle's chords, two glyph
  // points a unit apart) is skipped with a warning that says nothing about the text.
  std::string said = std::regex_replace(log.str(), std::regex("Warning: Zero line segment length -- skipped"), "");
  EXPECT_EQ(said.find("rror"), std::string::npos) << log.str();
  EXPECT_EQ(said.find("arning"), std::string::npos) << log.str();
  std::filesystem::remove_all(dir);
}

// Both checks of one output.
inline void expectValidHpgl(const std::string& text) {
  auto errors = hpglGrammarErrors(text);
  for (const auto& e : errors) ADD_FAILURE() << e;
  expectReadableByHp2xx(text);
}

// A machine whose channel 4 is an HP-GL disk file, and the text written to it.
class HpglFile {
 public:
  HpglFile() : pc_(platform::makeScriptedPc("")) {
    char dirTemplate[] = "/tmp/hpglfileXXXXXX";
    dir_ = mkdtemp(dirTemplate);
    pc_->files.open(kHpglChannel, (dir_ / "PLOT.HPG").string(), platform::FileMode::Output);
  }
  ~HpglFile() { std::filesystem::remove_all(dir_); }
  platform::Pc& pc() { return *pc_; }
  // Closes channel 4 and returns what was written.
  std::string text() {
    pc_->files.close(kHpglChannel);
    std::stringstream s;
    s << std::ifstream(dir_ / "PLOT.HPG", std::ios::binary).rdbuf();
    return s.str();
  }

 private:
  std::unique_ptr<platform::Pc> pc_;
  std::filesystem::path dir_;
};

// Draws HP-GL text on a screen picture the way the screen device draws the same
// operations: a pen-up position is a point in moveColour, a pen-down one a line in
// drawColour, a circle goes about the pen's position. Other instructions are skipped.
inline void replayOnScreen(const std::string& text, platform::GraphicsScreen& picture, int moveColour, int drawColour) {
  std::istringstream in(text);
  std::string line;
  bool down = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int x = 0, y = 0;
    char end = 0;
    if (line == "PU;")
      down = false;
    else if (line == "PD;")
      down = true;
    else if (std::sscanf(line.c_str(), "PA%d,%d%c", &x, &y, &end) == 3 && end == ';') {
      if (down)
        picture.lineTo(x, y, drawColour);
      else
        picture.pset(x, y, moveColour);
    } else if (std::sscanf(line.c_str(), "CI%d ,5%c", &x, &end) == 2 && end == ';') {
      picture.circle(picture.currentX(), picture.currentY(), x, drawColour);
    }
  }
}

// The pixels of two pictures that differ, as "x,y" texts (at most a few).
inline std::vector<std::string> differingPixels(const platform::GraphicsScreen& a, const platform::GraphicsScreen& b) {
  std::vector<std::string> out;
  for (int y = 0; y < a.height() && out.size() < 5; ++y)
    for (int x = 0; x < a.width() && out.size() < 5; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out.push_back(std::to_string(x) + "," + std::to_string(y));
  return out;
}

// What a plot drew, read back from its HP-GL: each stroke is the run of points from a
// pen-up position through the pen-down positions after it, with the pen and the line
// type ("LT;" or "LT n, p;") selected when it started.
struct HpglPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const HpglPoint&, const HpglPoint&) = default;
};
struct HpglStroke {
  int pen = 0;
  std::string lineType;
  std::vector<HpglPoint> points;
  // A closed ring of four corners, as boxes and outlines are drawn.
  bool isBox() const { return points.size() == 5 && points.front() == points.back(); }
};

inline std::vector<HpglStroke> hpglStrokes(const std::string& text) {
  std::vector<HpglStroke> strokes;
  std::istringstream in(text);
  std::string line;
  bool down = false;
  int pen = 0;
  std::string lineType = "LT;";
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int x = 0, y = 0, n = 0;
    char end = 0;
    if (line == "PU;") {
      down = false;
    } else if (line == "PD;") {
      down = true;
    } else if (std::sscanf(line.c_str(), "SP %d%c", &n, &end) == 2 && end == ';') {
      pen = n;
    } else if (line.rfind("LT", 0) == 0) {
      lineType = line;
    } else if (std::sscanf(line.c_str(), "PA%d,%d%c", &x, &y, &end) == 3 && end == ';') {
      if (!down || strokes.empty()) strokes.push_back({pen, lineType, {}});
      strokes.back().points.push_back({x, y});
    }
  }
  return strokes;
}

// Plotter units with the plotter's origin offset of 50, and a plot window of 10 by 8
// inches.
inline const qvcommon::PlotUnits kPlotter{1016, 50, 12};
inline const PlotWindow kWindow{0, 10, 0, 8};

// A plot into the disk file in those units, clipped to window and placed as told.
inline PlotSettings diskPlot(const PlotWindow& window = kWindow, const PlotPlacement& placement = {}) {
  return PlotSettings{"D", kPlotter, 0, window, placement};
}

// Lines joined with CR LF, each ended by one.
inline std::string hpglLines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) out += std::string(l) + "\r\n";
  return out;
}

}  // namespace borelib::testing
