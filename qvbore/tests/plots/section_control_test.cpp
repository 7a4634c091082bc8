// The section plot control file and the numeric trace control file: each check in
// order, the label size defaults, the datum rules, the rows each section type reads,
// and files that end early or hold text where a number belongs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "qvbore/plots/section_control.h"
#include "qvbore/tests/plots/section_fixture.h"

namespace qvbore {
namespace {

using qvtest::ControlRows;
using qvtest::kEndPoint;
using qvtest::kStartPoint;

// Starts from the default rows, which make an acceptable type 1 file, and lets the caller
// overwrite some of them. A case therefore names just what it is about, and what the reader
// answers can be laid to that change.
ControlRows with(const std::function<void(ControlRows&)>& change) {
  ControlRows rows;
  change(rows);
  return rows;
}

// One state_ serves a whole test, so settings stored by one read are still there at the next;
// control_ starts afresh each time. Tests that loop over cases and look for unchanged values put
// those values back themselves.
class ControlFile : public qvtest::SectionFolder {
 protected:
  ControlFile() : pc_(platform::makeScriptedPc("")), state_(*pc_) {}

  // Returns the reader's refusal message, or nullopt when the file was accepted. The helper opens
  // the channel but does not close it: the reader must do so on success and on refusal alike,
  // which is checked here because the next call opens the same channel again.
  std::optional<std::string> read(const std::string& text, SectionView view = SectionView::Standard) {
    writeText("C.SEC", text);
    pc_->files.open(kSectionControlChannel, "C.SEC", platform::FileMode::Input);
    // Without this, warnings and well identifiers of an earlier read could pass for results of
    // this one.
    control_ = {};
    auto refusal = readSectionControl(state_, "C.SEC", view, control_);
    EXPECT_FALSE(pc_->files.isOpen(kSectionControlChannel));
    return refusal;
  }
  // Uses the same channel as the section control file. The count of variables says how many rows
  // must follow the first line, which names the form.
  std::optional<std::string> readTraces(const std::string& text, int variables) {
    writeText("T.NTC", text);
    pc_->files.open(kSectionControlChannel, "T.NTC", platform::FileMode::Input);
    auto refusal = readNumericTraceFile(state_, "T.NTC", variables);
    EXPECT_FALSE(pc_->files.isOpen(kSectionControlChannel));
    return refusal;
  }

