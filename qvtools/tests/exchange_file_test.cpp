// The ASCII exchange file: what the export writes byte for byte, what the import
// reads back, and the files the import refuses before it creates anything.
#include <gtest/gtest.h>

#include <filesystem>

#include "qvcommon/console.h"
#include "qvtools/tests/data_base_fixture.h"

namespace qvtest {
namespace {

// The tests drive the utility's menu by typed keys: option 2 writes a data base as text, option 3
// builds a data base from such text, and 12 leaves the menu. The fixture's folder holds the data
// bases and OUT.TXT between runs, so one test can export, import the result and export again.
// Expected texts are spelled out byte for byte, and these four lines are the part shared by the
// exports of data bases stored with kAreaCorners. The later tests give the import foreign layouts,
// broken files and names that would overwrite an input.
const std::string kCornerLines = " 39 -105 \r\n 38.5 -105 \r\n 38.5 -104.5 \r\n 39 -104.5 \r\n";

// Of these four wells the export is expected to write two. NOBEDS has no run and GONE is deleted,
// so both drop out, while EMPTY has a run of no beds and stays with a bed count of 0. The numbers
// in W-1 sit on rounding borders: 300.5 becomes 301, 10.5 becomes 11, 0.00004 becomes 0.0000 and
// 99.99995 becomes 100.0000.
std::vector<Well> exportWells() {
  Well emptyRun = well("EMPTY", 6000, 50, 38.6, -104.6);
  emptyRun.emptyRun = true;
  return {
      well("W-1", 6100.4f, 300.5f, 38.75, -104.625,
           {{"SAND", 0, 10.5f, {1.5f, -2.25f, 3.125f, 4, 5}}, {"COAL", 10.5f, 12, {0.00004f, 0, 0, 0, 99.99995f}}}, 45,
           90),
      well("NOBEDS", 6000, 50, 38.6, -104.6),
      deleted(well("GONE", 6000, 50, 38.6, -104.6, {bed("SAND", 0, 5)})),
      emptyRun,
  };
}

class Exchange : public FixtureFolder {
 protected:
  // The old OUT.TXT is removed first, so the text returned can come from this run alone. A later
  // call replaces the file, which is why callers keep the returned string when they need to
  // compare two exports.
  std::string exportOf(const std::string& dataBase) {
    std::filesystem::remove("OUT.TXT");
    EXPECT_EQ(runUtility("2\n" + dataBase + "\nOUT.TXT\n12\n"), 0);
    return readText("OUT.TXT");
  }
  // The keys hold no answer to the question about replacing an existing data base, so the target
  // name must be free. A caller that imports twice to one name has to remove its .NDX and .BSF
  // files in between.
  void importAs(const std::string& file, const std::string& dataBase) {
    EXPECT_EQ(runUtility("3\n" + file + "\n" + dataBase + "\n12\n"), 0);
  }
};

TEST_F(Exchange, ExportIsByteExactForEachNumberOfVariables) {
  // A variable takes ten columns with four decimals. These are the values of exportWells() in that
  // form, one array for each bed of W-1.
  const char* variableFields[] = {"    1.5000", "   -2.2500", "    3.1250", "    4.0000", "    5.0000"};
  const char* coalFields[] = {"    0.0000", "    0.0000", "    0.0000", "    0.0000", "  100.0000"};
  for (int count = 0; count <= 5; ++count) {
    SCOPED_TRACE(count);
    writeDataBase("VARS", {.title = "EXPORT TEST",
                           .corners = kAreaCorners,
                           .variableCount = static_cast<float>(count),
                           .wells = exportWells()});
    // An identifier is padded to eight columns and followed by a comma, then top and bottom take
    // six columns apiece as whole numbers. The shared depth 10.5 shows as 11 both at the bottom of
    // SAND and at the top of COAL.
    std::string sand = "SAND    ,     0    11";
    std::string coal = "COAL    ,    11    12";
    // The stored beds hold five values whatever the count, but the file gets just the first ones.
    // With a count of 2 the SAND line ends in 1.5000 and -2.2500.
    for (int v = 0; v < count; ++v) {
      sand += variableFields[v];
      coal += coalFields[v];
    }
    // The header count is printed with a blank on both sides. A well line ends with bearing,
    // plunge and the number of bed lines that follow: 45, 90 and 2 for W-1, and for EMPTY the
    // defaults 0 and 90 with 0 beds.
    std::string expected = "EXPORT TEST                         \r\n" + kCornerLines + " " + std::to_string(count) +
                           " \r\n"
                           "W-1         ,  38.75000 -104.62500  6100   301   45  90   2\r\n" +
                           sand + "\r\n" + coal +
                           "\r\n"
                           "EMPTY       ,  38.60000 -104.60000  6000    50    0  90   0\r\n";
    EXPECT_EQ(exportOf("VARS"), expected);
    std::filesystem::remove("VARS.NDX");
    std::filesystem::remove("VARS.BSF");
  }
}

TEST_F(Exchange, TextsTheItemRulesWouldChangeAreQuotedAndWideNumbersKeptWhole) {
  // The identifiers and the title hold what a reader of comma-separated items would alter: leading
  // blanks, commas, an empty text and a leading quote. The numbers are wider than their columns,
  // and PLAIN comes last to show whether reading is still in step after the bad quote.
  writeDataBase(
      "ODD",
      {.title = " TITLE, WITH A COMMA",
       .corners = kAreaCorners,
       .variableCount = 1,
       .wells = {well("", 123456, 99999.6f, -100.5, -1000.25, {{" LEAD", -12345, 0, {12345.5f}}}, 10000, 900),
                 well("A,B", 1, 2, 3, 4, {{"\"Q", 0, 1, {}}}), well("PLAIN", 5, 6, 7, 8, {{"SAND", 0, 1, {}}})}});
  std::string text = exportOf("ODD");
  // A number that fills or outgrows its columns still gets a blank before it, so 123456 and
  // 12345.5000 do not run into their neighbours. The padding goes inside the quotes, which keeps a
  // quoted identifier at its full width.
  EXPECT_EQ(text, "\" TITLE, WITH A COMMA                \"\r\n" + kCornerLines + " 1 \r\n" +
                      "\"            \", -100.50000 -1000.25000 123456 100000 10000 900   1\r\n"
                      "\" LEAD   \", -12345     0 12345.5000\r\n"
                      "\"A,B         \",   3.00000    4.00000     1     2    0  90   1\r\n"
                      "\"\"Q      \",     0     1    0.0000\r\n"
                      "PLAIN       ,   7.00000    8.00000     5     6    0  90   1\r\n"
                      "SAND    ,     0     1    0.0000\r\n");

  importAs("OUT.TXT", "BACK");
  StoredDataBase back = readDataBase("BACK");
  EXPECT_EQ(back.header.title, " TITLE, WITH A COMMA                ");
  ASSERT_EQ(back.wells.size(), 3u);
  const biolib::WellRecord& wide = back.wells[0].record;
  EXPECT_EQ(wide.wellId, std::string(12, ' '));
  EXPECT_EQ(wide.topElevation, 123456);
  // The depth was stored as 99999.6, and the export rounded it to a whole number, so the fraction
  // is gone after the trip.
  EXPECT_EQ(wide.totalDepth, 100000);
  EXPECT_EQ(wide.latitude, -100.5);
  EXPECT_EQ(wide.longitude, -1000.25);
  EXPECT_EQ(wide.bearing, 10000);
  EXPECT_EQ(wide.plunge, 900);
  // The leading blank survives because the text was quoted; trimmed() takes off the padding at the
  // end.
  EXPECT_EQ(trimmed(back.wells[0].beds[0].id), " LEAD");
  EXPECT_EQ(back.wells[0].beds[0].top, -12345);
  EXPECT_EQ(back.wells[0].beds[0].values[0], 12345.5f);
  EXPECT_EQ(back.wells[1].record.wellId, qvcommon::fixWidth("A,B", 12));
  // A text that starts with a quote cannot be written so that it reads back, but its
  // quotes keep the rest of the file in step.
  EXPECT_EQ(back.wells[1].record.topElevation, 1);
  EXPECT_EQ(back.wells[2].record.wellId, qvcommon::fixWidth("PLAIN", 12));
  EXPECT_EQ(trimmed(back.wells[2].beds[0].id), "SAND");
}

TEST_F(Exchange, ARoundTripKeepsWhatTheFileHolds) {
  std::string first = exportOf("FIX");
  importAs("OUT.TXT", "BACK");
  StoredDataBase back = readDataBase("BACK");
  // An imported data base has 1 in this word, where the options tested in selection_test.cpp leave
  // 5.
  EXPECT_EQ(back.header.headerWord2, 1);
  EXPECT_EQ(back.header.variableCount, 3);
  EXPECT_EQ(back.header.title, qvcommon::fixWidth("FIXTURE AREA", 36));
  // Deleted wells and wells without a run are left out; the empty run of C-3 stays.
  EXPECT_EQ(back.wellIds(), (std::vector<std::string>{"A-1", "C-3", "F-6", "F-6", "G-7", "H-8", "I-9", "J-10", "E-5"}));
  const StoredWell& a1 = back.wells[0];
  EXPECT_EQ(a1.record.bearing, 30);
  EXPECT_EQ(a1.record.plunge, 80);
  EXPECT_EQ(a1.record.latitude, 38.9);
  ASSERT_EQ(a1.beds.size(), 3u);
  EXPECT_EQ(a1.beds[2].bottom, 120);
  EXPECT_EQ(a1.beds[2].values, (std::array<float, 5>{5, 12, 1, 0, 0}));
  // An empty run is stored with its first record one past its last, which tells it from a well
  // that has no run.
  EXPECT_EQ(back.wells[1].record.firstBedRecord, back.wells[1].record.lastBedRecord + 1);
  // The file read back is written again the same.
  EXPECT_EQ(exportOf("BACK"), first);
}

// A variable of four decimals comes back as it was, however many digits come before
// them: the export rounds a single to its four places from the digits that read back
// as it, not from seven digits.
TEST_F(Exchange, AVariableOfFourDecimalsComesBackWhole) {
  // The value is stored, exported and imported, and the single that returns must be equal bit for
  // bit in value. 1234.5625 needs eight digits: cut to seven it would be 1234.562 or 1234.563, and
  // the last decimals would be lost.
  struct Case {
    float value;
    const char* field;
  } cases[] = {
      {1234.5625f, " 1234.5625"}, {-999.0001f, " -999.0001"}, {8191.9995f, " 8191.9995"},
      {0.0001f, "    0.0001"},    {12.3456f, "   12.3456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    writeDataBase("VALUES", {.corners = kAreaCorners,
                             .variableCount = 1,
                             .wells = {well("W-1", 6000, 50, 38.6, -104.6, {{"SAND", 0, 10, {c.value, 0, 0, 0, 0}}})}});
    std::string text = exportOf("VALUES");
    EXPECT_NE(text.find(std::string("SAND    ,     0    10") + c.field + "\r\n"), std::string::npos) << text;
    // BACK is left over from the previous case, and importAs() gives no answer to the replacement
    // question.
    for (const char* file : {"BACK.NDX", "BACK.BSF"}) std::filesystem::remove(file);
    importAs("OUT.TXT", "BACK");
    EXPECT_EQ(readDataBase("BACK").wells.at(0).beds.at(0).values[0], c.value);
  }
}

// Items may be split over lines freely, as with the second and third corners on one line. Long
// identifiers are cut to 12 and 8 characters, blank lines after the last well are passed over, and
// reading stops at the byte 1A.
TEST_F(Exchange, ImportTakesWhatOtherProgramsWrite) {
  writeText("OTHER.TXT",
            "FREE FORM\r\n39,-105\r\n38.5,-105,38.5,-104.5\r\n39,-104.5\r\n0\r\n"
            "AN-IDENTIFIER-TOO-LONG,38.7,-104.7,6000,100,0,90,2\r\n"
            "SAND,0,10\r\nSANDSTONE1,10,20\r\n"
            "NEXT,38.8,-104.8,6010,0,0,90,0\r\n\r\n\r\n\x1a garbage after the end");
  importAs("OTHER.TXT", "BACK");
  StoredDataBase back = readDataBase("BACK");
  ASSERT_EQ(back.wells.size(), 2u);
  EXPECT_EQ(back.wells[0].record.wellId, "AN-IDENTIFIE");
  EXPECT_EQ(back.wells[0].beds[1].id, "SANDSTON");
  // The header announces 0 variables, so the bed lines carry none and the five stored values are
  // zero.
  EXPECT_EQ(back.wells[0].beds[1].values, (std::array<float, 5>{}));
  // Beds start at record 6, so the two beds of the first well take 6 and 7. NEXT has none and gets
  // the empty run 8 to 7, which leaves the header's last record at 7.
  EXPECT_EQ(back.wells[1].record.firstBedRecord, 8);
  EXPECT_EQ(back.wells[1].record.lastBedRecord, 7);
  EXPECT_EQ(back.header.lastBedRecord, 7);
}

// The message is looked for within the screens, so a case may give just the part that matters and
// leave out the file name.
struct BadFile {
  const char* name;
  std::string text;
  const char* message;
};

// A title and four corners, ending where the variable count belongs, so a case continues with its
// own count. It has to stay above kBadFiles, whose texts are built from it during start-up in the
// order of definition.
const std::string kHeader = "T\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n";

// The limits are tried just past their ends: 6 variables, and -1 and 401 beds. 3E39 is above the
// largest single, about 3.4E38. In the title "A, B" the comma ends the first item, so B is read as
// the first latitude. The file ending inside the beds has COAL's top but no bottom, so bed 2 is
// the one named.
const BadFile kBadFiles[] = {
    {"six variables", kHeader + "6\r\n", "FILE BAD.TXT: THE HEADER HAS A NUMBER OF NUMERIC VARIABLES OUTSIDE 0 TO 5"},
    {"a fraction of a variable", kHeader + "2.5\r\n", "THE HEADER HAS A NUMBER OF NUMERIC VARIABLES OUTSIDE 0 TO 5"},
    {"a negative bed count", kHeader + "0\r\nW-1,1,2,3,4,5,6,-1\r\n",
     "FILE BAD.TXT: WELL 1 (W-1) HAS A NUMBER OF BEDS OUTSIDE 0 TO 400"},
    {"more beds than a well holds", kHeader + "0\r\nW-1,1,2,3,4,5,6,401\r\n",
     "WELL 1 (W-1) HAS A NUMBER OF BEDS OUTSIDE 0 TO 400"},
    {"text where a number belongs", kHeader + "0\r\nW-1,1,2,3,4,5,6,0\r\nW-2,1,2,HIGH,4,5,6,0\r\n",
     "FILE BAD.TXT: WELL 2 (W-2) HOLDS TEXT WHERE A NUMBER BELONGS"},
    {"a number beyond a single", kHeader + "0\r\nW-1,1,2,3E39,4,5,6,0\r\n",
     "FILE BAD.TXT: WELL 1 (W-1) HOLDS A NUMBER TOO LARGE"},
    {"an unquoted comma in the title", "A, B\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0\r\n",
     "FILE BAD.TXT: THE HEADER HOLDS TEXT WHERE A NUMBER BELONGS"},
    {"the end inside the beds", kHeader + "1\r\nW-1,1,2,3,4,5,6,2\r\nSAND,0,10,1\r\nCOAL,10\r\n",
     "FILE BAD.TXT: ENDS IN THE MIDDLE OF BED 2 OF WELL 1 (W-1)"},
    {"the end inside the header", "T\r\n0,0\r\n", "FILE BAD.TXT: ENDS IN THE MIDDLE OF THE HEADER"},
};

TEST_F(Exchange, AFileTheImportCannotTakeIsReportedBeforeAnythingIsCreated) {
  for (const BadFile& c : kBadFiles) {
    SCOPED_TRACE(c.name);
    writeText("BAD.TXT", c.text);
    // The blank before 12 is the key that answers the report; 12 is then typed at the menu.
    ASSERT_EQ(runUtility("3\nBAD.TXT\n 12\n"), 0);
    EXPECT_TRUE(screensHold(c.message));
    // The prompt for the output name must not appear, which shows that the file was checked to its
    // end before anything could be created.
    EXPECT_FALSE(screensHold("ENTER OUTPUT DATA BASE NAME:"));
  }
  ASSERT_EQ(runUtility("3\nNONE.TXT\n 12\n"), 0);
  EXPECT_TRUE(screensHold("FILE NONE.TXT CANNOT BE OPENED: File not found"));
}

// XCH.NDX is the text being read and would also be the index file of a data base called XCH. After
// the refusal a blank asks for a retry and the empty reply cancels, so both runs return to the
// menu. The export compares names without regard to case, hence fix.bsf against FIX.
TEST_F(Exchange, TheImportNeverWritesOverItsOwnFile) {
  std::string text = exportOf("FIX");
  writeText("XCH.NDX", text);
  ASSERT_EQ(runUtility("3\nXCH.NDX\nXCH\n \n12\n"), 0);
  EXPECT_TRUE(screensHold("DATA BASE XCH IS AN INPUT OF THIS OPTION AND CANNOT BE ITS OUTPUT"));
  EXPECT_EQ(readText("XCH.NDX"), text);
  // Nor does the export write over its input.
  ASSERT_EQ(runUtility("2\nFIX\nfix.bsf\n \n12\n"), 0);
  EXPECT_TRUE(screensHold("FILE fix.bsf IS AN INPUT OF THIS OPTION AND CANNOT BE ITS OUTPUT"));
  EXPECT_EQ(readDataBase("FIX").wells.size(), fixtureWells().size());
}

TEST_F(Exchange, AFullDiskDuringTheExportIsReported) {
  // /dev/full opens like a file but fails writes with a full disk. The link gives it a name that
  // can be typed at the prompt, and the test is skipped where the device does not exist.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::filesystem::create_symlink("/dev/full", "FULL.TXT");
  ASSERT_EQ(runUtility("2\nFIX\nFULL.TXT\n 12\n"), 0);
  // The 9 wells are those of FIX that have a run, the same nine that
  // ARoundTripKeepsWhatTheFileHolds reads back.
  EXPECT_TRUE(
      screensHold("AN ERROR       61            HAS OCCURRED(SEE BASICA MANUAL\nFILE FULL.TXT: Disk full\n"
                  "OUTPUT FULL.TXT HOLDS 0 OF 9 WELLS"));
}

}  // namespace
}  // namespace qvtest
