// Choosing the font of a plot, with font 0 as the fallback, and the key wait of the
// operator prompts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "borelib/font_selection.h"
#include "borelib/key_wait.h"
#include "borelib/stroke_font.h"
#include "borelib/testing/font_fixture.h"

namespace borelib {
namespace {

namespace fs = std::filesystem;

class SelectFont : public ::testing::Test {
 protected:
  // The configuration folder is named from the scratch folder, so the messages with
  // its name fit on one screen line.
  void SetUp() override {
    if (home_.empty()) home_ = fs::current_path();
    fs::path scratch = qvtest::scratchDirForTest();
    fs::current_path(scratch);
    dir_ = scratch / "FONTS";
    fs::create_directory(dir_);
    configDir_ = "FONTS\\";
    pc_ = platform::makeScriptedPc("");
    printed_.clear();
    pc_->screen.setTeeHook([this](std::string_view text) { printed_ += text; });
  }
  void writeFont(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // Everything printed, each line end as a line feed.
  const std::string& screenText() const { return printed_; }
  // Runs the selection; the exit status when it ends the program, else -1.
  int select(int& current, int& wanted) {
    try {
      selectFont(*pc_, configDir_, current, wanted, font_, errorFlag_, 25);
    } catch (const platform::ProgramExit& e) {
      return e.status;
    }
    return -1;
  }
  std::string openMessage(const std::string& name) {
    return "AN ERROR HAS OCCURRED IN OPEN OF FONT FILE " + configDir_ + name + "\nSETTING STANDARD AS REPLACEMENT\n";
  }

  void TearDown() override { fs::current_path(home_); }

  fs::path home_;
  fs::path dir_;
  std::string configDir_;
  std::unique_ptr<platform::Pc> pc_;
  FontArray font_;
  int errorFlag_ = 5;
  std::string printed_;
};

TEST_F(SelectFont, TheFontAlreadyHeldIsNotReadAgain) {
  int current = 3, wanted = 3;
  EXPECT_EQ(select(current, wanted), -1);
  EXPECT_EQ(current, 3);
  EXPECT_EQ(errorFlag_, 5);  // untouched: nothing was opened
  EXPECT_EQ(screenText(), "");
}

TEST_F(SelectFont, AMissingFontFallsBackToFontZero) {
  writeFont("0.FNT", testing::kFixtureFont);
  int current = -1, wanted = 12;
  EXPECT_EQ(select(current, wanted), -1);
  EXPECT_EQ(wanted, 0);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(errorFlag_, 0);
  EXPECT_EQ(font_.pairs[0].first, 65);
  EXPECT_EQ(screenText(), openMessage("12.FNT"));
}

TEST_F(SelectFont, AFontThatDoesNotLoadIsReplacedByFontZero) {
  writeFont("0.FNT", testing::kFixtureFont);
  writeFont("7.FNT", "65,3\r\n1,1\r\n");
  int current = -1, wanted = 7;
  EXPECT_EQ(select(current, wanted), -1);
  EXPECT_EQ(wanted, 0);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(errorFlag_, 0);
  EXPECT_NE(screenText().find("INVALID FONT FILE " + configDir_ +
                              "7.FNT - THE POINTS OF CHARACTER 65 RUN PAST THE "
                              "END OF THE FILE\nSETTING STANDARD AS REPLACEMENT\n"),
            std::string::npos)
      << screenText();
}

TEST_F(SelectFont, WithoutAUsableFontZeroTheProgramStops) {
  std::string tooLarge;
  for (int i = 0; i < 5000; ++i) tooLarge += "0,0\r\n";
  struct Case {
    const char* name;
    std::optional<std::string> font0;  // nothing: no file
    const char* before;
  } cases[] = {
      {"missing", std::nullopt, "AN ERROR HAS OCCURRED IN OPEN OF FONT FILE"},
      {"too large", tooLarge, "CONTENTS OF FONT FILE EXCEEDS SIZE OF FONT ARRAY (MAX.4999 )"},
      {"malformed", "65,1\r\n", "INVALID FONT FILE"},
  };
  for (const auto& c : cases) {
    SetUp();
    if (c.font0) writeFont("0.FNT", *c.font0);
    int current = -1, wanted = 5;
    EXPECT_EQ(select(current, wanted), 1) << c.name;
    EXPECT_EQ(wanted, 0) << c.name;
    EXPECT_EQ(current, -1) << c.name;
    std::string screen = screenText();
    EXPECT_NE(screen.find(c.before), std::string::npos) << c.name << screen;
    // The last word, on the message row, without a line end after it.
    EXPECT_EQ(pc_->screen.rowText(25).substr(0, 48), "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING") << c.name;
    EXPECT_EQ(pc_->screen.row(), 25);
    EXPECT_EQ(pc_->screen.column(), 49);
  }
}

TEST(FontFileName, NumbersAreWrittenWithoutBlanks) {
  EXPECT_EQ(fontFileName("C:\\QV\\", 7), "C:\\QV\\7.FNT");
  EXPECT_EQ(fontFileName("", 0), "0.FNT");
  EXPECT_EQ(fontFileName("D\\", -1), "D\\-1.FNT");
  EXPECT_EQ(fontFileName("D\\", 123), "D\\123.FNT");
}

TEST(PlotMessageRow, IsTheLastTextRowOnlyOnTheScreen) {
  EXPECT_EQ(plotMessageRow("S", 25, 30), 30);
  EXPECT_EQ(plotMessageRow("P", 25, 30), 25);
  EXPECT_EQ(plotMessageRow("D", 25, 30), 25);
}

TEST(WaitKeyUpper, UpperCasesLettersOnly) {
  auto pc = platform::makeScriptedPc("q7\r,zQ\x1b[A");
  const platform::Key expected[] = {"Q", "7", "\r", ",", "Z", "Q", platform::keys::Up};
  for (const auto& k : expected) EXPECT_EQ(waitKeyUpper(*pc), k);
  // A two-character key comes back as it is, even when its second character is a letter.
  pc->keyboard.unread(platform::keys::extended('s'));
  EXPECT_EQ(waitKeyUpper(*pc), platform::keys::extended('s'));
}

}  // namespace
}  // namespace borelib
