/*
 * Drives enterUnitRecords with scripted answers on a small data base named db, then checks the
 * prompts shown and what the index and bed files hold afterwards. A script answers in a fixed
 * order: the well, Y if it already has beds, top elevation, total depth, bearing, plunge, then
 * beds until an empty identifier, and at last an empty well identifier to leave. One missing or
 * extra answer shifts all that follow, so a change in the order of prompts means changing the
 * scripts too. The record numbers expected rest on one rule: a save puts the stored beds and the
 * new ones together behind the last bed record in use and points the well there.
 */
#include <gtest/gtest.h>

#include "biolib/testing/record_bytes.h"
#include "platform/testing/scratch_files.h"
#include "qvbore/bed_identifiers.h"
#include "qvbore/options.h"
#include "qvbore/tests/data_base_fixture.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

using biolib::WellRecord;
using qvtest::Bed;
using qvtest::cornerWell;
using qvtest::writeDataBase;

// SS, SH and LS are the identifiers an entry can accept after this file is loaded; the tests type
// sh to be refused, as the match is by case.
constexpr char kBedFile[] = "SS,1,0,0,0,0\r\nSH,2,1,1,0.1,45\r\nLS,3,0,0,0,0\r\n";

// Each test writes its own data base, calls enter with the answers, and reads the result back
// through stored, so the checks see the files and not the arrays in memory.
class UnitEntry : public qvtest::DataBaseFolder {
 protected:
  void SetUp() override {
    DataBaseFolder::SetUp();
    writeText("db.bed", kBedFile);
  }

  // Option 6 on data base db, with the bed identifiers of db.bed read first unless
  // noBedFile; the data base pair must be closed on return.
  int enter(const std::string& keys, bool noBedFile = false) {
    // loadBedIdentifiers takes its file name from the same key script, so the name has to come
    // before the answers to the option itself.
    std::string bedKeys = noBedFile ? "" : "db.bed\n";
    return run(bedKeys + keys, [&](SharedState& s) {
      if (!noBedFile) loadBedIdentifiers(s, s.bedFileName);
      // With 7 in place beforehand, a variable that the entry fails to clear is stored as 7 and
      // fails the tests that expect 0 beyond the variable count.
      for (auto& values : s.bedArrays.bedValues) values.fill(7);  // left from an earlier well
      enterUnitRecords(s, "db");
      // The channels belong to the shared state, which is at hand only inside this routine, so
      // they are checked here for every script that comes back from the option.
      EXPECT_FALSE(s.pc.files.isOpen(biolib::kInputIndexChannel));
      EXPECT_FALSE(s.pc.files.isOpen(biolib::kInputBedChannel));
    });
  }

  // A copy of the data base as read from disk after a run. The number of records in the bed file
  // is kept apart from the beds of the wells, because runs that no well points to any more still
  // take up room.
  struct Stored {
    biolib::DataBaseHeader header;
    std::vector<WellRecord> wells;
    std::vector<std::vector<Bed>> beds;  // of each well, as its pointers give them
    std::size_t bedFileRecords = 0;
  };
  // Call this after enter has returned. The record count comes from the length of the bed file, so
  // it also counts the title, the corners and abandoned runs.
  Stored stored() {
    Stored out;
    qvtest::StoredDataBase db = qvtest::readDataBase("db");
    out.header = db.header;
    for (const qvtest::StoredWell& well : db.wells) {
      out.wells.push_back(well.record);
      out.beds.push_back(well.beds);
    }
    out.bedFileRecords = platform::readWholeFile("db.BSF").size() / biolib::kBedRecordLength;
    return out;
  }

  // As the first run in a data base these take records 6 and 7, behind the five for title and
  // corners. The last bottom, 30, is the default top offered for the first new bed.
  static std::vector<Bed> twoBeds() {
    return {{"SS      ", 0, 10, {1, 2, 0, 0, 0}}, {"SH      ", 10, 30, {3, 4, 0, 0, 0}}};
  }
};

