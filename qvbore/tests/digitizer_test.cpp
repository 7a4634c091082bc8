// The tablet on its port: records, the keyboard while waiting, failures, and the
// opening with its synchronisation or menu calibration.
#include "qvbore/digitizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "qvbore/tests/tablet_fixture.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

using Strings = std::vector<std::string>;

struct Reading {
  float x, y;
  std::string key;
};

// Runs one piece of digitizer code per call against the simulated tablet, with a script of keys as
// the keyboard. DigitizerAbandoned is caught inside the run and kept as a flag, so a tablet given
// up still ends with status 0 and can be told from a run that was cut short.
class Tablet : public qvtest::TabletFolder {
 protected:
  void SetUp() override {
    TabletFolder::SetUp();
    ASSERT_FALSE(tablet.devicePath().empty()) << "no pseudo-terminal";
  }

  // Opens the port as the option does and reads count records.
  int readRecords(const std::string& keys, int count, std::vector<Reading>& out,
                  const DigitizerSettings& settings = qvtest::keypadSettings()) {
    out.clear();
    abandoned = false;
    return runOnTablet(keys, [&](SharedState& state) {
      state.pc.files.open(kDigitizerChannel, settings.deviceSpec, platform::FileMode::Random);
      try {
        for (int i = 0; i < count; ++i) {
          Reading r{};
          readDigitizer(state, settings, r.x, r.y, r.key);
          out.push_back(r);
        }
      } catch (const DigitizerAbandoned&) {
        abandoned = true;
      }
    });
  }

  // Opens the tablet; records whether it was given up.
  int open(const std::string& keys, DigitizerSettings& settings, const std::string& device = {}) {
    abandoned = false;
    return runOnTablet(
        keys,
        [&](SharedState& state) {
          try {
            openDigitizer(state, settings);
          } catch (const DigitizerAbandoned&) {
            abandoned = true;
          }
          channelOpen = state.pc.files.isOpen(kDigitizerChannel);
        },
        device);
  }

  bool abandoned = false;
  bool channelOpen = false;
};

TEST_F(Tablet, RecordsEndAtACarriageReturnAndLineFeedsAreIgnored) {
  // The first record begins with a line feed; the next follow without any; a line
  // feed in the middle of a record is dropped.
  tablet.send("\n01000,02000,1\r00500,00250,A\r\n\n02000,0\n3000,F\r");
  std::vector<Reading> r;
  EXPECT_EQ(readRecords("", 3, r), 0) << screens;
  ASSERT_EQ(r.size(), 3u);
  EXPECT_FLOAT_EQ(r[0].x, 1);
  EXPECT_FLOAT_EQ(r[0].y, 2);
  EXPECT_EQ(r[0].key, "1");
  EXPECT_FLOAT_EQ(r[1].x, 0.5f);
  EXPECT_EQ(r[1].key, "A");
  // The line feed falls inside the y field: 0 and 3000 join to 03000, which is 3 units.
  EXPECT_FLOAT_EQ(r[2].y, 3);
  EXPECT_EQ(r[2].key, "F");
  EXPECT_TRUE(sounds().empty());
}

// The record with Z is still handed over, its key replaced by one blank. The single tone belongs
// to Z; the valid 3 is read in silence.
TEST_F(Tablet, AnUnknownButtonSoundsLowAndGivesABlankKey) {
  press(1000, 2000, "Z");
  press(1000, 2000, "3");
  std::vector<Reading> r;
  EXPECT_EQ(readRecords("", 2, r), 0);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].key, " ");
  EXPECT_EQ(r[1].key, "3");
  EXPECT_EQ(sounds(), Strings({"TONE 131 6.5"}));
}

TEST_F(Tablet, EscapeWhileWaitingGivesTheTabletUp) {
  press(1000, 2000, "1");
  std::vector<Reading> r;
  // Esc is in the script from the start, yet the record already sent is read first. Of the three
  // reads asked for, the first returns and the second is abandoned.
  EXPECT_EQ(readRecords("\x1b", 3, r), 0);
  EXPECT_EQ(r.size(), 1u);
  EXPECT_TRUE(abandoned);
}

