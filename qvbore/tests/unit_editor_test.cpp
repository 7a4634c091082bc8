// Option 7: the page, the commands, the refusals and what reaches the two files when a
// well is left, in place or appended.

#include <gtest/gtest.h>

#include <cstdio>

#include "biolib/testing/record_bytes.h"
#include "biolib/well_updates.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/well_fixture.h"

namespace qvbore {
namespace {

using qvtest::Bed;
using qvtest::madeBed;
using qvtest::RecordBytes;
using qvtest::recordBytes;
using qvtest::WellPlan;

using Values = std::array<float, 5>;

const char kOptionPrompt[] = "Enter Option: ?";
const char kCommandLine[] = "1 - CHANGE  2 - DELETE  3 - PRINT NEXT SECTION  4 - INSERT AFTER  5 - QUIT";

class UnitEditor : public qvtest::WellFolder {
 protected:
  int edit(const std::string& keys, qvcommon::BedIdTable table = qvtest::testBedTable()) {
    return runOption(keys, editUnitRecords, std::move(table));
  }
  // The screen the option was left on when the keys ran out.
  std::vector<std::string> lastScreen() const { return shownScreens().back(); }
  // The bed number a page row shows, 0 for a row without a bed line.
  static int bedOnRow(const std::vector<std::string>& screen, int row) {
    const std::string& text = screen[static_cast<std::size_t>(row - 1)];
    int k = 0;
    if (text.size() > 12 && std::sscanf(text.substr(0, 3).c_str(), "%d", &k) == 1 && text[3] == ' ') return k;
    return 0;
  }
};

const std::vector<Bed> kThreeBeds = {madeBed(1), madeBed(2), madeBed(3)};

TEST_F(UnitEditor, ATwentyFiveBedWellPagesByTenAndComesBackToTheStart) {
  makeWells({{"W-1", 25}});
  EXPECT_EQ(edit("W-1\n3\n3\n3\n5\n\n"), 0);
  auto pages = screensAsking(15, kOptionPrompt);
  ASSERT_EQ(pages.size(), 4u);
  const int firstShown[] = {1, 11, 21, 1};
  const int lastShown[] = {10, 20, 25, 10};
  for (std::size_t p = 0; p < 4; ++p) {
    for (int row = 3; row <= 12; ++row) {
      int k = firstShown[p] + row - 3;
      EXPECT_EQ(bedOnRow(pages[p], row), k <= lastShown[p] ? k : 0) << "page " << p << " row " << row;
    }
    EXPECT_EQ(pages[p][0], "W-1         40  0  0     N   105 0  0     W 1000  250  0  90");
    EXPECT_EQ(pages[p][24], kCommandLine);
  }
  EXPECT_EQ(pages[0][2], "  1 SS           0.00    10.00    1.00   2.00   3.00   4.00   5.00");
  EXPECT_EQ(pages[1][11], " 20 SH         190.00   200.00   20.00  40.00  60.00  80.00 100.00");
}

TEST_F(UnitEditor, ADeleteMovesTheBedsBelowUpAndShortensThePageByOne) {
  makeWells({{"W-1", 25}});
  EXPECT_EQ(edit("W-1\n3\n2\n11\n"), 3);
  auto s = lastScreen();
  // The page was 11-20; bed 12 is now bed 11, and the page ends at 19.
  for (int row = 3; row <= 11; ++row) EXPECT_EQ(bedOnRow(s, row), row + 8) << row;
  EXPECT_EQ(s[2], " 11 SH         110.00   120.00   12.00  24.00  36.00  48.00  60.00");
  EXPECT_EQ(bedOnRow(s, 12), 0);
}

TEST_F(UnitEditor, RecordNumbersOutsideTheirCommandAreRefused) {
  const char* cases[] = {"2\n0\n", "2\n26\n", "1\n-1\n", "1\n26\n", "4\n-1\n", "4\n26\n"};
  for (const char* keys : cases) {
    makeWells({{"W-1", 25}});
    auto index = indexBytes();
    auto beds = bedBytes();
    EXPECT_EQ(edit("W-1\n" + std::string(keys) + "5\n\n"), 0) << keys;
    auto pages = screensAsking(15, kOptionPrompt);
    ASSERT_EQ(pages.size(), 2u) << keys;
    EXPECT_EQ(pages[1][23], "INVALID REQUEST") << keys;
    EXPECT_EQ(pages[0][23], "") << keys;
    EXPECT_EQ(beeps, 1) << keys;
    // Only looked at, the well is written back as it was.
    EXPECT_EQ(indexBytes(), index) << keys;
    EXPECT_EQ(bedBytes(), beds) << keys;
  }
}

TEST_F(UnitEditor, EachCommandChangesTheBedsInMemoryUntilTheWellIsLeft) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<Bed> beds;
    bool appended;
  };
  const Case cases[] = {
      // The variables beyond VariableCount (2) keep their values.
      {"change", "1\n2\nLS\n15\n18\n7,8\n5\n", {madeBed(1), {"LS      ", 15, 18, {7, 8, 6, 8, 10}}, madeBed(3)}, false},
      {"change keeping the defaults",
       "1\n2\n\n\n\n0,0\n5\n",
       {madeBed(1), {"SH      ", 10, 20, {0, 0, 6, 8, 10}}, madeBed(3)},
       false},
      {"delete the first", "2\n1\n5\n", {madeBed(2), madeBed(3)}, false},
      {"delete the last", "2\n3\n5\n", {madeBed(1), madeBed(2)}, false},
      {"delete all", "2\n1\n2\n1\n2\n1\n5\n", {}, false},
      {"insert at the beginning",
       "4\n0\nLS\n\n5\n9,9\n5\n",
       {{"LS      ", 0, 5, {9, 9, 0, 0, 0}}, madeBed(1), madeBed(2), madeBed(3)},
       true},
      // The default top is the bottom of the bed before, the default bottom the top.
      {"insert at the end",
       "4\n3\nLS\n\n\n1,1\n5\n",
       {madeBed(1), madeBed(2), madeBed(3), {"LS      ", 30, 30, {1, 1, 0, 0, 0}}},
       true},
      {"insert and delete",
       "4\n1\nLS\n12\n14\n1,2\n2\n3\n5\n",
       {madeBed(1), {"LS      ", 12, 14, {1, 2, 0, 0, 0}}, madeBed(3)},
       false},
      {"next page", "3\n5\n", kThreeBeds, false},
      // Any other option asks for a record and leaves the well as 5 does; so does an
      // empty answer.
      {"another option", "9\n7\n", kThreeBeds, false},
      {"empty option", "\n", kThreeBeds, false},
  };
  for (const auto& c : cases) {
    makeWells({{"W-1", 3}, {"W-2", 2}});
    EXPECT_EQ(edit("W-1\n" + std::string(c.keys) + "\n"), 0) << c.name << screens;
    EXPECT_EQ(header().wellCount, c.appended ? 3 : 2) << c.name;
    EXPECT_EQ(storedBeds(c.appended ? 3 : 1), c.beds) << c.name;
    EXPECT_EQ(biolib::isDeleted(well(1)), c.appended) << c.name;
    EXPECT_EQ(storedBeds(2), (std::vector<Bed>{madeBed(1), madeBed(2)})) << c.name;
    if (std::string(c.name) == "another option") {
      EXPECT_NE(screens.find("Enter Option: ? 9                      After Record(0 FOR BEGINNING): ? 7\n"),
                std::string::npos);
    }
  }
}

