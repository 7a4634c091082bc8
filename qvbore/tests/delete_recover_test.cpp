// Options 4 and 5: which record each answer marks or unmarks, what the user is told,
// and the stored pointers, wells without beds included.

#include <gtest/gtest.h>

#include <cmath>

#include "biolib/testing/record_bytes.h"
#include "biolib/well_updates.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/well_fixture.h"

namespace qvbore {
namespace {

using qvtest::RecordBytes;
using qvtest::WellPlan;

// Runs the delete and recover options on a data base built for each check, answers their prompts
// from a key string, and then reads the index back to see which records changed. A deletion
// negates a well's two bed pointers and a recovery makes them positive again, so the tests compare
// deleted flags, raw pointer bytes and the text kept in screens. Both options ask for another well
// after dealing with one, and an empty line at that prompt ends them; this is why the key strings
// close with a spare newline.
class DeleteRecover : public qvtest::WellFolder {
 protected:
  // Well numbers start at 1, so entry i - 1 of the result belongs to well i.
  std::vector<bool> deletedFlags(int wells) {
    std::vector<bool> out;
    for (int i = 1; i <= wells; ++i) out.push_back(biolib::isDeleted(well(i)));
    return out;
  }
  // Bytes 21-28 of well i: its two bed pointers as stored.
  std::vector<std::uint8_t> pointerBytes(int i) { return qvtest::recordBytes(indexBytes(), 52, i + 1, 21, 28); }
};

// The order matters, because duplicates are met in index order: both W-3 records are live, while
// the first W-4 is already deleted and the second is live. The last identifier fills all 12
// characters.
const std::vector<WellPlan> kDeleteWells = {
    {"W-1", 3}, {"W-2", 0}, {"W-3", 2}, {"W-3", 2}, {"W-4", 1, true}, {"W-4", 1}, {"ABCDEFGHIJKL", 1},
};

TEST_F(DeleteRecover, DeleteTakesTheLiveRecordTheUserChooses) {
  struct Case {
    const char* keys;
    std::vector<bool> deleted;
    // Lines that must appear somewhere in the run. An empty list checks none; it does not mean
    // that the option told nothing.
    std::vector<std::string> told;
  };
  // The fifth flag is true in each row because the first W-4 starts out deleted.
  const Case cases[] = {
      {"W-1\nY\n", {true, false, false, false, true, false, false}, {}},
      // Any reply but N deletes, an empty one too.
      {"W-1\nX\n", {true, false, false, false, true, false, false}, {}},
      {"W-1\n\n", {true, false, false, false, true, false, false}, {}},
      {"W-1\nn\n", {false, false, false, false, true, false, false}, {"CONTINUING SEARCH FOR DUPLICATES"}},
      {"W-2\nY\n", {false, true, false, false, true, false, false}, {}},
      // Of two live duplicates, N passes the first by and the second is deleted alone.
      {"W-3\nN\nY\n", {false, false, false, true, true, false, false}, {"CONTINUING SEARCH FOR DUPLICATES"}},
      {"W-3\nY\nW-3\nY\n", {false, false, true, true, true, false, false}, {}},
      {"W-4\nY\n",
       {false, false, false, false, true, true, false},
       {"WELL ALREADY DELETED", "CONTINUING SEARCH FOR ANY DUPLICATES"}},
      {"W-9\n", {false, false, false, false, true, false, false}, {"RECORDS FOR WELL W-9          NOT FOUND"}},
      // An identifier longer than 12 is cut before the comparison.
      {"ABCDEFGHIJKLMNO\nY\n", {false, false, false, false, true, false, true}, {}},
  };
  for (const auto& c : cases) {
    // The files are built anew for each case, since a deletion would otherwise carry over into the
    // next one.
    makeWells(kDeleteWells);
    EXPECT_EQ(runOption(std::string(c.keys) + "\n", deleteWell), 0) << c.keys;
    EXPECT_EQ(deletedFlags(7), c.deleted) << c.keys;
    for (const auto& line : c.told) EXPECT_NE(screens.find(line + "\n"), std::string::npos) << c.keys << line;
  }
}

TEST_F(DeleteRecover, TheWellOfferedShowsItsElevationDepthAndBeds) {
  makeWells(kDeleteWells);
  // N to both offers leaves the wells live. The depth follows the beds, 10 to a bed: 30 for the
  // three of W-1, 0 for W-2.
  EXPECT_EQ(runOption("W-1\nN\nW-2\nN\n\n", deleteWell), 0);
  // The items stand in print zones of 14 columns; the last ones go to the next line.
  EXPECT_NE(screens.find("W-1             TOP ELEVATION=             1000          DEPTH=        30\n"
                         " 3            BED RECORDS\nDELETE? (Y/N): ? N\n"),
            std::string::npos)
      << screens;
  EXPECT_NE(screens.find(" DEPTH=        0\n 0            BED RECORDS\n"), std::string::npos);
}

TEST_F(DeleteRecover, AWellWithoutBedsIsDeletedAndRecoveredThroughTheSignOfZero) {
  makeWells(kDeleteWells);
  EXPECT_EQ(runOption("W-2\nY\n\n", deleteWell), 0);
  // The bytes are compared because -0 equals 0 as a number, so a comparison of values would pass
  // even if the well had not been marked.
  EXPECT_EQ(pointerBytes(2), RecordBytes().single(-0.0f).single(-0.0f).get());
  // Deleted, it is reported as such when asked again.
  EXPECT_EQ(runOption("W-2\n\n", deleteWell), 0);
  EXPECT_NE(screens.find("WELL ALREADY DELETED\n"), std::string::npos);
  EXPECT_EQ(runOption("W-2\n\n", recoverWell), 0);
  EXPECT_EQ(pointerBytes(2), RecordBytes().single(0).single(0).get());
  EXPECT_NE(screens.find("WELL W-2 RECOVERED\n"), std::string::npos);
}

TEST_F(DeleteRecover, RecoverTakesTheFirstDeletedRecordAndSaysWhatItDid) {
  // The flags start as true, false, true, false, true, true; a row differs from that only where a
  // record was recovered.
  const std::vector<WellPlan> wells = {
      {"W-1", 3, true}, {"W-3", 2}, {"W-3", 2, true}, {"W-4", 1}, {"W-5", 1, true}, {"W-5", 1, true},
  };
  struct Case {
    const char* keys;
    std::vector<bool> deleted;
    const char* told;
  };
  const Case cases[] = {
      {"W-1\n", {false, false, true, false, true, true}, "WELL W-1 RECOVERED"},
      // A live record before a deleted duplicate does not hide it.
      {"W-3\n", {true, false, false, false, true, true}, "WELL W-3 RECOVERED"},
      {"W-4\n", {true, false, true, false, true, true}, "WELL W-4 IS NOT DELETED"},
      {"W-5\n", {true, false, true, false, false, true}, "WELL W-5 RECOVERED"},
      {"W-5\nW-5\n", {true, false, true, false, false, false}, "WELL W-5 RECOVERED"},
      {"W-5\nW-5\nW-5\n", {true, false, true, false, false, false}, "WELL W-5 IS NOT DELETED"},
      {"W-9\n", {true, false, true, false, true, true}, "RECORDS FOR WELL W-9          NOT FOUND"},
  };
  for (const auto& c : cases) {
    makeWells(wells);
    EXPECT_EQ(runOption(std::string(c.keys) + "\n", recoverWell), 0) << c.keys;
    // The flags tell the two W-5 records apart, which the message cannot: one request clears well
    // 5, a second clears well 6.
    EXPECT_EQ(deletedFlags(6), c.deleted) << c.keys;
    EXPECT_NE(screens.find(std::string(c.told) + "\n"), std::string::npos) << c.keys << screens;
  }
}

TEST_F(DeleteRecover, ARecoveredWellGetsItsRunBackUnchanged) {
  // Beds start at record 6, so W-0 holds 6 and 7 and W-1 holds 8 to 10; deleting W-1 stores -8 and
  // -10.
  makeWells({{"W-0", 2}, {"W-1", 3}});
  auto before = indexBytes();
  EXPECT_EQ(runOption("W-1\nY\n\n", deleteWell), 0);
  EXPECT_EQ(pointerBytes(2), RecordBytes().single(-8).single(-10).get());
  EXPECT_EQ(runOption("W-1\n\n", recoverWell), 0);
  // The whole index is compared, so a change to the header or to W-0 would fail here too.
  EXPECT_EQ(indexBytes(), before);
  EXPECT_NE(screens.find("W-1             TOP ELEVATION=             1000          DEPTH=        30\n"
                         " 3            BED RECORDS\nWELL W-1 RECOVERED\n"),
            std::string::npos);
}

TEST_F(DeleteRecover, BothOptionsRunFromTheMenu) {
  makeWells(kDeleteWells);
  writeText("DB.BED", "SS,1,0,0,0,0\r\n");
  // Choice 2 opens DB, 4 deletes W-1, 5 recovers the deleted W-4, and 13 ends the program with
  // status 0.
  int status = run("2\nDB\n\n4\nW-1\nY\n\n5\nW-4\n\n13\n", mainMenu);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(deletedFlags(7), (std::vector<bool>{true, false, false, false, false, false, false}));
}

}  // namespace
}  // namespace qvbore