  // Must stay declared before state_, which is built on *pc_: members are constructed in order of
  // declaration and destroyed in reverse, so the Pc outlives the state.
  std::unique_ptr<platform::Pc> pc_;
  SharedState state_;
  SectionControl control_;
};

TEST_F(ControlFile, AGoodFileFillsTheSectionSettings) {
  ASSERT_EQ(read(with([](ControlRows& r) {
                   // The flags are given in small letters here and are expected back as capitals.
                   r.rotate = "y";
                   r.legend = "y,2.5,3.5";
                   r.labels = "0.12,0.2";
                 }).text()),
            std::nullopt);
  const SectionSettings& s = state_.section;
  EXPECT_EQ(s.sectionType, 1);
  EXPECT_EQ(s.endElevation, 5000);
  EXPECT_EQ(control_.baseElevation, 6000);
  EXPECT_EQ(s.verticalScale, 100);
  EXPECT_EQ(control_.tickInterval, 50);
  EXPECT_FLOAT_EQ(s.columnWidth, 0.2f);
  EXPECT_EQ(s.horizontalScale, 12000);
  EXPECT_EQ(s.xOffset, 1);
  EXPECT_EQ(s.yOffset, 1);
  EXPECT_EQ(control_.rotateFlag, "Y");
  EXPECT_EQ(control_.penVelocity, 4);
  EXPECT_EQ(control_.legendFlag, "Y");
  EXPECT_EQ(s.legendX, 2.5f);
  EXPECT_EQ(s.legendY, 3.5f);
  // 0.12 * 1016 = 121.92 and 0.2 * 1016 = 203.2, rounded.
  EXPECT_EQ(s.labelWidthUnits, 122);
  EXPECT_EQ(s.labelHeightUnits, 203);
  EXPECT_TRUE(control_.warnings.empty());
  EXPECT_NEAR(control_.start.latitude, 39, 1e-12);
  // West longitudes are negative: 104,50,0,W becomes -(104 + 50/60), about -104.8333.
  EXPECT_NEAR(control_.start.longitude, -(104 + 50.0 / 60), 1e-12);
  EXPECT_NEAR(control_.end.longitude, -(104 + 45.0 / 60), 1e-12);
  EXPECT_EQ(control_.corridorHalfWidth, 500);
}

// Each check in its order; a file that fails two gives the first message. A row after
// a failed check is not read: text there changes nothing.
TEST_F(ControlFile, ValuesThatFailTheirChecksAreRefusedInOrder) {
  // Where a case breaks two rules, the expected message shows which check comes first. An exact
  // match is needed, line number included.
  struct Case {
    const char* name;
    ControlRows rows;
    const char* message;
  } cases[] = {
      {"section type 4", with([](ControlRows& r) { r.type = "4"; }),
       "FILE C.SEC: LINE 1 HAS A SECTION TYPE OUTSIDE 1 TO 3"},
      {"section type 0", with([](ControlRows& r) { r.type = "0"; }),
       "FILE C.SEC: LINE 1 HAS A SECTION TYPE OUTSIDE 1 TO 3"},
      {"base at the end elevation, horizontal scale unreadable", with([](ControlRows& r) {
         r.elevations = "5000,5000,0,0,-1";
         // This row would be refused as text if it were read. The elevation message shows that row
         // 2 is judged before row 3 is touched, and that it wins over the zero scale, zero ticks
         // and negative width of its own row.
         r.horizontal = "X";
       }),
       "BASE ELEVATION IS < OR = TO ENDING ELEVATION"},
      {"base below the end", with([](ControlRows& r) { r.elevations = "5000,4000,100,50,0.2"; }),
       "BASE ELEVATION IS < OR = TO ENDING ELEVATION"},
      {"vertical scale 0 and tick 0", with([](ControlRows& r) { r.elevations = "5000,6000,0,0,0.2"; }),
       "VERTICAL SCALE <= ZERO"},
      {"tick interval 0", with([](ControlRows& r) { r.elevations = "5000,6000,100,0,0.2"; }), "TICK INTERVAL <= ZERO"},
      {"tick interval negative", with([](ControlRows& r) { r.elevations = "5000,6000,100,-50,0.2"; }),
       "TICK INTERVAL <= ZERO"},
      // 0.05 feet at 100 feet an inch are 0.508 plotter units apart.
      {"ticks closer than a plotter unit", with([](ControlRows& r) { r.elevations = "5000,6000,100,0.05,0.2"; }),
       "TICK INTERVAL TOO SMALL: TICKS LESS THAN A PLOTTER UNIT APART"},
      {"horizontal scale 0 and a negative width", with([](ControlRows& r) {
         // The column width stands in row 2 but is judged only after the horizontal scale of row
         // 3, so the scale's message comes out although the width is wrong too.
         r.elevations = "5000,6000,100,50,-0.2";
         r.horizontal = "0";
       }),
       "HORIZONTAL SCALE <= ZERO"},
      {"negative column width", with([](ControlRows& r) { r.elevations = "5000,6000,100,50,-0.01"; }),
       "WIDTH OF COLUMN IS < ZERO"},
      {"a label too large for HP-GL", with([](ControlRows& r) { r.labels = "33,0.15"; }),
       "FILE C.SEC: LINE 7 HAS A LABEL SIZE ABOVE 32 INCHES"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(c.rows.text()), std::optional<std::string>(c.message));
  }
}

TEST_F(ControlFile, AColumnWidthOfZeroIsAccepted) {
  // The limit itself: a width of 0 passes while -0.01 is refused, unlike the scales and the tick
  // interval, which must be above zero.
  EXPECT_EQ(read(with([](ControlRows& r) { r.elevations = "5000,6000,100,50,0"; }).text()), std::nullopt);
  EXPECT_EQ(state_.section.columnWidth, 0);
}

// Both sizes take their defaults whichever was wrong: 0.2 and 0 give 0.1 and 0.15.
TEST_F(ControlFile, ALabelSizeOfZeroOrLessGivesBothDefaults) {
  for (const char* labels : {"0.2,0", "0,0.3", "-1,-1", "0.2,-0.5"}) {
    SCOPED_TRACE(labels);
    ASSERT_EQ(read(with([&](ControlRows& r) { r.labels = labels; }).text()), std::nullopt);
    EXPECT_EQ(control_.labelWidth, 0.1f);
    EXPECT_EQ(control_.labelHeight, 0.15f);
    // 0.1 * 1016 = 101.6 rounds up to 102, and 0.15 * 1016 = 152.4 rounds down to 152. The
    // defaults must be in place before the sizes are turned into plotter units.
    EXPECT_EQ(state_.section.labelWidthUnits, 102);
    EXPECT_EQ(state_.section.labelHeightUnits, 152);
    // One warning in all, even for -1,-1 where both sizes are wrong.
    EXPECT_EQ(control_.warnings,
              std::vector<std::string>{"WARNING!! HEIGHT OR WIDTH OF LABELING IS <= ZERO USING WDH=0.1 HGH=0.15"});
  }
}

TEST_F(ControlFile, TheDatumRowTurnsHangingOnOrOff) {
  struct Case {
    const char* row;
    const char* hang;
    const char* first;
    const char* second;
    float level;
  } cases[] = {
      // Off: the datum beds keep what an earlier plot left.
      {"NOSTRAT,,0", "N", "EARLIER ", "EARLIER2", 0},
      {"NOSTRAT,SS1,25", "N", "EARLIER ", "EARLIER2", 25},
      // Only the capitals turn it off.
      {"nostrat,,0", "Y", "nostrat ", "", 0},
      {"SS1,,100", "Y", "SS1     ", "", 100},
      {"SANDSTONE-A,SH,5", "Y", "SANDSTON", "SH      ", 5},
      // An empty first item hangs on a bed of eight blanks.
      {",,0", "Y", "        ", "", 0},
      // Blanks around an unquoted item are no item; in quotes they are.
      {"SS1,   ,7", "Y", "SS1     ", "", 7},
      {"SS1,\" \",7", "Y", "SS1     ", "        ", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    state_.hangFlag = "N";
    // Planted anew for each case, since state_ lives through the loop. The NOSTRAT rows must leave
    // both texts alone; the other rows must replace both, the second even by an empty text when
    // its item is missing. Names are cut or filled with blanks to eight characters.
    state_.datumBed1 = "EARLIER ";
    state_.datumBed2 = "EARLIER2";
    ASSERT_EQ(read(with([&](ControlRows& r) { r.datum = c.row; }).text()), std::nullopt);
    EXPECT_EQ(state_.hangFlag, c.hang);
    EXPECT_EQ(state_.datumBed1, c.first);
    EXPECT_EQ(state_.datumBed2, c.second);
    // The level is stored even when hanging is off: NOSTRAT,SS1,25 leaves 25.
    EXPECT_EQ(state_.datumLevel, c.level);
  }
}

// Each type reads its own rows and nothing after them.
TEST_F(ControlFile, EachSectionTypeReadsItsRows) {
  ASSERT_EQ(read(with([](ControlRows& r) {
                   r.type = "3";
                   // Type 3 has its list file directly after the nine fixed rows; the second row
                   // here must go unread.
                   r.rest = {"WELLS.LST", "NOT, A, ROW, OF, THIS, TYPE"};
                 }).text()),
            std::nullopt);
  EXPECT_EQ(control_.listFile, "WELLS.LST");

  ASSERT_EQ(read(with([](ControlRows& r) {
                   // Type 1 takes a corridor width after the two end points and no identifiers, so
                   // wellIds stays empty despite the rows that follow.
                   r.rest = {kStartPoint, kEndPoint, "750", "W-1", "X,Y,Z"};
                 }).text()),
            std::nullopt);
  EXPECT_EQ(control_.corridorHalfWidth, 750);
  EXPECT_TRUE(control_.wellIds.empty());

  ASSERT_EQ(read(with([](ControlRows& r) {
                   r.type = "2";
                   // Type 2 has identifiers where type 1 has the corridor width. They are cut or
                   // filled to 12 characters, quotes keep the comma inside W,3, and the empty rows
                   // at the end add no wells.
                   r.rest = {kStartPoint, kEndPoint, "W-1", "A LONG WELL NAME", "\"W,3\"", "", ""};
                 }).text()),
            std::nullopt);
  EXPECT_EQ(control_.wellIds, (std::vector<std::string>{"W-1         ", "A LONG WELL ", "W,3         "}));

  // The special view reads its list file whatever the type.
  ASSERT_EQ(read(with([](ControlRows& r) { r.rest = {"SPECIAL.LST"}; }).text(), SectionView::Special), std::nullopt);
  EXPECT_EQ(control_.listFile, "SPECIAL.LST");
}

TEST_F(ControlFile, ADamagedFileIsReportedWithItsName) {
  struct Case {
    const char* name;
    // Holds the text by value, because the string made by text() is a temporary that a plain
    // pointer would outlast.
    std::string text;
    const char* message;
  } cases[] = {
      {"empty", "", "FILE C.SEC: ENDS IN THE MIDDLE OF LINE 1"},
      {"ends after row 4", "1\r\n5000,6000,100,50,0.2\r\n12000\r\n1,1\r\n", "FILE C.SEC: ENDS IN THE MIDDLE OF LINE 5"},
      {"ends inside row 2", "1\r\n5000,6000,100\r\n", "FILE C.SEC: ENDS IN THE MIDDLE OF LINE 2"},
      {"text for the base elevation", with([](ControlRows& r) { r.elevations = "5000,TOP,100,50,0.2"; }).text(),
       "FILE C.SEC: LINE 2 HOLDS TEXT WHERE A NUMBER BELONGS"},
      {"text for the type", with([](ControlRows& r) { r.type = "ONE"; }).text(),
       "FILE C.SEC: LINE 1 HOLDS TEXT WHERE A NUMBER BELONGS"},
      {"a number beyond a single", with([](ControlRows& r) { r.offsets = "1E40,1"; }).text(),
       "FILE C.SEC: LINE 4 HOLDS A NUMBER TOO LARGE"},
      {"text for the end point's minutes", with([](ControlRows& r) {
                                             r.rest = {kStartPoint, "39,MM,0,N,104,45,0,W", "500"};
                                           }).text(),
       "FILE C.SEC: LINE 11 HOLDS TEXT WHERE A NUMBER BELONGS"},
      {"no corridor width", with([](ControlRows& r) {
                              r.rest = {kStartPoint, kEndPoint};
                            }).text(),
       "FILE C.SEC: ENDS IN THE MIDDLE OF LINE 12"},
      {"type 3 without its list file", with([](ControlRows& r) {
                                         r.type = "3";
                                         r.rest = {};
                                       }).text(),
       "FILE C.SEC: ENDS IN THE MIDDLE OF LINE 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(c.text), std::optional<std::string>(c.message));
  }
}

TEST_F(ControlFile, TheTraceFileFillsTheRowsOfItsForm) {
  // Marker values: a TRACE file has no bar attributes and must not clear or overwrite these.
  state_.section.traces.traceBarAttributes[0] = {9, 9, 9, 9, 9};
  // The items of a TRACE row are pen, line type, offset and scale. A negative offset and a scale
  // of 0 are both accepted.
  ASSERT_EQ(readTraces("trace\r\n2,3,10,100\r\n5,0,-1.5,0\r\n", 2), std::nullopt);
  const NumericTraceTable& t = state_.section.traces;
  EXPECT_EQ(state_.section.traceKind, "TRACE");
  EXPECT_EQ(t.tracePen[0], 2);
  EXPECT_EQ(t.traceLineType[0], 3);
  EXPECT_EQ(t.traceOffset[0], 10);
  EXPECT_EQ(t.traceScale[0], 100);
  EXPECT_EQ(t.tracePen[1], 5);
  EXPECT_EQ(t.traceOffset[1], -1.5f);
  EXPECT_EQ(t.traceScale[1], 0);
  // The bar attributes are left as they were.
  EXPECT_EQ(t.traceBarAttributes[0][0], 9);

  // A BARS row begins with offset and scale, followed by the five bar attributes. The reference t
  // still looks into state_, so it shows this second read.
  ASSERT_EQ(readTraces("BARS\r\n1,50,4,2,2,0.05,30\r\n", 1), std::nullopt);
  EXPECT_EQ(state_.section.traceKind, "BARS");
  EXPECT_EQ(t.traceOffset[0], 1);
  EXPECT_EQ(t.traceScale[0], 50);
  EXPECT_EQ(t.traceBarAttributes[0], (std::array<float, 5>{4, 2, 2, 0.05f, 30}));
  // Still the pen of the TRACE file read before: a BARS file leaves the trace pens alone.
  EXPECT_EQ(t.tracePen[0], 2);
}

TEST_F(ControlFile, ATraceFileThatCannotBeUsedChangesNothing) {
  struct Case {
    const char* text;
    int variables;
    const char* message;
  } cases[] = {
      {"TRACE\r\n2,3,10,100\r\n", 2, "FILE T.NTC: ENDS IN THE MIDDLE OF LINE 3"},
      {"TRACE\r\n2,19,10,100\r\n", 1, "FILE T.NTC: LINE 2 HAS A LINE TYPE OUTSIDE 0 TO 18"},
      {"BARS\r\n0,1,1,-1,0,0,0\r\n", 1, "FILE T.NTC: LINE 2 HAS A LINE TYPE OUTSIDE 0 TO 18"},
      {"TRACE\r\n2,3,TEN,100\r\n", 1, "FILE T.NTC: LINE 2 HOLDS TEXT WHERE A NUMBER BELONGS"},
      {"", 1, "FILE T.NTC: ENDS IN THE MIDDLE OF LINE 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    state_.section.traceKind = "EARLIER";
    // The first case has a good row with pen 2 before the file ends, yet 7 must survive. The table
    // may therefore be stored only once the last row has been read and checked.
    state_.section.traces.tracePen[0] = 7;
    EXPECT_EQ(readTraces(c.text, c.variables), std::optional<std::string>(c.message));
    EXPECT_EQ(state_.section.traceKind, "EARLIER");
    EXPECT_EQ(state_.section.traces.tracePen[0], 7);
  }
}

TEST(PlottedVariableCount, IsTheHeadersCountHeldToFive) {
  // The header holds the count as a float. Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4,
  // and the result stays within 0 to 5. NaN and 1e30 have no int value, so they must be dealt with
  // before the conversion, giving 0 and 5.
  const std::pair<float, int> cases[] = {{3, 3},    {0, 0},    {5, 5},    {7, 5},
                                         {-2, 0},   {2.5f, 2}, {3.5f, 4}, {std::numeric_limits<float>::quiet_NaN(), 0},
                                         {1e30f, 5}};
  for (auto [count, plotted] : cases) {
    biolib::DataBaseHeader header;
    header.variableCount = count;
    EXPECT_EQ(plottedVariableCount(header), plotted) << count;
  }
}

}  // namespace
}  // namespace qvbore