TEST_F(Tablet, KeysTypedWhileWaitingWaitForTheirPrompt) {
  std::string typed;
  // The press comes 300 ms late from a second thread, so readDigitizer has to wait while ab and
  // Enter stand in the script. They must survive that wait and reach inputString, which is called
  // after the record.
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    press(1000, 2000, "5");
  });
  int status = runOnTablet("ab\n", [&](SharedState& state) {
    DigitizerSettings s = qvtest::keypadSettings();
    state.pc.files.open(kDigitizerChannel, s.deviceSpec, platform::FileMode::Random);
    float x, y;
    std::string key;
    readDigitizer(state, s, x, y, key);
    typed = qvcommon::inputString(state.pc, 0, 0, "", "", true);
  });
  later.join();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(typed, "ab");
}

// Nothing is sent and no key is left, so the wait could go on for ever; the run ends with status 3
// instead.
TEST_F(Tablet, ASilentTabletWithTheScriptedKeysRunOutEndsTheRun) {
  std::vector<Reading> r;
  EXPECT_EQ(readRecords("", 1, r), 3);
}

TEST_F(Tablet, AReadErrorIsRetriedOnEnterAFewTimesOrGivenUp) {
  const std::string prompt = "DEVICE ERROR - HIT ENTER TO RETRY\n(ESC TO RETURN TO MAIN MENU)\n";
  // Four Enters answer four retry prompts, the fifth failure brings the last message and x answers
  // that. In the second case Enter leads to a second prompt, where q is ignored and Esc gives up.
  struct Case {
    const char* keys;
    int prompts;
    bool lastMessage;
  } cases[] = {{"\n\n\n\nx", 4, true}, {"\nq\x1b", 2, false}};
  for (const auto& c : cases) {
    platform::SimulatedTablet unplugged;
    bool readIt = false;
    abandoned = false;
    int status = runOnTablet(
        c.keys,
        [&](SharedState& state) {
          DigitizerSettings s = qvtest::keypadSettings();
          state.pc.files.open(kDigitizerChannel, s.deviceSpec, platform::FileMode::Random);
          // Hung up after the open, so that the open succeeds and the failure falls into the read.
          unplugged.hangUp();
          float x, y;
          std::string key;
          try {
            readDigitizer(state, s, x, y, key);
            readIt = true;
          } catch (const DigitizerAbandoned&) {
            abandoned = true;
          }
        },
        unplugged.devicePath());
    EXPECT_EQ(status, 0) << c.keys;
    EXPECT_FALSE(readIt);
    EXPECT_TRUE(abandoned) << c.keys;
    std::string screen = qvtest::lastScreen(screens);
    EXPECT_EQ(qvtest::occurrences(screen, prompt), c.prompts) << c.keys << screen;
    EXPECT_EQ(screen.find("THE DIGITIZER DOES NOT ANSWER - HIT ANY KEY TO RETURN TO MAIN MENU") != std::string::npos,
              c.lastMessage);
    // A beep goes with each prompt and one more with the last message: 4 + 1 = 5 in the first
    // case, 2 in the second.
    EXPECT_EQ(sounds(), Strings(static_cast<std::size_t>(c.lastMessage ? c.prompts + 1 : c.prompts), "BEEP"));
  }
}

TEST_F(Tablet, AnOpenThatFailsShowsItsNumberAndIsRetriedOrGivenUp) {
  // The keys count the tries: a retries once and Esc leaves at the second failure, while abcd
  // retry four times and x answers the message of the fifth. Code 68 comes from COM1 with its
  // device missing, 64 from a name that is not accepted as a port.
  struct Case {
    const char* device;
    const char* keys;
    const char* message;
    bool lastMessage;
  } cases[] = {
      {"COM1:9600,N,8,1", "a\x1b", "UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE=  68\n", false},
      {"COM1:9600,N,8,1", "abcdx", "UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE=  68\n", true},
      {"COM5:9600", "\x1b", "UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE=  64\n", false},
      {"TABLET.DAT", "\x1b", "UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE=  64\n", false},
  };
  for (const auto& c : cases) {
    DigitizerSettings s = qvtest::keypadSettings();
    s.deviceSpec = c.device;
    // Four failures are retried on a key; the fifth gives up after its message.
    EXPECT_EQ(open(c.keys, s, "/nonexistent/tty"), 0) << c.device;
    EXPECT_TRUE(abandoned) << c.device;
    EXPECT_FALSE(channelOpen);
    std::string screen = qvtest::lastScreen(screens);
    // Position 0 means that a failure starts a fresh screen, which is also why the retry prompts
    // of earlier tries are absent from the last one.
    EXPECT_EQ(screen.find(c.message), 0u) << c.device << screen;
    EXPECT_EQ(screen.find("THE DIGITIZER CANNOT BE OPENED - HIT ANY KEY TO RETURN TO MAIN MENU") != std::string::npos,
              c.lastMessage)
        << screen;
    EXPECT_EQ(screen.find("HIT ANY KEY TO RETRY\n(ESC TO RETURN TO MAIN MENU)\n") != std::string::npos, !c.lastMessage);
  }
  EXPECT_FALSE(exists("TABLET.DAT"));
}

