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
    if (known && std::regex_match(line, m, std::regex("PA ?(-?\\d+),(-?\\d+);"))) {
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
// any line gives no file); it must end well and complain of nothing. Skips the calling test when hp2xx is not installed here (CI
// has it, and there its absence is a failure).
inline void expectReadableByHp2xx(const std::string& text, const std::string& png = {}) {
  if (std::system("command -v hp2xx >/dev/null 2>&1") != 0) {
    if (inCi()) FAIL() << "hp2xx is not installed";
    GTEST_SKIP() << "hp2xx is not installed";
  }
  char dirTemplate[] = "/tmp/hpglXXXXXX";
  std::filesystem::path dir = mkdtemp(dirTemplate);
  std::ofstream(dir / "plot.hpg", std::ios::binary) << text;
  std::string out = png.empty() ? (dir / "plot.png").string() : png;
  std::string command = "hp2xx -m png -f '" + out + "' '" + (dir / "plot.hpg").string() + "' >'" +
                        (dir / "log").string() + "' 2>&1";
  int status = std::system(command.c_str());
  std::stringstream log;
  log << std::ifstream(dir / "log").rdbuf();
  EXPECT_EQ(status, 0) << log.str();
  EXPECT_EQ(log.str().find("rror"), std::string::npos) << log.str();
  EXPECT_EQ(log.str().find("arning"), std::string::npos) << log.str();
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

// Lines joined with CR LF, each ended by one.
inline std::string hpglLines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) out += std::string(l) + "\r\n";
  return out;
}

}  // namespace borelib::testing