TEST_F(UnitEditor, TheHeaderLineIsChangedAndWrittenInPlace) {
  struct Case {
    const char* latitude;
    const char* longitude;
    double expectedLatitude;
    double expectedLongitude;
    bool invalidCode;
  };
  // An empty letter is N for the latitude and W for the longitude; letters are
  // upper-cased. Any other letter is told and takes the sign of the last valid one (none
  // yet: 0).
  const Case cases[] = {
      {"40,30,0,n", "105,15,0,", 40.5, -105.25, false}, {"40,30,0,", "105,15,0,e", 40.5, 105.25, false},
      {"-40,30,0,S", "10,90,0,w", -40.5, -11.5, false}, {"10,0,0,X", "20,0,0,W", 0, -20, true},
      {"10,0,0,S", "20,0,0,NORTH", -10, -20, true},
  };
  for (const auto& c : cases) {
    makeWells({{"W-1", 3}});
    std::string keys = std::string("W-1\n1\n0\nW-9\n") + c.latitude + "\n" + c.longitude + "\n1200\n300\n45\n60\n5\n\n";
    EXPECT_EQ(edit(keys), 0) << c.latitude;
    EXPECT_EQ(header().wellCount, 1);
    EXPECT_EQ(well(1), (biolib::WellRecord{.wellId = "W-9         ",
                                           .topElevation = 1200,
                                           .totalDepth = 300,
                                           .firstBedRecord = 6,
                                           .lastBedRecord = 8,
                                           .latitude = c.expectedLatitude,
                                           .longitude = c.expectedLongitude,
                                           .bearing = 45,
                                           .plunge = 60}))
        << c.latitude << " " << c.longitude;
    EXPECT_EQ(screens.find("INVALID CODE\n") != std::string::npos, c.invalidCode) << c.latitude;
  }
  // The page shows the header as changed; empty answers keep the values.
  makeWells({{"W-1", 3}});
  EXPECT_EQ(edit("W-1\n1\n0\n\n37,7,30,N\n122,15,0,W\n\n\n\n\n"), 3);
  EXPECT_EQ(lastScreen()[0], "W-1         37  7  30    N   122 15 0     W 1000  30  0  90");
}

