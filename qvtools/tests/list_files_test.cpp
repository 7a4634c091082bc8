// The utility's own text files and its tables: a file that cannot be used, or that
// holds more than its table, is reported with its name and nothing is written.
#include <gtest/gtest.h>

#include "qvtools/tests/data_base_fixture.h"

namespace qvtest {
namespace {

// Builds list files of a given length from a function of the line number, counted from 1, to push
// the utility's tables to their capacity and one line past it. The tests write such a file, type
// the keys of an option that reads it, and then look at the screens and at which output files
// exist. A refused file must be reported before the output name is asked, while a table filled
// exactly must work as usual.
std::string lines(int count, const std::function<std::string(int)>& line) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += line(i) + "\r\n";
  return text;
}

std::string vertex(int i) { return "38," + std::to_string(i % 60) + ",0,N,104,0,0,W"; }

// The named file is written before the run, but the keys decide which file the option opens. The
// case of the absent list uses this: it writes OTHER.LST and asks for NOPE.LST.
struct ProblemCase {
  const char* name;
  const char* file;
  std::string text;
  std::string keys;  // up to the report; a key (or Enter) and 12 follow
  std::string message;
};

// The first five cases hold one entry more than the table takes: 2001 against 2000, 101 against
// 100, and 1001 against 1000. The others break off inside an entry, so the report counts the
// unfinished one: after the pair SAND,SS a lone COAL is pair 2. The text where a number belongs is
// the letter O in the minutes.
const ProblemCase kProblems[] = {
    {"more than 2000 well identifiers", "WELLS.LST", lines(2001, [](int i) { return "W-" + std::to_string(i); }),
     "1\nFIX\nWELLS.LST\n", "EXCEEDED MAXIMUM SELECTION CRITERIA OF 2000\nHIT ENTER TO CONTINUE\n?"},
    {"more than 100 bed identifiers", "BEDS.LST", lines(101, [](int i) { return "B" + std::to_string(i); }),
     "6\nFIX\nBEDS.LST\n", "FILE BEDS.LST HOLDS MORE THAN 100 BED IDENTIFIERS\nNOTHING HAS BEEN WRITTEN"},
    {"more than 1000 valid identifiers", "VALID.LST", lines(1001, [](int i) { return "B" + std::to_string(i); }),
     "9\nVALID.LST\n", "FILE VALID.LST HOLDS MORE THAN 1000 BED IDENTIFIERS"},
    {"more than 1000 pairs", "TRANS.TXT", lines(1001, [](int i) { return "A" + std::to_string(i) + ",B"; }),
     "11\nTRANS.TXT\n", "FILE TRANS.TXT HOLDS MORE THAN 1000 PAIRS"},
    {"more than 1000 vertices", "BORDER.TXT", lines(1001, vertex), "4\nFIX\nBORDER.TXT\n",
     "FILE BORDER.TXT HOLDS MORE THAN 1000 VERTICES"},
    {"a pair without its new identifier", "TRANS.TXT", "SAND,SS\r\nCOAL\r\n\r\n", "11\nTRANS.TXT\n",
     "FILE TRANS.TXT: ENDS IN THE MIDDLE OF PAIR 2"},
    {"a vertex that ends early", "BORDER.TXT", vertex(1) + "\r\n" + vertex(2) + "\r\n38,0,0,N\r\n",
     "4\nFIX\nBORDER.TXT\n", "FILE BORDER.TXT: ENDS IN THE MIDDLE OF VERTEX 3"},
    {"text where a number belongs", "BORDER.TXT", vertex(1) + "\r\n38,O,0,N,104,0,0,W\r\n", "4\nFIX\nBORDER.TXT\n",
     "FILE BORDER.TXT: VERTEX 2 HOLDS TEXT WHERE A NUMBER BELONGS"},
    {"a list file that is not there", "OTHER.LST", "", "6\nFIX\nNOPE.LST\n",
     "FILE NOPE.LST CANNOT BE OPENED: File not found"},
    {"a border of two vertices", "BORDER.TXT", lines(2, vertex), "4\nFIX\nBORDER.TXT\n",
     "FILE BORDER.TXT HOLDS 2 VERTICES: A POLYGON NEEDS AT LEAST 3\nNOTHING HAS BEEN WRITTEN"},
    {"an empty border file", "BORDER.TXT", "\r\n", "4\nFIX\nBORDER.TXT\n",
     "FILE BORDER.TXT HOLDS 0 VERTICES: A POLYGON NEEDS AT LEAST 3\nNOTHING HAS BEEN WRITTEN"},
};

class ListFiles : public FixtureFolder {};

TEST_F(ListFiles, AFileThatCannotBeUsedIsReportedAndNothingIsWritten) {
  for (const ProblemCase& c : kProblems) {
    SCOPED_TRACE(c.name);
    writeText(c.file, c.text);
    // The Enter in front of 12 answers the wait after the report; without it the menu would not
    // get the 12.
    ASSERT_EQ(runUtility(c.keys + "\n12\n"), 0);
    EXPECT_TRUE(screensHold(c.message));
    EXPECT_FALSE(screensHold("ENTER OUTPUT DATA BASE NAME:"));
    EXPECT_FALSE(exists("OUT.NDX"));
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(ListFiles, ATableFilledToItsCapacityIsTaken) {
  // A-1 is put last, in entry 2000, so the output count of 1 shows that the final entry of a full
  // table is searched too. The 1999 names before it match no well of FIX.
  writeText("WELLS.LST", lines(1999, [](int i) { return "W-" + std::to_string(i); }) + "A-1\r\n");
  ASSERT_EQ(runUtility("1\nFIX\nWELLS.LST\nOUT\nT\n\n12\n"), 0);
  EXPECT_TRUE(screensHold("INPUT COUNT=  2000   OUTPUT COUNT=  1"));
}

TEST_F(ListFiles, BlankLinesAndAnEndOfFileByteEndTheList) {
  // An empty line between names is passed over, since J-10 is still counted. B-2 is a well of FIX
  // but stands after the byte 1A, so reading it would raise the counts to 3. The literal is split
  // there because a B directly after \x1a would be taken as another hexadecimal digit.
  const char* texts[] = {
      "A-1\r\n\r\nJ-10\r\n   \r\n\r\n\x1a"
      "B-2\r\n",
      // Several trailing lines that hold blanks, the last without its line end.
      "A-1\r\nJ-10\r\n   \r\n  \r\n\r\n ",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    writeText("WELLS.LST", text);
    // An OUT left by the previous text would bring up the replacement question, for which the keys
    // have no answer.
    std::filesystem::remove("OUT.NDX");
    std::filesystem::remove("OUT.BSF");
    ASSERT_EQ(runUtility("1\nFIX\nWELLS.LST\nOUT\nT\n\n12\n"), 0);
    EXPECT_TRUE(screensHold("INPUT COUNT=  2   OUTPUT COUNT=  2"));
  }
}

TEST_F(ListFiles, AWellWithMoreBedsThanTheArraysHoldStopsTheOptionBeforeItWrites) {
  Well big = well("BIG", 6000, 5000, 38.7, -104.7);
  // BIG gets 401 beds of one foot or unit apiece, from 0 to 401. FITS is a copy with the last one
  // taken off, which is exactly the 400 the arrays hold.
  for (int b = 0; b < 401; ++b) big.beds.push_back(bed("B", static_cast<float>(b), static_cast<float>(b + 1)));
  Well fits = big;
  fits.id = "FITS";
  fits.beds.pop_back();
  // FITS comes first, so an option that tested the wells while writing them would already have
  // made output by the time it met BIG.
  writeDataBase("BIG", {.corners = kAreaCorners, .wells = {fits, big}});
  const char* runs[] = {"8\nBIG\n", "2\nBIG\nBIG.TXT\n", "10\nBIG\nBIG.LST\n", "9\nVALID.LST\nBIG\n"};
  writeText("VALID.LST", "B\r\n");
  for (const char* keys : runs) {
    SCOPED_TRACE(keys);
    ASSERT_EQ(runUtility(std::string(keys) + " 12\n"), 0);
    EXPECT_TRUE(screensHold("WELL BIG HAS 401 BED RECORDS, MORE THAN THE 400 THAT CAN BE READ"));
    EXPECT_FALSE(exists("OUT.NDX"));
    EXPECT_FALSE(exists("BIG.TXT"));
    EXPECT_FALSE(exists("BIG.LST"));
  }
  // A well of 400 beds is copied whole.
  writeDataBase("FITS", {.corners = kAreaCorners, .wells = {fits}});
  // OUT is still a free name, as none of the refused runs created it, so no replacement answer is
  // needed.
  ASSERT_EQ(runUtility("8\nFITS\nOUT\nT\n12\n"), 0);
  EXPECT_EQ(readDataBase("OUT").wells.at(0).beds.size(), 400u);
}

}  // namespace
}  // namespace qvtest
