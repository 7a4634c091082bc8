// The plan plot control file: the groups each posting option reads, the checks of the
// scales and label sizes, the datum line, the posting units, and damaged files.
#include <gtest/gtest.h>

#include "qvbore/plots/plan_control.h"
#include "qvbore/tests/plots/plan_fixture.h"

namespace qvbore {
namespace {

using qvtest::PlanRows;

// Runs both reading steps on a control file given as text and hands back copies of what they left,
// so each test only has to build the rows and compare.
class PlanControlFile : public qvtest::PlanFolder {
 protected:
  // Filled while the state is still at hand, since the tests look at it after the run.
  struct Read {
    std::optional<std::string> refusal;  // of either part
    // Tells which part refused: false for the map part, true with a refusal for the posting part.
    bool mapRead = false;
    PlanControl control;
    std::vector<std::string> warnings;
    std::string hangFlag, datumBed1, datumBed2;
    float datumLevel = 0;
    // Starts as true, so a run that never reaches the copying cannot pass for one that closed the
    // channel.
    bool channelOpen = true;
    std::string screen;
  };

  // The two parts read on from the same open channel, so the map part must come first and the
  // posting part runs only if the map part was accepted.
  Read read(const std::string& text, bool onScreen = false) {
    writeText("C.PLN", text);
    Read r;
    run("", [&](SharedState& s) {
      prepare(s);
      // These marks tell a datum bed the reader left alone from one it set to an empty string.
      s.datumBed1 = "OLD1    ";
      s.datumBed2 = "OLD2    ";
      // The caller opens the channel; the readers only take it over and are expected to have it
      // closed by the end.
      s.pc.files.open(kPlanControlChannel, "C.PLN", platform::FileMode::Input);
      auto warn = [&](const std::string& line) { r.warnings.push_back(line); };
      r.refusal = readPlanMap(s, "C.PLN", onScreen, r.control, warn);
      r.mapRead = !r.refusal;
      if (!r.refusal) r.refusal = readPlanPosting(s, "C.PLN", r.control, warn);
      r.hangFlag = s.hangFlag;
      r.datumBed1 = s.datumBed1;
      r.datumBed2 = s.datumBed2;
      r.datumLevel = s.datumLevel;
      r.channelOpen = s.pc.files.isOpen(kPlanControlChannel);
      r.screen = s.pc.screen.snapshot();
    });
    return r;
  }
};

// What follows the datum line depends on the option.
TEST_F(PlanControlFile, TheGroupsAfterTheDatumLineFollowTheOption) {
  // The posting line gives pen, symbol and scale. Option 5 reads one line of two units after it
  // and option 9 two lines, which fill the four units in order. Option 11 reads elevation and box
  // size in place of the posting line, so pen, symbol and scale stay 0.
  struct Case {
    const char* name;
    const char* option;
    std::vector<std::string> rest;
    int pen, symbol;
    float scale;
    const char* units[4];
    float slice, box;
  } cases[] = {
      {"a value", "2", {"3,14,25"}, 3, 14, 25, {"", "", "", ""}, 0, 0},
      {"the symbol alone", "0", {"3,14,25"}, 3, 14, 25, {"", "", "", ""}, 0, 0},
      {"a unit", "5", {"3,14,25", "A,B"}, 3, 14, 25, {"A       ", "B       ", "", ""}, 0, 0},
      {"contact intervals",
       "9",
       {"3,14,25", "A,B", "C,A"},
       3,
       14,
       25,
       {"A       ", "B       ", "C       ", "A       "},
       0,
       0},
      {"the datum shift", "10", {"3,14,25"}, 3, 14, 25, {"", "", "", ""}, 0, 0},
      // The slice line follows the datum line directly.
      {"the slice", "11", {"5800,0.25"}, 0, 0, 0, {"", "", "", ""}, 5800, 0.25f},
      // One written with a posting line reads that line as its slice.
      {"a slice file with a posting line", "11", {"3,14,25", "5800,0.25"}, 0, 0, 0, {"", "", "", ""}, 3, 14},
      {"an option beyond them reads nothing more", "12", {}, 0, 0, 0, {"", "", "", ""}, 0, 0},
      {"nor one below them", "-1", {}, 0, 0, 0, {"", "", "", ""}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows not named keep the defaults of PlanRows, so only the option and the lines after the
    // datum line change.
    Read r = read(PlanRows{.option = c.option, .rest = c.rest}.text());
    // The streamed text is evaluated only when the assertion fails, so an empty refusal is never
    // dereferenced.
    ASSERT_FALSE(r.refusal) << *r.refusal;
    // This holds for options 12 and -1 too, where nothing is read after the datum line.
    EXPECT_FALSE(r.channelOpen);
    const PlanControl& k = r.control;
    EXPECT_EQ(k.postingPen, c.pen);
    EXPECT_EQ(k.postingSymbol, c.symbol);
    EXPECT_EQ(k.symbolScale, c.scale);
    EXPECT_EQ(k.unit1, c.units[0]);
    EXPECT_EQ(k.unit2, c.units[1]);
    EXPECT_EQ(k.unit3, c.units[2]);
    EXPECT_EQ(k.unit4, c.units[3]);
    EXPECT_EQ(k.sliceElevation, c.slice);
    EXPECT_EQ(k.sliceBoxSize, c.box);
  }
}

TEST_F(PlanControlFile, TheMapGroupsAreReadInTheirOrder) {
  // Each corner differs from the defaults or from its neighbours, so rows read in the wrong order
  // show up. The small n, w and y check that the case of letters does not matter.
  Read r = read(PlanRows{.nw = "39,2,0,N,104,50,0,W",
                         .sw = "39,0,0,n,104,50,0,w",
                         .se = "39,0,30,N,104,47,0,W",
                         .ne = "39,2,0,N,104,46,30,W",
                         .scales = "12000,24000",
                         .offsets = "1.5,-2",
                         .rotate = "y",
                         .pen = "10,2",
                         .labels = "0.08,0.12"}
                    .text());
  ASSERT_FALSE(r.refusal) << *r.refusal;
  const PlanControl& k = r.control;
  EXPECT_EQ(k.postingOption, 2);
  // Sums of degrees, minutes and seconds may differ in the last bits with the order of adding,
  // hence the comparison with a small tolerance. The fourth corner, 104 46 30 W, is -(104 + 46.5 /
  // 60) = -104.775.
  EXPECT_DOUBLE_EQ(k.corners[0].latitude, 39 + 2.0 / 60);
  EXPECT_DOUBLE_EQ(k.corners[1].longitude, -(104 + 50.0 / 60));
  EXPECT_DOUBLE_EQ(k.corners[2].latitude, 39 + 30.0 / 3600);
  EXPECT_DOUBLE_EQ(k.corners[3].longitude, -(104 + 46.5 / 60));
  EXPECT_EQ(k.mapScaleX, 12000);
  EXPECT_EQ(k.mapScaleY, 24000);
  EXPECT_EQ(k.xOffset, 1.5f);
  EXPECT_EQ(k.yOffset, -2);
  EXPECT_EQ(k.rotateFlag, "Y");
  EXPECT_EQ(k.penVelocity, 10);
  EXPECT_EQ(k.penForce, 2);
  // 0.08 and 0.12 inches: 81.28 and 121.92 plotter units.
  EXPECT_EQ(k.labelWidthUnits, 81);
  EXPECT_EQ(k.labelHeightUnits, 122);
  EXPECT_TRUE(r.warnings.empty());
  // On the screen the offsets are 0, whatever the file says.
  Read screen = read(PlanRows{.offsets = "40,50"}.text(), true);
  EXPECT_EQ(screen.control.xOffset, 0);
  EXPECT_EQ(screen.control.yOffset, 0);
}

// A scale of zero or less in either direction refuses the file. A label size of zero or less only
// warns, but replaces both sizes, even a good one beside it: 0.1 and 0.15 inches are 101.6 and
// 152.4 units, rounded to 102 and 152. At 1016 units an inch, 32 inches make 32512 units and 33
// make 33528, past the largest 16-bit integer, 32767.
TEST_F(PlanControlFile, ScalesAndLabelSizesAreChecked) {
  struct Case {
    const char* name;
    const char* scales;
    const char* labels;
    const char* refusal;  // or nothing
    bool warned;
    int width, height;
  } cases[] = {
      {"a scale of 0 across", "0,12000", "0.1,0.15", "INVALID MAP SCALE < OR = ZERO", false, 0, 0},
      {"a negative scale up", "12000,-5", "0.1,0.15", "INVALID MAP SCALE < OR = ZERO", false, 0, 0},
      {"a label width of 0", "12000,12000", "0,0.3", nullptr, true, 102, 152},
      {"a negative label height", "12000,12000", "0.2,-1", nullptr, true, 102, 152},
      // Rounded half to even: 0.125 inches are 127 units, 0.0625 are 63.5.
      {"sizes in plotter units", "12000,12000", "0.125,0.0625", nullptr, false, 127, 64},
      {"a label of 33 inches", "12000,12000", "33,0.15", "FILE C.PLN: LINE 10 HAS A LABEL SIZE ABOVE 32 INCHES", false,
       0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Read r = read(PlanRows{.scales = c.scales, .labels = c.labels}.text());
    // Whether there is a refusal is settled first, so the dereference below always has a text to
    // read.
    ASSERT_EQ(r.refusal.has_value(), c.refusal != nullptr);
    if (c.refusal) {
      EXPECT_EQ(*r.refusal, c.refusal);
      // The refusal must come from the map part, before any posting line is read.
      EXPECT_FALSE(r.mapRead);
      // The refused cases stop here, so their width and height of 0 are never compared.
      continue;
    }
    EXPECT_EQ(r.warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(r.warnings[0], "LABELING ERROR WDH OR HGH <= ZERO USING WDH=0.1 HGH=0.15");
    }
    EXPECT_EQ(r.control.labelWidthUnits, c.width);
    EXPECT_EQ(r.control.labelHeightUnits, c.height);
  }
}

// NOSTRAT in capitals sets the flag to N and leaves both beds as they were, even when a second bed
// is given, but the level is still taken. Any other first name sets Y and is cut or padded to
// eight characters. A second bed that is empty or all blanks becomes an empty string, not eight
// blanks.
TEST_F(PlanControlFile, TheDatumLine) {
  struct Case {
    const char* datum;
    const char* hang;
    const char* bed1;
    const char* bed2;
    float level;
  } cases[] = {
      {"NOSTRAT,,0", "N", "OLD1    ", "OLD2    ", 0},
      {"NOSTRAT,B,120", "N", "OLD1    ", "OLD2    ", 120},
      // Not the keyword in lower case: a bed of that name.
      {"nostrat,,0", "Y", "nostrat ", "", 0},
      {"A,B,5800", "Y", "A       ", "B       ", 5800},
      {"A,,5800", "Y", "A       ", "", 5800},
      {"A,\"        \",5800", "Y", "A       ", "", 5800},
      {"A,\"  \",5800", "Y", "A       ", "", 5800},
      {"LONGBEDNAME,OTHERLONGNAME,1", "Y", "LONGBEDN", "OTHERLON", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.datum);
    Read r = read(PlanRows{.datum = c.datum}.text());
    ASSERT_FALSE(r.refusal) << *r.refusal;
    EXPECT_EQ(r.hangFlag, c.hang);
    EXPECT_EQ(r.datumBed1, c.bed1);
    EXPECT_EQ(r.datumBed2, c.bed2);
    EXPECT_EQ(r.datumLevel, c.level);
  }
}

// Units are checked against the bed identifier table (A, B, C) and kept all the same.
TEST_F(PlanControlFile, PostingUnitsAreCheckedAndKept) {
  // DEPTH under option 7 is kept at five characters and draws no warning, while depth under option
  // 5 is padded to eight and looked up like a bed. An empty first unit under option 7 warns
  // without a lookup, so nothing appears on the screen; an empty second unit under option 6 is
  // accepted in silence. A unit missing from the table gives both a warning and a message on the
  // screen.
  struct Case {
    const char* option;
    std::vector<std::string> units;
    const char* expected[4];
    std::vector<std::string> warnings;
    int invalidOnScreen;
  } cases[] = {
      {"7", {"DEPTH,B"}, {"DEPTH", "B       ", "", ""}, {}, 0},
      {"5", {"depth,B"}, {"depth   ", "B       ", "", ""}, {"INVALID BED IDENTIFICATION depth   "}, 1},
      {"7", {"\"\",B"}, {"", "B       ", "", ""}, {"FIRST UNIT MUST BE SPECIFIED FOR OPTION    7 "}, 0},
      {"8", {"X,A"}, {"X       ", "A       ", "", ""}, {"INVALID BED IDENTIFICATION X       "}, 1},
      {"9",
       {"A,B", "C,Y"},
       {"A       ", "B       ", "C       ", "Y       "},
       {"INVALID BED IDENTIFICATION Y       "},
       1},
      {"6", {"A,\"\""}, {"A       ", "", "", ""}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option + std::string(" ") + c.units[0]);
    // Giving rest replaces the default posting line, so one has to be put back ahead of the units.
    std::vector<std::string> rest = {"2,1,20"};
    rest.insert(rest.end(), c.units.begin(), c.units.end());
    Read r = read(PlanRows{.option = c.option, .rest = rest}.text());
    ASSERT_FALSE(r.refusal) << *r.refusal;
    EXPECT_EQ(r.control.unit1, c.expected[0]);
    EXPECT_EQ(r.control.unit2, c.expected[1]);
    EXPECT_EQ(r.control.unit3, c.expected[2]);
    EXPECT_EQ(r.control.unit4, c.expected[3]);
    EXPECT_EQ(r.warnings, c.warnings);
    // The table's own message comes first.
    std::size_t count = 0;
    for (std::size_t at = r.screen.find("INVALID BED IDENTIFIER - RE-ENTER"); at != std::string::npos;
         at = r.screen.find("INVALID BED IDENTIFIER - RE-ENTER", at + 1))
      ++count;
    EXPECT_EQ(count, static_cast<std::size_t>(c.invalidOnScreen)) << r.screen;
  }
}

// A damaged file is refused with its name and the line; the channel is closed.
TEST_F(PlanControlFile, ADamagedFileIsRefusedWithItsNameAndLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* refusal;
  } cases[] = {
      {"text for a scale", PlanRows{.scales = "12000,BIG"}.text(),
       "FILE C.PLN: LINE 6 HOLDS TEXT WHERE A NUMBER BELONGS"},
      {"a corner cut short", "2\r\n39,2,0,N,104,50\r\n", "FILE C.PLN: ENDS IN THE MIDDLE OF LINE 2"},
      {"no posting line", PlanRows{.rest = {}}.text(), "FILE C.PLN: ENDS IN THE MIDDLE OF LINE 12"},
      {"no unit line", PlanRows{.option = "5"}.text(), "FILE C.PLN: ENDS IN THE MIDDLE OF LINE 13"},
      {"no second unit line", PlanRows{.option = "9", .rest = {"2,1,20", "A,B"}}.text(),
       "FILE C.PLN: ENDS IN THE MIDDLE OF LINE 14"},
      {"no slice line", PlanRows{.option = "11", .rest = {}}.text(), "FILE C.PLN: ENDS IN THE MIDDLE OF LINE 12"},
      {"text for the option", PlanRows{.option = "SLICE"}.text(),
       "FILE C.PLN: LINE 1 HOLDS TEXT WHERE A NUMBER BELONGS"},
      {"an option beyond 16 bits", PlanRows{.option = "40000"}.text(),
       "FILE C.PLN: LINE 1 HAS A POSTING OPTION OUTSIDE -32768 TO 32767"},
      {"an empty file", "", "FILE C.PLN: ENDS IN THE MIDDLE OF LINE 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Read r = read(c.text);
    // Stops this test at a file wrongly accepted, as there would be no text to compare.
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, c.refusal);
  }
}

}  // namespace
}  // namespace qvbore