TEST_F(UnitEditor, TheNumericVariablesAskedFollowTheVariableCount) {
  struct Case {
    float variableCount;
    const char* prompt;  // empty: none asked
    const char* answer;
    Values inserted;
  };
  // The inserted bed starts from zero, not from the bed that was moved down.
  const Case cases[] = {
      {0, "", "", {0, 0, 0, 0, 0}},
      {1, "ENTER NUMERIC VARIABLE(N): ", "7\n", {7, 0, 0, 0, 0}},
      {3, "ENTER NUMERIC VARIABLES(N,N,N): ", "7,8,9\n", {7, 8, 9, 0, 0}},
      {5, "ENTER NUMERIC VARIABLES(N,N,N,N,N): ", "1,2,3,4,5\n", {1, 2, 3, 4, 5}},
      {6, "", "", {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    makeWells({{"W-1", 3}}, c.variableCount);
    EXPECT_EQ(edit("W-1\n4\n1\nLS\n12\n14\n" + std::string(c.answer) + "5\n\n"), 0) << c.variableCount;
    auto beds = storedBeds(2);
    ASSERT_EQ(beds.size(), 4u);
    EXPECT_EQ(beds[1], (Bed{"LS      ", 12, 14, c.inserted})) << c.variableCount;
    EXPECT_EQ(beds[2], madeBed(2));
    bool asked = std::string(c.prompt).size() > 0;
    EXPECT_EQ(screens.find("\n" + std::string(asked ? c.prompt : "ENTER NUMERIC")) != std::string::npos, asked)
        << c.variableCount;
  }
}

TEST_F(UnitEditor, AVariableASingleCannotHoldIsAskedAgain) {
  // As at the entry of beds: the answer is refused, not stored as an infinity.
  for (const char* command : {"1\n2\nSH\n\n\n", "4\n1\nLS\n12\n14\n"}) {
    makeWells({{"W-1", 3}});
    EXPECT_EQ(edit("W-1\n" + std::string(command) + "1e39,1\n-1e39,2\n7,8\n5\n\n"), 0) << command;
    EXPECT_NE(screens.find("ENTER NUMERIC VARIABLES(N,N): 1e39,1\nOverflow\nRedo from start\n"
                           "ENTER NUMERIC VARIABLES(N,N): -1e39,2\nOverflow\nRedo from start\n"
                           "ENTER NUMERIC VARIABLES(N,N): 7,8"),
              std::string::npos)
        << command << screens;
    auto beds = storedBeds(header().wellCount == 1 ? 1 : 2);
    ASSERT_GE(beds.size(), 2u) << command;
    EXPECT_EQ(beds[1].values[0], 7) << command;
    EXPECT_EQ(beds[1].values[1], 8) << command;
  }
}

TEST_F(UnitEditor, AnIdentifierNotInTheTableIsAskedAgain) {
  struct Case {
    const char* command;
    int beeps;
  };
  // An insert beeps once more than a change.
  for (const Case& c : {Case{"1\n1\n", 1}, Case{"4\n0\n", 2}}) {
    makeWells({{"W-1", 3}});
    EXPECT_EQ(edit("W-1\n" + std::string(c.command) + "XX\n"), 3) << c.command;
    auto s = lastScreen();
    EXPECT_EQ(s[16], "ENTER BED IDENTIFICATION: ?") << c.command;
    EXPECT_EQ(s[23], "INVALID BED IDENTIFICATION. RE-ENTER") << c.command;
    EXPECT_EQ(beeps, c.beeps) << c.command;
  }
}

TEST_F(UnitEditor, AnEmptyBedIdentifierCancelsWhatCannotGoOn) {
  qvcommon::BedIdTable noSandstone;
  noSandstone.entries = {{"SH      "}, {"LS      "}};
  struct Case {
    const char* name;
    const char* keys;
    qvcommon::BedIdTable table;
  };
  const Case cases[] = {
      {"insert", "4\n1\n\n", qvtest::testBedTable()},
      {"insert after a refusal", "4\n1\nXX\n\n", qvtest::testBedTable()},
      {"change of a bed not in the table", "1\n1\n\n", noSandstone},
      {"insert, empty table", "4\n0\n\n", qvcommon::BedIdTable{}},
      {"change, empty table", "1\n2\n\n", qvcommon::BedIdTable{}},
  };
  for (const auto& c : cases) {
    makeWells({{"W-1", 3}});
    auto index = indexBytes();
    auto beds = bedBytes();
    EXPECT_EQ(edit("W-1\n" + std::string(c.keys) + "5\n\n", c.table), 0) << c.name;
    EXPECT_EQ(screensAsking(15, kOptionPrompt).size(), 2u) << c.name;
    EXPECT_EQ(screens.find("ENTER DEPTH TO TOP"), std::string::npos) << c.name;
    EXPECT_EQ(indexBytes(), index) << c.name;
    EXPECT_EQ(bedBytes(), beds) << c.name;
  }
}

TEST_F(UnitEditor, AWellWithAFullArrayTakesNoInsert) {
  makeWells({{"W-1", 250}});
  auto index = indexBytes();
  EXPECT_EQ(edit("W-1\n4\n250\n5\n\n"), 0);
  EXPECT_EQ(screens.find("ENTER BED IDENTIFICATION"), std::string::npos);
  auto pages = screensAsking(15, kOptionPrompt);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1][23], "NO ROOM FOR ANOTHER BED: A WELL HOLDS AT MOST 250 BED RECORDS");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(indexBytes(), index);
}

