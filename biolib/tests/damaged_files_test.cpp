// Data bases whose files and header disagree: a header that counts more than the files
// hold, files cut short, bed pointers past the end, a header whose LastBedRecord is too
// low, a pair that may only be read. Records past the end of a file are never wells or
// beds, and no write lands on a record the files hold.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "biolib/data_base.h"
#include "biolib/tests/test_wells.h"
#include "biolib/well_updates.h"
#include "platform/testing/file_limits.h"
#include "platform/testing/scratch_files.h"

namespace {

namespace fs = std::filesystem;
using biolib::BedArrays;
using biolib::DataBase;
using biolib::DataBaseHeader;
using biolib::WellRecord;
using qvtest::fileBytes;
using qvtest::fillBeds;
using qvtest::newWell;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// DB: wells A (beds 6-8) and B (beds 9-11), header WellCount 2, LastBedRecord 11.
class TwoWells : public testing::Test {
 public:
  void SetUp() override {
    dir_ = qvtest::scratchDirForTest();
    fs::remove(file(".NDX"));
    fs::remove(file(".BSF"));
    db_.openDataBase(name());
    DataBaseHeader h;
    h.headerWord2 = 1;
    h.title = "TWO WELLS";
    db_.writeHeader(h);
    BedArrays beds(10);
    fillBeds(beds, 3, "A");
    biolib::appendWellWithBeds(db_, h, newWell("A"), beds, 3);
    fillBeds(beds, 3, "B");
    biolib::appendWellWithBeds(db_, h, newWell("B"), beds, 3);
    db_.close();
  }
  std::string name() const { return (dir_ / "DB").string(); }
  fs::path file(const char* extension) const { return dir_ / (std::string("DB") + extension); }
  void cut(const char* extension, std::uintmax_t bytes) { fs::resize_file(file(extension), bytes); }
  // The header as stored, with some of its numbers changed.
  void storeHeader(const std::function<void(DataBaseHeader&)>& change) {
    db_.openDataBase(name());
    DataBaseHeader h = db_.readHeader();
    change(h);
    db_.writeHeader(h);
    db_.close();
  }

