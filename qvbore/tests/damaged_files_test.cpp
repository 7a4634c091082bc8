// The options on data bases whose files are damaged, may only be read, or sit on a
// full disk: what each option tells, that it goes on or gives the menu back, and that
// the files keep every well and bed they held.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/testing/file_limits.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/well_fixture.h"

namespace qvbore {
namespace {

namespace fs = std::filesystem;
using qvtest::WellPlan;

// DB: W-1 with beds 6-7, W-2 with bed 8, W-3 with beds 9-11; LastBedRecord 11.
const std::vector<WellPlan> kThreeWells = {{"W-1", 2}, {"W-2", 1}, {"W-3", 3}};

// The options that save a well with a new run: the keys up to the save of W-1, after
// which the well prompt asks again.
struct Save {
  const char* name;
  int choice;
  std::string keys;
};
const Save kSaves[] = {
    {"option 6", 6, "W-1\nY\n\n\n\n\n\n"},
    {"option 7, the well grown", 7, "W-1\n4\n0\nLS\n\n\n1,2\n5\n"},
};

class DamagedFiles : public qvtest::WellFolder {
 protected:
  void SetUp() override {
    WellFolder::SetUp();
    makeWells(kThreeWells);
  }

 public:
  // A menu choice on DB as the menu runs it, failures it does not handle included.
  int choose(int choice, const std::string& keys) {
    return run(keys, [&](SharedState& s) {
      s.bedIds = qvtest::testBedTable();
      s.dataBaseName = kName;
      s.dbOpenFlag = "Y";
      qvbore::runOption(s, choice);
    });
  }
  void storeHeader(const std::function<void(biolib::DataBaseHeader&)>& change) {
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(kName);
    biolib::DataBaseHeader h = db.readHeader();
    change(h);
    db.writeHeader(h);
  }
  void storePointers(int wellNumber, float first, float last) {
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(kName);
    biolib::WellRecord w = db.readWell(static_cast<float>(wellNumber + 1));
    w.firstBedRecord = first;
    w.lastBedRecord = last;
    db.writeWell(static_cast<float>(wellNumber + 1), w);
  }
  bool shown(const std::string& text) const { return screens.find(text) != std::string::npos; }
};

// The listing tells what is wrong, lists what is there and goes on with the next well.
TEST_F(DamagedFiles, TheListingTellsTheDamageAndListsWhatTheFilesHold) {
  struct Case {
    const char* name;
    std::function<void(DamagedFiles&)> damage;
    std::string keys;
    std::vector<std::string> shownInOrder;
  } cases[] = {
      {"a flipped bit in WellCount",
       [](DamagedFiles& t) { t.storeHeader([](biolib::DataBaseHeader& h) { h.wellCount = 786432; }); },
       " S\nALL\n\n",
       {"DB.NDX HOLDS 3 WELL RECORDS, ITS HEADER SAYS 786432", "HIT ANY KEY TO CONTINUE", "W-3", "ENTER WELL IDENT"}},
      {"an index cut inside the last well",
       [](DamagedFiles&) { fs::resize_file("DB.NDX", 3 * 52 + 40); },
       " S\nALL\n\n",
       {"DB.NDX HOLDS 2 WELL RECORDS, ITS HEADER SAYS 3", "W-2", "ENTER WELL IDENT"}},
      {"a bed file cut inside the last run",
       [](DamagedFiles&) { fs::resize_file("DB.BSF", 10 * 36 + 20); },
       " S\nALL\n\n",
       {"DB.BSF ENDS AT RECORD 10, ITS HEADER SAYS 11", "W-3",
        "WELL W-3 HAS BED RECORDS 9 TO 11, BUT DB.BSF ENDS AT RECORD 10", "ENTER WELL IDENT"}},
      {"a bed pointer beyond any record",
       [](DamagedFiles& t) { t.storePointers(2, 2e7f, 2e7f); },
       "S\nALL\n\n",
       {"W-2", "WELL W-2 HAS BED RECORDS 20000000 TO 20000000, BUT DB.BSF ENDS AT RECORD 11", "W-3",
        "SS            0.0       10.0", "ENTER WELL IDENT"}},
      // Before the first bed: a record number that rounds to none, and the corners.
      {"a bed pointer below any record",
       [](DamagedFiles& t) { t.storePointers(2, 0.4f, 3); },
       "S\nALL\n\n",
       {"W-2", "WELL W-2 HAS BED RECORDS .4 TO 3, BUT THE BEDS OF DB.BSF START AT RECORD 6", "W-3",
        "ENTER WELL IDENT"}},
      {"a bed run over the title and corners",
       [](DamagedFiles& t) { t.storePointers(2, 2, 4); },
       "S\nALL\n\n",
       {"W-2", "WELL W-2 HAS BED RECORDS 2 TO 4, BUT THE BEDS OF DB.BSF START AT RECORD 6", "W-3", "ENTER WELL IDENT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeWells(kThreeWells);
    c.damage(*this);
    ASSERT_EQ(choose(8, c.keys), 0);
    std::size_t at = 0;
    for (const std::string& text : c.shownInOrder) {
      at = screens.find(text, at);
      ASSERT_NE(at, std::string::npos) << text;
    }
    // No well is made up of the records past the end of the index.
    EXPECT_EQ(screenList().back().find("NO BED RECORDS"), std::string::npos);
  }
  // The printer's summary of a header that counts 786432 wells has three lines.
  makeWells(kThreeWells);
  storeHeader([](biolib::DataBaseHeader& h) { h.wellCount = 786432; });
  ASSERT_EQ(choose(8, " P\nPALL\n\n"), 0);
  const std::string lines = printed();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3 + 3);
}

// A run of more beds than an integer holds is shown as a number, with what is wrong
// with it; the well is deleted and recovered like any other.
TEST_F(DamagedFiles, DeleteAndRecoverShowAWellWithPointersBeyondAnyRecord) {
  storePointers(2, 1, 3e9f);
  ASSERT_EQ(choose(4, "W-2\nY\n\n"), 0);
  EXPECT_TRUE(shown(" 3E+09 "));
  EXPECT_TRUE(shown("BED RECORDS\nWELL W-2 HAS BED RECORDS 1 TO 3E+09, BUT DB.BSF ENDS AT RECORD 11\nDELETE? (Y/N)"));
  EXPECT_EQ(well(2).firstBedRecord, -1);
  EXPECT_EQ(well(2).lastBedRecord, -3e9f);
  ASSERT_EQ(choose(5, "W-2\n\n"), 0);
  EXPECT_TRUE(shown("WELL W-2 HAS BED RECORDS 1 TO 3E+09, BUT DB.BSF ENDS AT RECORD 11\nWELL W-2 RECOVERED"));
  EXPECT_EQ(well(2).lastBedRecord, 3e9f);
}

// A header whose LastBedRecord is too low must not send a new run over another well's
// beds: options 6 and 7 write after the last record the bed file holds.
TEST_F(DamagedFiles, ASaveAfterAHeaderThatCountsTooFewBedsOverwritesNoBeds) {
  for (const Save& c : kSaves) {
    SCOPED_TRACE(c.name);
    makeWells(kThreeWells);
    storeHeader([](biolib::DataBaseHeader& h) { h.lastBedRecord = 7; });
    const auto before = bedBytes();
    ASSERT_EQ(choose(c.choice, c.keys + "\n"), 0);
    const auto after = bedBytes();
    ASSERT_GT(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "a bed record was overwritten";
    EXPECT_EQ(storedBeds(2).size(), 1u);
    EXPECT_EQ(storedBeds(3).size(), 3u);
    EXPECT_EQ(header().lastBedRecord, static_cast<float>(after.size() / 36));
  }
}

// On read-only media, or without the permission to write, the options that change the
// data base say so and give the menu back; the listing works.
TEST_F(DamagedFiles, ADataBaseThatMayOnlyBeReadIsListedAndNotChanged) {
  for (const char* file : {"DB.NDX", "DB.BSF"}) fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
  const auto indexBefore = indexBytes();
  platform::testing::ActingAsOrdinaryUser::openToOthers(dir_);
  platform::testing::ActingAsOrdinaryUser ordinaryUser;
  for (int choice : {4, 5, 6, 7}) {
    SCOPED_TRACE(choice);
    ASSERT_EQ(choose(choice, " "), 0);
    EXPECT_TRUE(shown("DATA BASE DB IS READ-ONLY: THIS OPTION CANNOT CHANGE IT\nHIT ANY KEY TO CONTINUE"));
  }
  ASSERT_EQ(choose(8, "S\nALL\n\n"), 0);
  EXPECT_TRUE(shown("W-3"));
  EXPECT_FALSE(shown("AN ERROR"));
  // Started again over itself: refused, and the name asked again.
  ASSERT_EQ(choose(1, "DB\nY\n \n"), 0);
  EXPECT_TRUE(shown("DATA BASE DB IS READ-ONLY: IT CANNOT BE STARTED AGAIN\nHIT ANY KEY TO RETRY"));
  EXPECT_EQ(indexBytes(), indexBefore);
}

// A full disk during a save is told with the file, and the menu comes back; the
// files hold the data base as it was before the save.
TEST_F(DamagedFiles, AFullDiskDuringASaveIsToldAndTheMenuComesBack) {
  for (const Save& c : kSaves) {
    SCOPED_TRACE(c.name);
    makeWells(kThreeWells);
    const auto indexBefore = indexBytes();
    {
      platform::testing::FileSizeLimit fullDisk(11 * 36);
      ASSERT_EQ(choose(c.choice, c.keys + " "), 0);
    }
    EXPECT_TRUE(
        shown("AN ERROR       61            HAS OCCURRED(SEE BASICA MANUAL\nFILE DB.BSF: Disk full\n"
              "HIT ANY KEY TO CONTINUE"));
    EXPECT_EQ(indexBytes(), indexBefore);
    EXPECT_EQ(bedBytes().size(), 11u * 36u);
  }
}

// The empty pair an interrupted start leaves is no data base.
TEST_F(DamagedFiles, AnIndexWithoutItsHeaderIsNotOpened) {
  writeText("EMPTY.NDX", "");
  writeText("EMPTY.BSF", "");
  std::string name = "x";
  ASSERT_EQ(run("EMPTY\n \n\n", [&](SharedState& s) { openExistingDataBase(s, name, 0); }), 0);
  EXPECT_TRUE(
      shown("AN ERROR HAS OCCURRED OPENING DATA BASE EMPTY\nFILE EMPTY.NDX HOLDS NO HEADER: IT IS NOT A "
            "DATA BASE\nCHECK DATA BASE NAME. HIT ANY KEY TO RETRY"));
  EXPECT_EQ(name, "");
}

}  // namespace
}  // namespace qvbore
