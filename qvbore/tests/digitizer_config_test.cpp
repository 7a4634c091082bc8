// The tablet's settings file and the decoding of its records.
#include "qvbore/digitizer_config.h"

#include <gtest/gtest.h>

#include "qvbore/tests/tablet_fixture.h"

namespace qvbore {
namespace {

using qvtest::keypadSettings;

// Checks how CONFIG7.DIG is read into DigitizerSettings and how a tablet record becomes a point
// and a key. The file tests write a settings text into the scratch folder and call
// loadDigitizerSettings inside a scripted run, so that its result, its screens and the state of
// channel 1 can all be examined. The record tests need no run: they adjust a settings value and
// call decodeDigitizerRecord or menuKey on it directly.
class DigitizerSettingsFile : public qvtest::DataBaseFolder {
 protected:
  // Loads the file (if text is given) on a scripted Pc; the one key answers a message.
  bool load(const std::string* text, DigitizerSettings& s, bool& channelLeftOpen) {
    // With a null text no file is written, which gives the case of the missing file.
    if (text) writeText("CONFIG7.DIG", *text);
    bool loaded = false;
    int status = run("x", [&](SharedState& state) {
      loaded = loadDigitizerSettings(state, s);
      // The channel has to be looked at inside the routine, because the shared state and its Pc
      // exist only during the run.
      channelLeftOpen = state.pc.files.isOpen(1);
    });
    // Status 0 is expected for refused files too: a bad file makes the loader return false, not
    // end the program.
    EXPECT_EQ(status, 0) << screens;
    return loaded;
  }
};

TEST_F(DigitizerSettingsFile, TheBundledFileIsAKeypadWithSixteenKeys) {
  std::string text = qvtest::bundledSettings();
  DigitizerSettings s;
  // Starts as true so that the check below passes only if load really stored a closed channel.
  bool open = true;
  ASSERT_TRUE(load(&text, s, open)) << screens;
  EXPECT_FALSE(open);
  EXPECT_EQ(s.deviceSpec, "COM1:9600,N,8,1");
  EXPECT_EQ(s.digitizerMode, "KEYPAD");
  EXPECT_EQ(s.buttonColumn, 13);
  EXPECT_EQ(s.buttonLength, 1);
  EXPECT_EQ(s.xColumn, 1);
  EXPECT_EQ(s.xLength, 5);
  EXPECT_EQ(s.xScale, 0.001f);
  EXPECT_EQ(s.yColumn, 7);
  EXPECT_EQ(s.yLength, 5);
  EXPECT_EQ(s.keyCount, 16);
  EXPECT_EQ(s.keys[10].buttonCode, "A");
  EXPECT_EQ(s.keys[10].keyName, "A");
  EXPECT_EQ(s.tones[0].frequency, 880);
  EXPECT_EQ(s.tones[0].duration, 2);
  // Index 6 is the last of the seven tones, so the file was read to its end.
  EXPECT_EQ(s.tones[6].duration, 9.1f);
  EXPECT_EQ(screens.find("ERROR"), std::string::npos);
}

TEST_F(DigitizerSettingsFile, ModeKeywordsOfAnyCase) {
  // The lines are device, mode, button column and length, then column, length and scale for x and
  // for y, the key count, one code and name per key, and seven tones. Here y has column 10, length
  // 4 and scale .01.
  std::string keypad = "COM2:1200\nkeypad\n2,2\n5,4,1\n10,4,.01\n1\nXY,0\n";
  for (int i = 0; i < 7; ++i) keypad += "100,0\n";
  std::string menu = qvtest::menuSettings("0");
  DigitizerSettings s;
  bool open = true;
  ASSERT_TRUE(load(&keypad, s, open)) << screens;
  EXPECT_EQ(s.digitizerMode, "KEYPAD");
  EXPECT_EQ(s.deviceSpec, "COM2:1200");
  EXPECT_EQ(s.keyCount, 1);
  EXPECT_EQ(s.keys[0].buttonCode, "XY");
  EXPECT_EQ(s.yScale, 0.01f);
  // A fresh value, so that nothing left from the keypad file can satisfy the checks of the menu
  // file.
  DigitizerSettings m;
  ASSERT_TRUE(load(&menu, m, open)) << screens;
  EXPECT_EQ(m.digitizerMode, "MENU");
  EXPECT_EQ(m.keyCount, 0);
  EXPECT_EQ(m.xColumn, 1);
  EXPECT_EQ(m.yColumn, 7);
  EXPECT_EQ(m.tones[6].frequency, 440);
}

TEST_F(DigitizerSettingsFile, FilesThatCannotBeUsedAreReportedAndTheOptionGivesUp) {
  auto tones = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "440,1\n";
    return t;
  };
  // Writes the count line and as many entries as it promises, so a bad count is the only fault in
  // the cases of 17 keys.
  auto keys = [](int n) {
    std::string t = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) t += "K,0\n";
    return t;
  };
  // Everything a keypad file holds before its key count; the cases add the rest.
  const std::string head = "\"COM1:9600,N,8,1\"\nKEYPAD\n13,1\n1,5,.001\n7,5,.001\n";
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Each text breaks one rule. The unknown mode is reported although the file also stops there, so
  // the mode is judged before more is read. The cut key list keeps 20 characters: the count line
  // takes 3, four entries take 16, and a lone K is left. 40000 is above the integer limit of
  // 32767, and 1E39 is above the largest single, about 3.4E38.
  const Case cases[] = {
      {"unknown mode", "\"COM1:9600\"\nTABLET\n", "ERROR IN CONFIG7.DIG - INVALID DIGITIZER SPECIFICATION"},
      {"empty file", "", "ERROR IN CONFIG7.DIG - FILE ENDS TOO SOON"},
      {"six tones", head + keys(2) + tones(6), "ERROR IN CONFIG7.DIG - FILE ENDS TOO SOON"},
      {"keys missing", head + keys(16).substr(0, 20), "ERROR IN CONFIG7.DIG - FILE ENDS TOO SOON"},
      {"17 keys", head + keys(17) + tones(7), "ERROR IN CONFIG7.DIG - KEY COUNT MUST BE 0 TO 16"},
      {"negative keys", head + "-1\n" + tones(7), "ERROR IN CONFIG7.DIG - KEY COUNT MUST BE 0 TO 16"},
      {"text for a column", "\"COM1:\"\nMENU\nX,5,.001\n7,5,.001\n" + tones(7),
       "ERROR IN CONFIG7.DIG - TEXT WHERE A NUMBER BELONGS"},
      {"column 0", "\"COM1:\"\nMENU\n0,5,.001\n7,5,.001\n" + tones(7),
       "ERROR IN CONFIG7.DIG - INVALID FIELD COLUMN OR LENGTH"},
      {"negative length", "\"COM1:\"\nKEYPAD\n13,-1\n1,5,.001\n7,5,.001\n0\n" + tones(7),
       "ERROR IN CONFIG7.DIG - INVALID FIELD COLUMN OR LENGTH"},
      {"column beyond an integer", "\"COM1:\"\nMENU\n40000,5,.001\n7,5,.001\n" + tones(7),
       "ERROR IN CONFIG7.DIG - NUMBER OUT OF RANGE"},
      {"scale beyond a single", "\"COM1:\"\nMENU\n1,5,1E39\n7,5,.001\n" + tones(7),
       "ERROR IN CONFIG7.DIG - NUMBER OUT OF RANGE"},
  };
  for (const auto& c : cases) {
    DigitizerSettings s;
    bool open = true;
    EXPECT_FALSE(load(&c.text, s, open)) << c.what;
    // A refused file must also leave channel 1 closed.
    EXPECT_FALSE(open) << c.what;
    EXPECT_NE(screens.find(std::string(c.message) + "\nHIT ANY KEY TO RETURN TO MAIN MENU\n"), std::string::npos)
        << c.what << "\n"
        << screens;
  }
  // The complete file of the same shape is taken.
  std::string good = head + keys(16) + tones(7);
  // Shows that the shared head is valid, so the refusals above come from what each case added to
  // it.
  DigitizerSettings s;
  bool open = true;
  EXPECT_TRUE(load(&good, s, open)) << screens;
}