// Key 1 is valid but the wrong one, and Z is unknown, so both bring the prompt again; 0 ends it. A
// fourth prompt would mean that the 7 had been read too. Z sounds twice, low as an unknown button
// and then as a record taken.
TEST_F(Tablet, AKeypadIsSynchronisedByKeyZero) {
  press(100, 100, "1");
  press(100, 100, "Z");
  press(100, 100, "0");
  press(100, 100, "7");  // left for what follows
  DigitizerSettings s = qvtest::keypadSettings();
  EXPECT_EQ(open("", s), 0) << screens;
  EXPECT_FALSE(abandoned);
  EXPECT_TRUE(channelOpen);
  const std::string prompt = "ENTER 0(ZERO) KEY ON CURSOR KEYPAD TO SYNCHRONIZE DIGITIZER INPUT\n";
  EXPECT_NE(screens.find(prompt + prompt + prompt), std::string::npos) << screens;
  EXPECT_EQ(screens.find(prompt + prompt + prompt + prompt), std::string::npos);
  EXPECT_EQ(sounds(), Strings({"TONE 880 2", "TONE 131 6.5", "TONE 880 2", "TONE 880 2"}));
}

TEST_F(Tablet, AMenuIsCalibratedUntilItsCornersFitItsGrid) {
  // Too small, too large, then a menu of 2.02 units.
  for (auto [x, y] : {std::pair{1000, 1000}, {2500, 2800}, {1000, 1000}, {3500, 3000}, {1000, 1000}, {3020, 3000}})
    press(x, y, "0");
  std::string text = qvtest::menuSettings();
  writeText("CONFIG7.DIG", text);
  DigitizerSettings s;
  float menu[4] = {};
  abandoned = false;
  int status = runOnTablet("x", [&](SharedState& state) {
    ASSERT_TRUE(loadDigitizerSettings(state, s));
    openDigitizer(state, s);
    menu[0] = s.menuMinX;
    menu[1] = s.menuMinY;
    menu[2] = s.menuMaxX;
    menu[3] = s.menuMaxY;
  });
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(menu[0], 1);
  EXPECT_FLOAT_EQ(menu[1], 1);
  EXPECT_FLOAT_EQ(menu[2], 3.02f);
  EXPECT_FLOAT_EQ(menu[3], 3);
  const std::string corners =
      "ENTER LOWER LEFT CORNER OF MENU ON DIGITIZER\nENTER TOP RIGHT CORNER OF MENU ON DIGITIZER\n\n\n";
  EXPECT_NE(screens.find(corners + "AN ERROR HAS OCCURRED. PLEASE RETRY.\n\n\n" + corners +
                         "MENU LARGER THAN ITS GRID OF 4 BY 4 CELLS OF .5. PLEASE RETRY.\n\n\n" + corners),
            std::string::npos)
      << screens;
  EXPECT_EQ(sounds(), Strings(6, "TONE 880 2"));
}

TEST_F(Tablet, SilentTonesMakeASilentCalibration) {
  press(1000, 1000, "0");
  press(3000, 3000, "0");
  writeText("CONFIG7.DIG", qvtest::menuSettings("0"));
  int status = runOnTablet("", [&](SharedState& state) {
    DigitizerSettings s;
    ASSERT_TRUE(loadDigitizerSettings(state, s));
    openDigitizer(state, s);
    // The corners lie 2 by 2 units apart and fit at once. This extra tone shows that the silence
    // comes from the loaded settings and holds outside the calibration too.
    playTone(state, s, 2);
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace qvbore
