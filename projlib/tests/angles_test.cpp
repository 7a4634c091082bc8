// Degrees, minutes, seconds and a hemisphere letter, with the sign remembered from the
// last valid letter; and the eight items of a latitude and a longitude.

#include "projlib/angles.h"

#include <gtest/gtest.h>

#include "platform/pc.h"
#include "projlib/tests/projection_test_support.h"

namespace projtest {
namespace {

// One call and its expected effects: the letter goes in as written and must come back as
// upperCased, and message is empty when the letter is valid.
struct DmsStep {
  double degrees, minutes, seconds;
  const char* letter;
  // Minutes and seconds count by magnitude and may exceed 59: 10 degrees 90 minutes is 11.5, and
  // 1, -30, 36 is 1 + 0.5 + 0.01 = 1.51. The sign of the degrees is dropped as well, so -40, 30
  // with N gives 40.5.
  double expected;
  const char* upperCased;
  const char* message;
};

// One run of a program: each step sees the sign memory the steps before it left.
const DmsStep kRun[] = {
    {10, 0, 0, "X", 0, "X", "INVALID CODE \n"},  // no valid letter yet: sign 0
    {40, 30, 0, "n", 40.5, "N", ""},
    {-40, 30, 0, "N", 40.5, "N", ""},
    {40, 30, 0, "S", -40.5, "S", ""},
    {10, 90, 0, "N", 11.5, "N", ""},
    {1, -30, 36, "e", 1.51, "E", ""},
    {0, 0, 1, "W", -1.0 / 3600, "W", ""},
    {10, 0, 0, "X", -10, "X", "INVALID CODE \n"},
    {10, 0, 0, "north", -10, "NORTH", "INVALID CODE \n"},
    {5, 0, 0, "", -5, "", "INVALID CODE \n"},
    {5, 0, 0, "s", -5, "S", ""},
};

TEST(DmsToDegrees, SignFromTheLetterOrFromTheLastValidOne) {
  projlib::DmsSignMemory memory;
  MessageLog messages;
  for (const DmsStep& s : kRun) {
    // A fresh string for each step, because the call writes the upper-cased letter back into it.
    std::string letter = s.letter;
    double value = projlib::dmsToDegrees(memory, messages, letter, s.degrees, s.minutes, s.seconds);
    EXPECT_DOUBLE_EQ(value, s.expected) << s.degrees << " " << s.letter;
    EXPECT_EQ(letter, s.upperCased);
    // Taken at every step, so that a message is matched to the step that logged it.
    EXPECT_EQ(messages.take(), s.message) << s.degrees << " " << s.letter;
  }
}

class ReadLatLonDms : public ScratchFolder {};

TEST_F(ReadLatLonDms, FromAFileOnItsChannel) {
  // The eight items need not share a line: the second read takes its latitude from line two and
  // its longitude from line three. Blanks around items and lower-case letters are accepted.
  writeText("ENDS.TXT", "40,30,0,N,105,15,36,W\r\n 1, 2, 3 , s\r\n4,5,6,e\r\n");
  auto pc = platform::makeScriptedPc("");
  projlib::DmsSignMemory memory;
  pc->files.open(1, "ENDS.TXT", platform::FileMode::Input);
  double lat = 0, lon = 0;
  projlib::readLatLonDms(*pc, memory, 1, "Y", lat, lon);
  EXPECT_DOUBLE_EQ(lat, 40.5);
  // 105 + 0.25 + 0.01 = 105.26, negative for W.
  EXPECT_DOUBLE_EQ(lon, -(105 + 15.0 / 60 + 36.0 / 3600));
  projlib::readLatLonDms(*pc, memory, 1, "Y", lat, lon);
  EXPECT_DOUBLE_EQ(lat, -(1 + 2.0 / 60 + 3.0 / 3600));
  EXPECT_DOUBLE_EQ(lon, 4 + 5.0 / 60 + 6.0 / 3600);
}

TEST_F(ReadLatLonDms, AnythingButYPromptsAtTheKeyboard) {
  // Unlike the keyboard reply, so a read from the channel by mistake would give 1 and 1.
  writeText("ENDS.TXT", "1,0,0,N,1,0,0,E\r\n");
  // The lower-case y is here because only the capital selects the file.
  for (const char* fromFile : {"y", "N", ""}) {
    std::string screens;
    auto pc = platform::makeScriptedPc("40,30,0,N,105,15,0,W\n", &screens);
    projlib::DmsSignMemory memory;
    pc->files.open(1, "ENDS.TXT", platform::FileMode::Input);
    double lat = 0, lon = 0;
    pc->run([&](platform::Pc& p) { projlib::readLatLonDms(p, memory, 1, fromFile, lat, lon); });
    EXPECT_DOUBLE_EQ(lat, 40.5) << fromFile;
    EXPECT_DOUBLE_EQ(lon, -105.25) << fromFile;
    // Prompt and echoed reply share row 1, without the question mark of an ordinary input prompt,
    // and the cursor ends on row 2.
    EXPECT_NE(pc->screen.rowText(1).find("DD,MM,SS,C,DDD,MM,SS,C: 40,30,0,N,105,15,0,W"), std::string::npos);
    EXPECT_EQ(pc->screen.rowText(1).find("?"), std::string::npos);
    EXPECT_EQ(pc->screen.row(), 2);
  }
}

}  // namespace
}  // namespace projtest