TEST_F(DigitizerSettingsFile, AMissingFileIsNamed) {
  DigitizerSettings s;
  bool open = true;
  EXPECT_FALSE(load(nullptr, s, open));
  EXPECT_NE(screens.find("AN ERROR HAS OCCURRED OPENING DIGITIZER CONFIGURATION FILE\n(CONFIG7.DIG)\n"
                         "HIT ANY KEY TO RETURN TO MAIN MENU\n"),
            std::string::npos)
      << screens;
}

TEST(DigitizerRecords, FieldsScalesAndButtonCodes) {
  DigitizerSettings s = keypadSettings();
  s.keys[1] = {"1", "E"};  // button 1 stands for the key E
  // Differs from the x scale, so a mix-up of the two would show: in 01000,00002,0 x is 1000 * .001
  // = 1 and y is 2 * 2 = 4.
  s.yScale = 2;
  struct Case {
    const char* record;
    float x, y;
    const char* key;
    bool unknown;
  } cases[] = {
      {"01000,00002,0", 1.0f, 4, "0", false},
      {"  500,   25,A", 0.5f, 50, "A", false},
      {"01000,00002,1", 1.0f, 4, "E", false},
      {"-0250,00001,F", -0.25f, 2, "F", false},
      {"12.5X,3E1  ,9", 0.0125f, 60, "9", false},  // a field's number ends where it cannot go on
      {"ABCDE,00002,0", 0, 4, "0", false},         // no number at all is 0
      {"01000,00002,Z", 1.0f, 4, " ", true},
      {"01000,00002,a", 1.0f, 4, " ", true},  // button codes are compared exactly
      {"01000,00002", 1.0f, 4, " ", true},    // a short record has an empty button field
      {"010", 0.01f, 0, " ", true},
      {"", 0, 0, " ", true},
  };
  for (const auto& c : cases) {
    DigitizerReading r = decodeDigitizerRecord(s, c.record);
    // Compared with a small tolerance, because .001 has no exact binary value and the product may
    // be off in its last bits.
    EXPECT_FLOAT_EQ(r.x, c.x) << c.record;
    EXPECT_FLOAT_EQ(r.y, c.y) << c.record;
    EXPECT_EQ(r.key, c.key) << c.record;
    EXPECT_EQ(r.unknownButton, c.unknown) << c.record;
  }
}