TEST_F(UnitEntry, NewBedsFollowTheStoredOnesAndTheWholeRunIsWrittenAnew) {
  writeDataBase("db", {.title = "T", .variableCount = 2, .wells = {cornerWell("W1", twoBeds())}});  // records 6 and 7
  // After the refused sh, SH takes the default top 30 and gets bottom 40; LS starts at 35 and its
  // empty bottom takes that top. The last two empty answers end the beds and then the option.
  int status = enter("W1\nY\n120\n300\n45\n80\nsh\nSH\n\n40\n1.5,2\nLS\n35\n\n-1,.5\n\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("THERE ARE  2  BED RECORDS CURRENTLY\nDO YOU WANT TO CONTINUE? (Y/N): ? Y\n"
                         "ENTER TOP ELEVATION: ? 120\nENTER TOTAL DEPTH:   ? 300\n"
                         "ENTER BEARING:       ? 45\nENTER PLUNGE:        ? 80\n"
                         // Not upper-cased, so sh is not in the list.
                         "ENTER BED IDENTIFIER : ? sh\nINVALID BED IDENTIFIER - RE-ENTER\n"
                         "ENTER BED IDENTIFIER : ? SH\n"
                         // The first new bed starts by default at the bottom of the last stored one.
                         "ENTER DEPTH TO TOP( 30): ?\nENTER DEPTH TO BOTTOM( 30): ? 40\n"
                         "ENTER NUMERIC VARIABLES(N,N): 1.5,2\n"
                         "ENTER BED IDENTIFIER : ? LS\nENTER DEPTH TO TOP( 40): ? 35\n"
                         "ENTER DEPTH TO BOTTOM( 35): ?\nENTER NUMERIC VARIABLES(N,N): -1,.5\n"
                         "ENTER BED IDENTIFIER : ?\nENTER WELL IDENT(cr TO EXIT): ?\n"),
            std::string::npos)
      << screens;
  Stored s = stored();
  EXPECT_EQ(s.header.wellCount, 1);
  // The old run ends at 7, so two copied and two new beds fill records 8 to 11.
  EXPECT_EQ(s.header.lastBedRecord, 11);
  EXPECT_EQ(s.bedFileRecords, 11u);  // the old run stays in the file
  EXPECT_EQ(s.wells[0], (WellRecord{.wellId = qvcommon::fixWidth("W1", 12),
                                    .topElevation = 120,
                                    .totalDepth = 300,
                                    .firstBedRecord = 8,
                                    .lastBedRecord = 11,
                                    .latitude = 37.125,
                                    .longitude = -122.25,
                                    .bearing = 45,
                                    .plunge = 80}));
  // LS begins at 35 although the bed before it ends at 40: the default top is only an offer, and
  // an overlapping answer is accepted.
  const std::vector<Bed> expected = {
      twoBeds()[0], twoBeds()[1], {"SH      ", 30, 40, {1.5f, 2, 0, 0, 0}}, {"LS      ", 35, 35, {-1, .5f, 0, 0, 0}}};
  EXPECT_EQ(s.beds[0], expected);
}

TEST_F(UnitEntry, TheSaveWritesTheRunTheWellAndTheHeaderByteForByte) {
  using qvtest::RecordBytes;
  using qvtest::recordBytes;
  writeDataBase("db", {.title = "T", .variableCount = 2, .wells = {cornerWell("W1", twoBeds())}});  // records 6 and 7
  auto beds = qvtest::fileBytes("db.BSF");
  EXPECT_EQ(enter("W1\nY\n120\n300\n45\n80\nLS\n\n40\n1.5,2\n\n\n"), 0) << screens;
  auto newIndex = qvtest::fileBytes("db.NDX");
  auto newBeds = qvtest::fileBytes("db.BSF");
  // The index holds the header and one well. The bed file holds 7 old records and a new run of 2
  // copies and 1 entered bed, 10 in all.
  ASSERT_EQ(newIndex.size(), 2u * 52);
  ASSERT_EQ(newBeds.size(), 10u * 36);
  // The header's numbers, HeaderWord2 1 and LastBedRecord at the end of the new run,
  // then the three reserved singles 0.
  EXPECT_EQ(recordBytes(newIndex, 52, 1, 1, 28),
            RecordBytes().single(1).single(1).single(10).single(2).single(0).single(0).single(0).get());
  // The fields fill the record exactly: 12 bytes of text, four singles, two doubles and two
  // singles make 12 + 16 + 16 + 8 = 52.
  EXPECT_EQ(recordBytes(newIndex, 52, 2, 1, 52), RecordBytes()
                                                     .text("W1", 12)
                                                     .single(120)
                                                     .single(300)
                                                     .single(8)
                                                     .single(10)
                                                     .dbl(37.125)
                                                     .dbl(-122.25)
                                                     .single(45)
                                                     .single(80)
                                                     .get());
  // The title, the corners and the old run stay as they were.
  EXPECT_EQ(recordBytes(newBeds, 36, 1, 1, 7 * 36), recordBytes(beds, 36, 1, 1, 7 * 36));
  // The copies must equal their originals in all 36 bytes, so a stored bed goes through the arrays
  // in memory without any change.
  EXPECT_EQ(recordBytes(newBeds, 36, 8, 1, 36), recordBytes(beds, 36, 6, 1, 36));
  EXPECT_EQ(recordBytes(newBeds, 36, 9, 1, 36), recordBytes(beds, 36, 7, 1, 36));
  EXPECT_EQ(
      recordBytes(newBeds, 36, 10, 1, 36),
      RecordBytes().text("LS", 8).single(30).single(40).single(1.5f).single(2).single(0).single(0).single(0).get());
}