  fs::path dir_;
  platform::FileChannels files_;
  DataBase db_{files_};
};

TEST_F(TwoWells, AHeaderThatClaimsMoreThanTheFilesHoldIsToldAndCutToThem) {
  struct Case {
    const char* name;
    std::function<void(TwoWells&)> damage;
    float wellCount;  // as used after the check
    std::vector<std::string> findings;
  };
  const std::string ndx = name() + ".NDX", bsf = name() + ".BSF";
  const Case cases[] = {
      {"intact", [](TwoWells&) {}, 2, {}},
      {"a flipped bit in WellCount",
       [](TwoWells& t) { t.storeHeader([](DataBaseHeader& h) { h.wellCount = 786432; }); },
       2,
       {ndx + " HOLDS 2 WELL RECORDS, ITS HEADER SAYS 786432"}},
      {"a WellCount beyond the record range",
       [](TwoWells& t) { t.storeHeader([](DataBaseHeader& h) { h.wellCount = 1e30f; }); },
       2,
       {ndx + " HOLDS 2 WELL RECORDS, ITS HEADER SAYS 1E+30"}},
      // The part of a record left at the end of a file cut short is no well.
      {"an index cut inside the second well",
       [](TwoWells& t) { t.cut(".NDX", 2 * 52 + 20); },
       1,
       {ndx + " HOLDS 1 WELL RECORDS, ITS HEADER SAYS 2"}},
      {"an index of its header alone",
       [](TwoWells& t) { t.cut(".NDX", 52); },
       0,
       {ndx + " HOLDS 0 WELL RECORDS, ITS HEADER SAYS 2"}},
      {"a bed file cut inside the last run",
       [](TwoWells& t) { t.cut(".BSF", 10 * 36 + 5); },
       2,
       {bsf + " ENDS AT RECORD 10, ITS HEADER SAYS 11"}},
      {"both cut",
       [](TwoWells& t) {
         t.cut(".NDX", 2 * 52);
         t.cut(".BSF", 0);
       },
       1,
       {ndx + " HOLDS 1 WELL RECORDS, ITS HEADER SAYS 2", bsf + " ENDS AT RECORD 0, ITS HEADER SAYS 11"}},
      // Fewer than the files hold is what a data base started again over an old one has.
      {"a LastBedRecord too low",
       [](TwoWells& t) { t.storeHeader([](DataBaseHeader& h) { h.lastBedRecord = 7; }); },
       2,
       {}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.damage(*this);
    db_.openDataBase(name());
    DataBaseHeader h = db_.readHeader();
    EXPECT_EQ(db_.fitToFiles(h), c.findings) << c.name;
    EXPECT_EQ(h.wellCount, c.wellCount) << c.name;
    db_.close();
  }
}

TEST_F(TwoWells, ARunPastTheEndOfTheBedFileIsRefusedNamingTheWell) {
  struct Case {
    const char* name;
    float first;
    float last;
    std::uintmax_t bedFileBytes;
    std::string message;  // empty: read
  };
  const std::string bsf = name() + ".BSF";
  const Case cases[] = {
      {"within the file", 9, 11, 11 * 36, ""},
      {"a file cut inside the run", 9, 11, 10 * 36 + 35,
       "WELL B HAS BED RECORDS 9 TO 11, BUT " + bsf + " ENDS AT RECORD 10"},
      {"a pointer past the end", 9, 40, 11 * 36, "WELL B HAS BED RECORDS 9 TO 40, BUT " + bsf + " ENDS AT RECORD 11"},
      {"pointers beyond any record", 2e7f, 2e7f + 4, 11 * 36,
       "WELL B HAS BED RECORDS 20000000 TO 20000004, BUT " + bsf + " ENDS AT RECORD 11"},
      {"a run too long for any count", 9, 3e9f, 11 * 36,
       "WELL B HAS BED RECORDS 9 TO 3E+09, BUT " + bsf + " ENDS AT RECORD 11"},
  };
  for (const Case& c : cases) {
    SetUp();
    cut(".BSF", c.bedFileBytes);
    db_.openDataBase(name());
    BedArrays beds(biolib::kMainBedCapacity);
    beds.bedIds[0] = "UNREAD";
    try {
      EXPECT_EQ(db_.readBedsPlain(c.first, c.last, beds), 3) << c.name;
      EXPECT_EQ(c.message, "") << c.name;
      EXPECT_EQ(beds.bedIds[2], "B3      ") << c.name;
    } catch (const biolib::BedRunPastEnd& e) {
      EXPECT_EQ(e.message("B           "), c.message) << c.name;
      EXPECT_EQ(e.number(), platform::err::InputPastEnd) << c.name;
      EXPECT_EQ(beds.bedIds[0], "UNREAD") << c.name;
    }
    db_.close();
  }
}

// However low the header's LastBedRecord, a new run goes after the last record the bed
// file holds: over no other well's beds, nor the title and corners. The header then
// tells the truth again.
TEST_F(TwoWells, ANewRunGoesAfterTheBedFileWhateverTheHeaderSays) {
  struct Case {
    const char* name;
    float lastBedRecord;  // as stored in the damaged header
    bool rewrite;         // a new run for well A in its record, else a new well
  };
  const Case cases[] = {
      {"one bit lower", 7, false}, {"zero", 0, false},         {"not a number", kNaN, false},
      {"negative", -11, true},     {"one bit lower", 3, true},
  };
  for (const Case& c : cases) {
    SetUp();
    storeHeader([&](DataBaseHeader& h) { h.lastBedRecord = c.lastBedRecord; });
    const auto before = fileBytes(file(".BSF"));
    db_.openDataBase(name());
    DataBaseHeader h = db_.readHeader();
    BedArrays beds(10);
    fillBeds(beds, 2, "C");
    WellRecord written = c.rewrite ? biolib::rewriteWithNewRun(db_, h, 2, db_.readWell(2), beds, 2)
                                   : biolib::appendWellWithBeds(db_, h, newWell("C"), beds, 2);
    db_.close();
    EXPECT_EQ(written.firstBedRecord, 12) << c.name;
    EXPECT_EQ(written.lastBedRecord, 13) << c.name;
    auto after = fileBytes(file(".BSF"));
    ASSERT_EQ(after.size(), 13u * 36u) << c.name;
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << c.name << ": a record was overwritten";
    db_.openDataBase(name());
    EXPECT_EQ(db_.readHeader().lastBedRecord, 13) << c.name;
    db_.close();
  }
}

// A well appended after a header that counts more wells than the index holds goes
// right after the last well record, and the header counts the wells there are.
TEST_F(TwoWells, ANewWellGoesAfterTheLastWellRecordWhateverTheHeaderSays) {
  storeHeader([](DataBaseHeader& h) { h.wellCount = 786432; });
  db_.openDataBase(name());
  DataBaseHeader h = db_.readHeader();
  biolib::appendWell(db_, h, newWell("C"));
  db_.close();
  EXPECT_EQ(fs::file_size(file(".NDX")), 4u * 52u);
  db_.openDataBase(name());
  EXPECT_EQ(db_.readHeader().wellCount, 3);
  EXPECT_EQ(db_.readWell(4).wellId, "C           ");
}

// On read-only media, or without the permission to write, the pair opens for reading:
// everything reads, and a write is refused without touching the files.
TEST_F(TwoWells, APairThatMayOnlyBeReadOpensForReading) {
  for (const char* extension : {".NDX", ".BSF"}) {
    fs::permissions(file(extension), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  const auto indexBefore = fileBytes(file(".NDX"));
  platform::testing::ActingAsOrdinaryUser::openToOthers(dir_);
  platform::testing::ActingAsOrdinaryUser ordinaryUser;
  db_.openDataBase(name());
  EXPECT_FALSE(db_.writable());
  DataBaseHeader h = db_.readHeader();
  EXPECT_EQ(h.wellCount, 2);
  BedArrays beds(10);
  EXPECT_EQ(db_.readBedsPlain(9, 11, beds), 3);
  EXPECT_EQ(beds.bedIds[0], "B1      ");
  try {
    biolib::appendWell(db_, h, newWell("C"));
    FAIL() << "a well was written to a pair that may only be read";
  } catch (const platform::BasicError& e) {
    EXPECT_EQ(e.number(), platform::err::PermissionDenied);
    EXPECT_EQ(e.file(), name() + ".NDX");
  }
  EXPECT_EQ(h.wellCount, 2);
  db_.close();
  EXPECT_EQ(fileBytes(file(".NDX")), indexBefore);
}

}  // namespace