TEST(DigitizerRecords, TheFirstEqualButtonCodeOfTheTableCounts) {
  DigitizerSettings s = keypadSettings();
  // The field now covers columns 12 and 13 and so takes in the comma: the first record yields
  // ",1", which two entries match. The second record has 11 characters, so its field is empty and
  // matches the empty code.
  s.buttonColumn = 12;
  s.buttonLength = 2;
  s.keyCount = 3;
  s.keys[0] = {",1", "A"};
  s.keys[1] = {",1", "C"};
  s.keys[2] = {"", "E"};  // only for a record that ends before column 12
  EXPECT_EQ(decodeDigitizerRecord(s, "00000,00000,1").key, "A");
  EXPECT_EQ(decodeDigitizerRecord(s, "00000,00000").key, "E");
  EXPECT_EQ(decodeDigitizerRecord(s, "00000,00000,2").key, " ");
  s.keyCount = 0;  // entries beyond the count are not looked at
  EXPECT_EQ(decodeDigitizerRecord(s, "00000,00000,1").key, " ");
}

TEST(DigitizerRecords, MenuCells) {
  DigitizerSettings s = keypadSettings();
  s.digitizerMode = "MENU";
  // The bounds belong to the menu: (1, 1) gives C and (3, 3) gives 3. Cells are half a unit wide,
  // counted from the lower bounds, with C to F in the lowest row and 0 to 3 in the highest. For
  // (2.6, 2.2) the steps are 3 across and 2 up, which is 7. A point outside gives 0, the same key
  // as the cell at low x and high y.
  s.menuMinX = 1;
  s.menuMinY = 1;
  s.menuMaxX = 3.05f;  // digitized a little larger than its grid
  s.menuMaxY = 3;
  struct Case {
    float x, y;
    const char* key;
  } cases[] = {
      {1, 1, "C"},       {2.6f, 2.6f, "3"},  {1.2f, 2.9f, "0"},  {1.7f, 2.9f, "1"},
      {1.5f, 1.5f, "9"}, {2.0f, 1.0f, "E"},  {2.99f, 2.2f, "7"}, {1.1f, 2.4f, "4"},
      {3, 3, "3"},       {3.03f, 1.2f, "F"},  // beyond the grid inside the menu: the nearest cell
      {0.99f, 2, "0"},   {2, 3.01f, "0"},    {3.06f, 2, "0"},    {-5, -5, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(menuKey(s, c.x, c.y), c.key) << c.x << "," << c.y;
  // Records are decoded by their point.
  EXPECT_EQ(decodeDigitizerRecord(s, "02600,02600,0").key, "3");
  // In MENU mode the button field is not looked up, so a code that the key table lacks is no
  // error.
  EXPECT_FALSE(decodeDigitizerRecord(s, "02600,02600,Z").unknownButton);
  // While the menu is calibrated its bounds lie beyond every point.
  s.menuMinX = s.menuMinY = s.menuMaxX = s.menuMaxY = 1e23f;
  for (const auto& c : cases) EXPECT_EQ(menuKey(s, c.x, c.y), "0");
}

}  // namespace
}  // namespace qvbore