TEST_F(UnitEntry, WellsAreFoundByTheirExactIdentifierInRecordOrder) {
  // A second record with the same identifier is never reached.
  writeDataBase("db", {.title = "T", .wells = {cornerWell("W1"), cornerWell("W1"), cornerWell("W 2")}});
  // Case and inner blanks count, so w1 and W2 fail, while the trailing blank of "W 2 " is lost in
  // the padding to 12 characters. None of these wells has beds, so no Y is needed.
  int status = enter("w1\nW2\nW 2 \n\n\n\n\n\nW1\n1\n\n\n\n\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("RECORDS FOR WELL w1           NOT FOUND\n"), std::string::npos);
  EXPECT_NE(screens.find("RECORDS FOR WELL W2           NOT FOUND\n"), std::string::npos);
  Stored s = stored();
  EXPECT_EQ(s.wells[0].topElevation, 1);
  EXPECT_EQ(s.wells[1].topElevation, 1234);
  // The 0 comes from the empty answer, which shows that "W 2 " did reach the third record.
  EXPECT_EQ(s.wells[2].topElevation, 0);
}

TEST_F(UnitEntry, AWellWithoutBedsSkipsTheQuestionAndIsSavedWithAnEmptyRun) {
  // The header word starts at 0 so that the 1 found later can only come from the save.
  writeDataBase("db", {.title = "T", .headerWord2 = 0, .wells = {cornerWell("OTHER", twoBeds()), cornerWell("NEW")}});
  // Every answer empty: top 0, depth 0, bearing 0, plunge 90, no bed.
  int status = enter("NEW\n\n\n\n\n\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("THERE ARE  0  BED RECORDS CURRENTLY\nENTER TOP ELEVATION: ?\n"), std::string::npos);
  Stored s = stored();
  EXPECT_EQ(s.header.headerWord2, 1);
  EXPECT_EQ(s.header.lastBedRecord, 7);
  const WellRecord& w = s.wells[1];
  // An empty run has its last record one below its first: OTHER ends at 7, so NEW gets 8 to 7,
  // which is 7 - 8 + 1 = 0 beds.
  EXPECT_EQ(w.firstBedRecord, 8);
  EXPECT_EQ(w.lastBedRecord, 7);
  EXPECT_EQ(w.topElevation, 0);
  EXPECT_EQ(w.totalDepth, 0);
  EXPECT_EQ(w.bearing, 0);
  EXPECT_EQ(w.plunge, 90);
}

TEST_F(UnitEntry, EmptyAnswersCopyTheStoredBedsToANewRun) {
  writeDataBase("db", {.title = "T", .wells = {cornerWell("W1", twoBeds())}});
  // A small y is accepted as well. The six empty answers are four for the header values, one for
  // the bed identifier and one for the next well.
  int status = enter("W1\ny\n\n\n\n\n\n\n");
  EXPECT_EQ(status, 0) << screens;
  Stored s = stored();
  EXPECT_EQ(s.wells[0].firstBedRecord, 8);
  EXPECT_EQ(s.wells[0].lastBedRecord, 9);
  EXPECT_EQ(s.wells[0].plunge, 90);
  ASSERT_EQ(s.beds[0].size(), 2u);
  EXPECT_EQ(s.beds[0][1].bottom, 30);
  EXPECT_EQ(s.bedFileRecords, 9u);
}

TEST_F(UnitEntry, NoAtTheContinueQuestionWritesNothing) {
  writeDataBase("db", {.title = "T", .wells = {cornerWell("W1", twoBeds())}});
  std::string index = platform::readWholeFile("db.NDX");
  std::string beds = platform::readWholeFile("db.BSF");
  // An empty answer counts as no. The option then asks for a well again, so one more empty answer
  // ends each script.
  for (const char* answer : {"N\n", "n\n", "\n"}) {
    EXPECT_EQ(enter("W1\n" + std::string(answer) + "\n"), 0) << answer;
    EXPECT_EQ(screens.find("ENTER TOP ELEVATION"), std::string::npos) << answer;
    EXPECT_EQ(platform::readWholeFile("db.NDX"), index) << answer;
    EXPECT_EQ(platform::readWholeFile("db.BSF"), beds) << answer;
  }
}

TEST_F(UnitEntry, ADeletedWellIsFoundAndSavedLiveWithTheNewBedsOnly) {
  // Negative pointers mark a deleted well, and no run is stored for it, so the first free bed
  // record is 6.
  writeDataBase("db", {.title = "T", .wells = {cornerWell("GONE", -6, -7)}});
  int status = enter("GONE\n\n\n\n\nLS\n5\n9\n\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("THERE ARE  0  BED RECORDS CURRENTLY\nENTER TOP ELEVATION"), std::string::npos);
  Stored s = stored();
  // Both pointers are positive again, which makes the well live, and they span the one bed
  // entered.
  EXPECT_EQ(s.wells[0].firstBedRecord, 6);
  EXPECT_EQ(s.wells[0].lastBedRecord, 6);
  ASSERT_EQ(s.beds[0].size(), 1u);
  EXPECT_EQ(s.beds[0][0].id, "LS      ");
  EXPECT_EQ(s.beds[0][0].top, 5);
  // The variables of a bed are 0 when the data base has none.
  EXPECT_EQ(s.beds[0][0].values, (std::array<float, 5>{}));
  EXPECT_EQ(screens.find("NUMERIC VARIABLE"), std::string::npos);
}

TEST_F(UnitEntry, BearingAndPlungeOutsideTheirRangesAreAskedAgain) {
  struct Case {
    const char* bearing;
    const char* plunge;
    int refusals;
    float storedBearing, storedPlunge;
  };
  // The limits themselves are valid: 0 and 360 for the bearing, 0 and 90 for the plunge. In the
  // third case -1 and 90.5 are refused and 12 and 45 taken, which gives 2 refusals.
  const Case cases[] = {
      {"360", "0", 0, 360, 0},
      {"0", "90", 0, 0, 90},
      {"-1\n12", "90.5\n45", 2, 12, 45},
      {"360.5\n360", "-0.5\n0", 2, 360, 0},
  };
  for (const auto& c : cases) {
    writeDataBase("db", {.title = "T", .wells = {cornerWell("W")}});
    EXPECT_EQ(enter("W\n\n\n" + std::string(c.bearing) + "\n" + c.plunge + "\n\n\n"), 0) << c.bearing;
    int refusals = 0;
    std::string last = screenList().back();
    for (auto at = last.find("INVALID RESPONSE- TRY AGAIN\n"); at != std::string::npos;
         at = last.find("INVALID RESPONSE- TRY AGAIN\n", at + 1))
      ++refusals;
    EXPECT_EQ(refusals, c.refusals) << c.bearing;
    Stored s = stored();
    EXPECT_EQ(s.wells[0].bearing, c.storedBearing) << c.bearing;
    EXPECT_EQ(s.wells[0].plunge, c.storedPlunge) << c.bearing;
  }
}

TEST_F(UnitEntry, WithoutABedIdentifierFileEveryIdentifierIsRefused) {
  writeDataBase("db", {.title = "T", .wells = {cornerWell("W")}});
  // SS and LS would pass with the usual file loaded. Refusals do not end the entry, so an empty
  // identifier is still needed to save the well.
  int status = enter("W\n\n\n\n\nSS\nLS\n\n\n", true);
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("ENTER BED IDENTIFIER : ? SS\nINVALID BED IDENTIFIER - RE-ENTER\n"
                         "ENTER BED IDENTIFIER : ? LS\nINVALID BED IDENTIFIER - RE-ENTER\n"),
            std::string::npos);
  EXPECT_EQ(stored().beds[0].size(), 0u);
}

TEST_F(UnitEntry, TheNumberOfVariablesGivesThePrompt) {
  struct Case {
    float variableCount;
    const char* prompt;
    const char* answer;
    std::array<float, 5> values;
  };
  const Case cases[] = {
      {1, "ENTER NUMERIC VARIABLE(N): ", "4", {4, 0, 0, 0, 0}},
      {3, "ENTER NUMERIC VARIABLES(N,N,N): ", "1,2,3", {1, 2, 3, 0, 0}},
      {4, "ENTER NUMERIC VARIABLES(N,N,N,N): ", "1,2,3,4", {1, 2, 3, 4, 0}},
      {5, "ENTER NUMERIC VARIABLES(N,N,N,N,N): ", "1,2,3,4,5", {1, 2, 3, 4, 5}},
      // A count that is not 1 to 4 asks all five, as a data base from elsewhere may hold.
      {2.5f, "ENTER NUMERIC VARIABLES(N,N,N,N,N): ", "1,2,3,4,5", {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    writeDataBase("db", {.title = "T", .variableCount = c.variableCount, .wells = {cornerWell("W")}});
    // An answer with too many items, and one with a value beyond a single, are asked again.
    std::string answer = c.answer;
    auto lastComma = answer.rfind(',');
    // Only the last item is replaced, so "1,2,3" becomes "1,2,1e39" and "4" becomes "1e39". The
    // number of items stays right and the overflow alone causes the refusal.
    std::string overflow = (lastComma == std::string::npos ? "" : answer.substr(0, lastComma + 1)) + "1e39";
    EXPECT_EQ(enter("W\n\n\n\n\nSS\n\n1\n7,8,9,1,2,3\n" + overflow + "\n" + answer + "\n\n\n"), 0) << c.prompt;
    EXPECT_NE(screens.find(std::string(c.prompt) + "7,8,9,1,2,3\nRedo from start\n" + c.prompt + overflow +
                           "\nOverflow\nRedo from start\n" + c.prompt + answer + "\n"),
              std::string::npos)
        << c.prompt << screens;
    // Items taken from the refused answers must not remain: for one variable the stored values are
    // 4 and four zeros, with no 7 or 8 left over.
    EXPECT_EQ(stored().beds[0].at(0).values, c.values) << c.prompt;
  }
}

TEST_F(UnitEntry, AWellHoldsAtMostTheBedsTheArraysHold) {
  // One bed below the capacity, 249, leaves room for exactly one more.
  std::vector<Bed> beds(biolib::kMainBedCapacity - 1, Bed{"SS      ", 1, 2, {}});
  writeDataBase("db", {.title = "T", .wells = {cornerWell("FULL", beds)}});
  // The 250th bed is taken; then the entry ends with a message and the well is saved.
  int status = enter("FULL\ny\n\n\n\n\nLS\n\n\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("ENTER DEPTH TO BOTTOM( 2): ?\nA WELL CAN HOLD NO MORE THAN 250 BED RECORDS\n"
                         "ENTER WELL IDENT(cr TO EXIT): ?\n"),
            std::string::npos)
      << screens;
  Stored s = stored();
  // The last bed sits at index 249 and is saved with the rest, although no empty identifier was
  // typed to end the entry.
  ASSERT_EQ(s.beds[0].size(), 250u);
  EXPECT_EQ(s.beds[0][249].id, "LS      ");
}

TEST_F(UnitEntry, AWellLongerThanTheArraysIsReportedAndLeftAsItIs) {
  // One bed above the capacity makes 251, the smallest run that cannot be read into the arrays.
  writeDataBase(
      "db", {.title = "T",
             .wells = {cornerWell("LONG", std::vector<Bed>(biolib::kMainBedCapacity + 1, Bed{"SS      ", 1, 2, {}}))}});
  std::string index = platform::readWholeFile("db.NDX");
  // The second, empty answer is taken by the well prompt, so the refusal returns to that prompt
  // and does not end the option.
  int status = enter("LONG\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("ENTER WELL IDENT(cr TO EXIT): ? LONG\n"
                         "WELL LONG HAS 251 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ\n"
                         "ENTER WELL IDENT(cr TO EXIT): ?\n"),
            std::string::npos)
      << screens;
  EXPECT_EQ(platform::readWholeFile("db.NDX"), index);
}

}  // namespace
}  // namespace qvbore