TEST_F(UnitEditor, BedLinesStopAboveTheMessageRowHoweverManyAreInserted) {
  makeWells({{"W-1", 10}});
  std::string keys = "W-1\n";
  auto insertAfter = [&](int k) { keys += "4\n" + std::to_string(k) + "\nLS\n\n\n0,0\n"; };
  for (int k = 10; k < 13; ++k) insertAfter(k);
  EXPECT_EQ(edit(keys), 3);
  // Three inserts widen the range to 1-13: the last line lies under the option prompt.
  auto s = lastScreen();
  for (int row = 3; row <= 14; ++row) EXPECT_EQ(bedOnRow(s, row), row - 2) << row;
  EXPECT_EQ(s[14], "Enter Option: ? 00.00   100.00    0.00   0.00   0.00   0.00   0.00");
  EXPECT_EQ(s[15], "");

  for (int k = 13; k < 30; ++k) insertAfter(k);
  EXPECT_EQ(edit(keys), 3);
  s = lastScreen();
  for (int row = 16; row <= 23; ++row) EXPECT_EQ(bedOnRow(s, row), row - 2) << row;
  EXPECT_EQ(s[23], "");
  EXPECT_EQ(s[24], kCommandLine);

  // The next page starts at bed 11, and leaving appends the well with all 30 beds.
  EXPECT_EQ(edit(keys + "3\n"), 3);
  s = lastScreen();
  EXPECT_EQ(bedOnRow(s, 3), 11);
  EXPECT_EQ(bedOnRow(s, 22), 30);
  EXPECT_EQ(bedOnRow(s, 23), 0);
  EXPECT_EQ(edit(keys + "5\n\n"), 0);
  EXPECT_EQ(storedBeds(2).size(), 30u);
}

