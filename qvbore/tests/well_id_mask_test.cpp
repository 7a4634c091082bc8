// Well numbers keyed on the tablet and the well id mask.
#include "qvbore/well_id_mask.h"

#include <gtest/gtest.h>

#include "qvbore/digitizer.h"
#include "qvbore/tests/tablet_fixture.h"

namespace qvbore {
namespace {

using Strings = std::vector<std::string>;

// Runs keyInWellNumber against a simulated tablet. The status starts at -1, so it cannot pass for
// the 0 of a good run before one has taken place.
class KeyingWellNumbers : public qvtest::TabletFolder {
 protected:
  // Presses the buttons, then keys one well number with the mask; the keyboard keys
  // answer the prompts of key C.
  KeyedWellNumber key(const std::string& buttons, WellIdMask mask, const std::string& keyboard = {}) {
    // The presses are queued before the run starts. They share one position because
    // keyInWellNumber reads x and y but uses only the key.
    for (char b : buttons) press(500, 500, std::string(1, b));
    KeyedWellNumber keyed;
    keyed.mask = mask;
    // The masks in the tests are written without a length, and fits() reads the stored one, so it
    // is worked out here.
    keyed.mask.updateLength();
    status = runOnTablet(keyboard, [&](SharedState& state) {
      DigitizerSettings s = qvtest::keypadSettings();
      // keyInWellNumber does not open the tablet's channel itself, so this has to come before the
      // call.
      state.pc.files.open(kDigitizerChannel, s.deviceSpec, platform::FileMode::Random);
      keyInWellNumber(state, s, keyed);
    });
    return keyed;
  }
  int status = -1;
};

// "1B34" runs through 1, 10, 103 and 1034: B adds nothing but still takes a digit place. "12E"
// keeps the 12 already built, and only the restart flag tells that it does not count. The 131 Hz
// tone of "5Z" comes from reading the button, as keyInWellNumber itself sounds only 261 Hz. The
// 12-digit case would overflow a 32-bit number.
TEST_F(KeyingWellNumbers, DigitsAcceptAndRestart) {
  struct Case {
    const char* buttons;
    int digits;
    std::int64_t number;
    const char* restart;
    Strings sounds;
  } cases[] = {
      {"12A", 4, 12, "N", {"TONE 261 6.5"}},
      {"1B34", 4, 1034, "N", {"TONE 261 6.5"}},              // a key that is no digit is a 0
      {"5Z", 2, 50, "N", {"TONE 131 6.5", "TONE 261 6.5"}},  // so is an unknown button
      {"E", 4, 0, "Y", {}},
      {"12E", 4, 12, "Y", {}},
      {"A", 3, 0, "N", {"TONE 261 6.5"}},
      {"", 0, 0, "N", {"TONE 261 6.5"}},  // no digits: nothing is read
      {"987654321098", 12, 987654321098, "N", {"TONE 261 6.5"}},
  };
  for (const auto& c : cases) {
    // The cast is needed because braces do not allow an int variable to narrow to the 16-bit digit
    // count.
    KeyedWellNumber k = key(c.buttons, {"W", static_cast<std::int16_t>(c.digits), ""});
    EXPECT_EQ(status, 0) << c.buttons << screens;
    EXPECT_EQ(k.number, c.number) << c.buttons;
    EXPECT_EQ(k.restartFlag, c.restart) << c.buttons;
    EXPECT_EQ(sounds(), c.sounds) << c.buttons;
    // An empty string is found in any text, so the case without buttons searches for "#" instead.
    EXPECT_EQ(screens.find(c.buttons[0] ? c.buttons : "#"), std::string::npos) << "keys are echoed";
  }
}

// The 1 keyed before C belongs to the old mask; the restart flag asks for the whole number again
// under the new one. The length is 2 + 3 + 2 = 7.
TEST_F(KeyingWellNumbers, KeyCAsksForANewMaskOnThePromptLine) {
  KeyedWellNumber k = key("1C", {"W", 4, ""}, "P-\n3\n-S\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_EQ(k.restartFlag, "Y");
  EXPECT_EQ(k.mask.prefix, "P-");
  EXPECT_EQ(k.mask.digitCount, 3);
  EXPECT_EQ(k.mask.suffix, "-S");
  EXPECT_EQ(k.mask.length, 7);
  // Each part is asked on row 25, which is cleared before and after it.
  EXPECT_NE(screens.find("\nENTER PREFIX: P-\n\f\n"), std::string::npos) << screens;
  // Only the digit count shows "? ", since the prefix and suffix are read by
  // inputWithoutQuestionMark.
  EXPECT_NE(screens.find("\nENTER  NO. OF DIGITS: ? 3\n\f\n"), std::string::npos);
  EXPECT_NE(screens.find("\nENTER SUFFIX: -S\n\f\n"), std::string::npos);
}

// The first mask has 6 + 5 + 2 = 13 characters. The second has a length of 1 - 2 + 0 = -1, which
// is under the limit of 12, so only the check for a negative count refuses it.
TEST_F(KeyingWellNumbers, AMaskThatCannotMakeIdentifiersIsRefused) {
  struct Case {
    const char* keyboard;
    const char* message;
  } cases[] = {
      {"ABCDEF\n5\nGH\nx", "WELL ID CAN HAVE A MAX. TOTAL OF 12 CHARACTERS - HIT ANY KEY TO RE-ENTER"},
      {"W\n-2\n\nx", "NO. OF DIGITS CANNOT BE NEGATIVE - HIT ANY KEY TO RE-ENTER"},
  };
  for (const auto& c : cases) {
    // The x that ends each case is the key that dismisses the message; without it the A of the
    // second prefix would be used up. The second mask has 6 + 4 + 2 = 12 characters and just fits.
    KeyedWellNumber k = key("C", {"W", 4, ""}, std::string(c.keyboard) + "ABCDEF\n4\nGH\n");
    EXPECT_EQ(status, 0) << screens;
    EXPECT_NE(screens.find(c.message), std::string::npos) << c.keyboard;
    EXPECT_EQ(k.mask.length, 12);
    EXPECT_EQ(k.mask.digitCount, 4);
    // One beep for the one refusal and no accept tone, because key C leaves keyInWellNumber before
    // the tone.
    EXPECT_EQ(sounds(), Strings({"BEEP"}));
  }
}

class WellIdMaskEntry : public qvtest::DataBaseFolder {};

// Three empty answers make a mask of length 0, which fits, so the last case passes without a beep.
TEST_F(WellIdMaskEntry, AskedAgainWithABeepUntilItFits) {
  struct Case {
    const char* keys;
    const char* prefix;
    int digits;
    int beeps;
  } cases[] = {
      {"ABCDEF\n5\nGH\nABCDEF\n4\nGH\n", "ABCDEF", 4, 1},  // 13 characters, then 12
      {"W\n-1\n\nW\n4\n\n", "W", 4, 1},
      {"\n\n\n", "", 0, 0},
  };
  for (const auto& c : cases) {
    WellIdMask mask;
    // Stays at -1 if enterWellIdMask throws, which no case expects.
    int beeps = -1;
    int status = run(c.keys, [&](SharedState& state) {
      enterWellIdMask(state, mask);
      beeps = static_cast<int>(state.pc.speaker.log().size());
    });
    EXPECT_EQ(status, 0) << c.keys << screens;
    EXPECT_EQ(mask.prefix, c.prefix);
    EXPECT_EQ(mask.digitCount, c.digits);
    EXPECT_EQ(beeps, c.beeps) << c.keys;
    EXPECT_EQ(mask.length, static_cast<int>(mask.prefix.size() + mask.suffix.size()) + mask.digitCount);
  }
  // The question marks stand bare because the last case answers each prompt with an empty line.
  EXPECT_NE(screens.find("FOLLOWING QUESTIONS APPLY TO WELL ID MASK(MAX OF 12 CHARS TOTAL)\nENTER PREFIX: ?\n"
                         "MAXIMUM NO. OF DIGITS: ?\nENTER SUFFIX: ?\n"),
            std::string::npos)
      << screens;
  EXPECT_NE(screens.find("\nWELL ID CAN HAVE A MAX. TOTAL OF 12 CHARACTERS\n\f\n"), std::string::npos);
}

// The masks leave their length at 0, which does no harm as composeWellId reads only the three
// parts. With no digits the number 0 vanishes from "ABX", while with one digit it is written as
// "0".
TEST(WellIds, TheNumberFillsItsDigitsWithLeadingZeros) {
  struct Case {
    WellIdMask mask;
    std::int64_t number;
    const char* id;
  } cases[] = {
      {{"W", 4, ""}, 42, "W0042"},       {{"", 3, "-A"}, 7, "007-A"},
      {{"AB", 0, "X"}, 0, "ABX"},        {{"", 12, ""}, 987654321098, "987654321098"},
      {{"", 12, ""}, 1, "000000000001"}, {{"", 1, ""}, 0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(composeWellId(c.mask, c.number), c.id);
}

}  // namespace
}  // namespace qvbore