TEST_F(UnitEditor, WellsWithoutARunOfBedsAreNotFound) {
  makeWells({{"W-1", 3}, {"W-2", 0}, {"W-3", 3, true}, {"W-4", 300}});
  struct Case {
    const char* id;
    const char* told;
  };
  const Case cases[] = {
      {"W-2", "RECORDS FOR WELL W-2          NOT FOUND"},
      {"W-3", "RECORDS FOR WELL W-3          NOT FOUND"},
      {"w-1", "RECORDS FOR WELL w-1          NOT FOUND"},
      {"W-9", "RECORDS FOR WELL W-9          NOT FOUND"},
      {"W-4", "WELL W-4 HAS 300 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(edit(std::string(c.id) + "\n"), 3) << c.id;
    auto s = lastScreen();
    EXPECT_EQ(s[0], c.told) << c.id;
    EXPECT_EQ(s[1], "ENTER WELL NUMBER(cr TO EXIT): ?") << c.id;
  }
}

TEST_F(UnitEditor, AnEmptyRunOpensWithTheHeaderAloneAndGrowsByAppending) {
  makeWells({{"W-1", 3}, {"W-5", -1}});
  EXPECT_EQ(edit("W-5\n"), 3);
  auto s = lastScreen();
  for (int row = 2; row <= 14; ++row) EXPECT_EQ(s[static_cast<std::size_t>(row - 1)], "") << row;
  EXPECT_EQ(edit("W-5\n4\n0\nSS\n\n5\n1,1\n5\n\n"), 0);
  EXPECT_EQ(header().wellCount, 3);
  EXPECT_EQ(storedBeds(3), (std::vector<Bed>{{"SS      ", 0, 5, {1, 1, 0, 0, 0}}}));
  EXPECT_EQ(well(2).wellId, std::string(12, ' '));
}

// What the two files hold after a well is left: the bytes of each record written.
// A well record of a made 3-bed well (at 40 N, 105 W, vertical, 30 deep).
std::vector<std::uint8_t> wellBytes(const std::string& id, float topElevation, float first, float last) {
  return qvtest::wellRecordBytes({.wellId = id,
                                  .topElevation = topElevation,
                                  .totalDepth = 30,
                                  .firstBedRecord = first,
                                  .lastBedRecord = last,
                                  .latitude = 40,
                                  .longitude = -105,
                                  .plunge = 90});
}

TEST_F(UnitEditor, AWellThatDidNotGrowIsWrittenInPlace) {
  makeWells({{"W-1", 3}, {"W-2", 2}});
  auto index = indexBytes();
  auto beds = bedBytes();
  EXPECT_EQ(edit("W-1\n2\n2\n5\n\n"), 0);
  auto newIndex = indexBytes();
  auto newBeds = bedBytes();
  ASSERT_EQ(newIndex.size(), index.size());
  ASSERT_EQ(newBeds.size(), beds.size());
  // The header's numbers as read; its bytes 29-52 carry what the record image held.
  EXPECT_EQ(recordBytes(newIndex, 52, 1, 1, 28), recordBytes(index, 52, 1, 1, 28));
  EXPECT_EQ(recordBytes(newIndex, 52, 2, 1, 52), wellBytes("W-1", 1000, 6, 7));
  EXPECT_EQ(recordBytes(newIndex, 52, 3, 1, 52), recordBytes(index, 52, 3, 1, 52));
  // Bed 3 moved up into record 7; record 8 keeps the old bed 3, no longer referenced.
  EXPECT_EQ(recordBytes(newBeds, 36, 6, 1, 36), recordBytes(beds, 36, 6, 1, 36));
  EXPECT_EQ(
      recordBytes(newBeds, 36, 7, 1, 36),
      RecordBytes().text("SS", 8).single(20).single(30).single(3).single(6).single(9).single(12).single(15).get());
  for (int r = 8; r <= 10; ++r) EXPECT_EQ(recordBytes(newBeds, 36, r, 1, 36), recordBytes(beds, 36, r, 1, 36)) << r;
  EXPECT_EQ(recordBytes(newBeds, 36, 1, 1, 36 * 5), recordBytes(beds, 36, 1, 1, 36 * 5));
}

TEST_F(UnitEditor, AWellThatGrewIsAppendedAndItsOldRecordMarked) {
  makeWells({{"W-1", 3}, {"W-2", 2}});
  auto index = indexBytes();
  auto beds = bedBytes();
  // One more bed and a new top elevation; then the appended well is edited once more.
  EXPECT_EQ(edit("W-1\n4\n3\nLS\n\n40\n1,2\n1\n0\n\n40,0,0,N\n105,0,0,W\n900\n\n\n\n5\nW-1\n2\n1\n5\n\n"), 0);
  auto newIndex = indexBytes();
  auto newBeds = bedBytes();
  ASSERT_EQ(newIndex.size(), index.size() + 52);
  ASSERT_EQ(newBeds.size(), beds.size() + 4 * 36);
  EXPECT_EQ(recordBytes(newIndex, 52, 1, 1, 28),
            RecordBytes().single(3).single(1).single(14).single(2).single(0).single(0).single(0).get());
  EXPECT_EQ(recordBytes(newIndex, 52, 2, 1, 52), wellBytes("", 900, -6, -8));
  EXPECT_EQ(recordBytes(newIndex, 52, 3, 1, 52), recordBytes(index, 52, 3, 1, 52));
  // Edited again after the append (the header read anew), the well lost its first bed
  // in place: its run is 11 to 13 of the new run 11 to 14.
  EXPECT_EQ(recordBytes(newIndex, 52, 4, 1, 52), wellBytes("W-1", 900, 11, 13));
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(recordBytes(newBeds, 36, r, 1, 36), recordBytes(beds, 36, r, 1, 36)) << r;
  EXPECT_EQ(recordBytes(newBeds, 36, 11, 1, 36), recordBytes(beds, 36, 7, 1, 36));
  EXPECT_EQ(recordBytes(newBeds, 36, 12, 1, 36), recordBytes(beds, 36, 8, 1, 36));
  EXPECT_EQ(recordBytes(newBeds, 36, 13, 1, 36),
            RecordBytes().text("LS", 8).single(30).single(40).single(1).single(2).single(0).single(0).single(0).get());
  // Record 14 keeps the bed that moved up, no longer referenced.
  EXPECT_EQ(recordBytes(newBeds, 36, 14, 1, 36), recordBytes(newBeds, 36, 13, 1, 36));
}

TEST_F(UnitEditor, AnIdentifierTakenFromAnotherWellFindsTheFirstOfThem) {
  makeWells({{"W-1", 3}, {"W-2", 2}});
  EXPECT_EQ(edit("W-2\n1\n0\nW-1\n40,0,0,N\n105,0,0,W\n7\n\n\n\n5\nW-1\n"), 3);
  EXPECT_EQ(well(2).wellId, "W-1         ");
  EXPECT_EQ(lastScreen()[0], "W-1         40  0  0     N   105 0  0     W 1000  30  0  90");
}

TEST_F(UnitEditor, RunsFromTheMenuAndLeavesTheFilesClosed) {
  makeWells({{"W-1", 3}});
  writeText("DB.BED", "SS,1,0,0,0,0\r\nSH,1,0,0,0,0\r\n");
  EXPECT_EQ(run("2\nDB\n\n7\nW-1\n2\n1\n5\n\n13\n", mainMenu), 0);
  EXPECT_EQ(storedBeds(1), (std::vector<Bed>{madeBed(2), madeBed(3)}));
}

}  // namespace
}  // namespace qvbore
