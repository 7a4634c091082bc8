// Deleting, recovering, appending and rewriting wells, the limit of the bed arrays, and
// failed writes: what reaches the files, and in which order.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "biolib/data_base.h"
#include "biolib/testing/record_bytes.h"
#include "biolib/tests/test_wells.h"
#include "biolib/well_updates.h"
#include "platform/testing/scratch_files.h"

namespace {

namespace fs = std::filesystem;
using biolib::BedArrays;
using biolib::DataBase;
using biolib::DataBaseHeader;
using biolib::WellRecord;
using biolib::WellWritten;
using qvtest::fileBytes;
using qvtest::fillBeds;
using qvtest::newWell;
using qvtest::recordBytes;

// The first bed appended to this data base goes to record 6, one past lastBedRecord. The first
// well goes to index record 2, because the header is record 1.
DataBaseHeader startedHeader() {
  DataBaseHeader h;
  h.wellCount = 0;
  h.headerWord2 = 1;
  h.lastBedRecord = 5;
  h.variableCount = 1;
  h.title = "UPDATES";
  return h;
}

// SetUp stores the header first, so record 1 exists before a test appends a well. The update
// functions advance the counts in header_ itself, so later calls in a test must be given this same
// object. files_ stands before db_ because db_ is built on it.
class WellUpdates : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = qvtest::scratchDirForTest();
    db_.openDataBase(name());
    db_.writeHeader(header_);
  }
  std::string name() const { return (dir_ / "DB").string(); }
  fs::path dir_;
  platform::FileChannels files_;
  DataBase db_{files_};
  DataBaseHeader header_ = startedHeader();
  BedArrays beds_{biolib::kMainBedCapacity};
};

// Negative zero compares equal to zero, so a check such as first < 0 would miss a deleted well
// whose pointers were 0. The -0.0f case holds isDeleted to the sign bit.
TEST(WellDeletion, TheSignOfFirstBedRecordTells) {
  struct Case {
    float first;
    float last;
    bool deleted;
    float recoveredFirst;
    float recoveredLast;
  };
  // The pair 9 and 8 is an empty run, not a deleted one. The two cases that start out deleted also
  // show that marking a deleted well again does not flip it back.
  for (Case c : {Case{0, 0, false, 0, 0}, Case{-0.0f, -0.0f, true, 0, 0}, Case{6, 8, false, 6, 8},
                 Case{-6, -8, true, 6, 8}, Case{9, 8, false, 9, 8}}) {
    WellRecord w;
    w.firstBedRecord = c.first;
    w.lastBedRecord = c.last;
    EXPECT_EQ(biolib::isDeleted(w), c.deleted) << c.first;
    biolib::markDeleted(w);
    EXPECT_TRUE(biolib::isDeleted(w)) << c.first;
    biolib::markRecovered(w);
    EXPECT_FALSE(biolib::isDeleted(w)) << c.first;
    EXPECT_EQ(w.firstBedRecord, c.recoveredFirst);
    EXPECT_EQ(w.lastBedRecord, c.recoveredLast);
    // EXPECT_EQ takes -0 and 0 as equal, so the sign of the last pointer needs a check of its own.
    EXPECT_FALSE(std::signbit(w.lastBedRecord));
  }
}

TEST_F(WellUpdates, AWellWithoutBedsIsDeletedAndRecovered) {
  biolib::appendWell(db_, header_, newWell("DIGITIZED"));
  WellRecord w = db_.readWell(2);
  ASSERT_FALSE(biolib::isDeleted(w));

  biolib::markDeleted(w);
  db_.writeWell(2, w);
  db_.close();
  // Both pointers are stored as -0.0.
  auto ndx = fileBytes(dir_ / "DB.NDX");
  // Bytes 21 to 28 of the 52-byte record are the two pointers, after 12 bytes of identifier and
  // two singles. In little-endian order the sign bit is in the last byte of a single, hence 0x80
  // there.
  EXPECT_EQ(recordBytes(ndx, 52, 2, 21, 28), (std::vector<std::uint8_t>{0, 0, 0, 0x80, 0, 0, 0, 0x80}));

  db_.openDataBase(name());
  w = db_.readWell(2);
  EXPECT_TRUE(biolib::isDeleted(w));
  float top = w.topElevation, shift = 5;
  EXPECT_EQ(db_.readBeds(w.firstBedRecord, w.lastBedRecord, beds_, false, false, 90, top, shift), 0);

  biolib::markRecovered(w);
  db_.writeWell(2, w);
  db_.close();
  ndx = fileBytes(dir_ / "DB.NDX");
  EXPECT_EQ(recordBytes(ndx, 52, 2, 21, 28), std::vector<std::uint8_t>(8, 0));
}

TEST_F(WellUpdates, AppendsGoAfterTheLastWellAndTheLastBed) {
  fillBeds(beds_, 3, "A");
  WellRecord a = biolib::appendWellWithBeds(db_, header_, newWell("A"), beds_, 3);
  EXPECT_EQ(a.firstBedRecord, 6.0f);
  EXPECT_EQ(a.lastBedRecord, 8.0f);
  // A well appended without beds points one past its end.
  WellRecord b = biolib::appendWellWithBeds(db_, header_, newWell("B"), beds_, 0);
  // First is the header's last bed plus 1, and last is first plus the count minus 1: 8 + 1 = 9,
  // then 9 + 0 - 1 = 8. An empty run is stored this way, and the header's last bed stays at 8.
  EXPECT_EQ(b.firstBedRecord, 9.0f);
  EXPECT_EQ(b.lastBedRecord, 8.0f);
  // A digitized well keeps the pointers it came with.
  biolib::appendWell(db_, header_, newWell("C"));
  EXPECT_EQ(header_.wellCount, 3.0f);
  EXPECT_EQ(header_.lastBedRecord, 8.0f);
  db_.close();

  // The test has not called writeHeader since the appends, so the counts read here show that the
  // appends stored the header themselves.
  db_.openDataBase(name());
  DataBaseHeader h = db_.readHeader();
  EXPECT_EQ(h.wellCount, 3.0f);
  EXPECT_EQ(h.lastBedRecord, 8.0f);
  EXPECT_EQ(h.variableCount, 1.0f);
  struct Expected {
    const char* id;
    float first;
    float last;
  };
  const Expected wells[] = {{"A           ", 6, 8}, {"B           ", 9, 8}, {"C           ", 0, 0}};
  for (int i = 0; i < 3; ++i) {
    WellRecord w = db_.readWell(static_cast<float>(i + 2));
    EXPECT_EQ(w.wellId, wells[i].id);
    EXPECT_EQ(w.firstBedRecord, wells[i].first) << wells[i].id;
    EXPECT_EQ(w.lastBedRecord, wells[i].last) << wells[i].id;
  }
  BedArrays back(biolib::kMainBedCapacity);
  ASSERT_EQ(db_.readBedsPlain(6, 8, back), 3);
  EXPECT_EQ(back.bedIds[2], "A3      ");
  EXPECT_EQ(back.bedValues[2][0], 3.0f);
  // The file has 8 records although three beds were written: the five records ahead of the first
  // bed count towards its size.
  EXPECT_EQ(fs::file_size(dir_ / "DB.BSF"), 8u * 36u);
}

TEST_F(WellUpdates, ANewRunForAWellInItsRecord) {
  fillBeds(beds_, 2, "OLD");
  biolib::appendWellWithBeds(db_, header_, newWell("W"), beds_, 2);
  WellRecord w = db_.readWell(2);
  fillBeds(beds_, 3, "NEW");
  // The old run, records 6 and 7, is not reused: the three new beds go to 8, 9 and 10, and the
  // well's record is pointed at them.
  w = biolib::rewriteWithNewRun(db_, header_, 2, w, beds_, 3);
  EXPECT_EQ(w.firstBedRecord, 8.0f);
  EXPECT_EQ(w.lastBedRecord, 10.0f);
  // Saved without beds: an empty run after the last bed; the header keeps its end.
  w = biolib::rewriteWithNewRun(db_, header_, 2, w, beds_, 0);
  EXPECT_EQ(w.firstBedRecord, 11.0f);
  EXPECT_EQ(w.lastBedRecord, 10.0f);
  EXPECT_EQ(header_.lastBedRecord, 10.0f);
  EXPECT_EQ(header_.wellCount, 1.0f);
  WellRecord back = db_.readWell(2);
  EXPECT_EQ(back.firstBedRecord, 11.0f);
  EXPECT_EQ(back.lastBedRecord, 10.0f);
  EXPECT_EQ(db_.readHeader().lastBedRecord, 10.0f);
}

TEST_F(WellUpdates, AnEditedWellIsWrittenInPlaceUnlessItGrew) {
  fillBeds(beds_, 3, "B");
  biolib::appendWellWithBeds(db_, header_, newWell("KEEP"), beds_, 3);
  biolib::appendWellWithBeds(db_, header_, newWell("GROW"), beds_, 3);

  // One bed fewer: in place, the run shortened, nothing appended.
  WellRecord keep = db_.readWell(2);
  keep.topElevation = 321;
  // The 3 is the number of beds in the stored run and the 2 is the number to write now. The run
  // still starts at 6 and ends at 6 + 2 - 1 = 7, so record 8 no longer belongs to it.
  EXPECT_EQ(biolib::writeWellBack(db_, header_, 2, keep, 3, beds_, 2), biolib::WellWritten::InPlace);
  EXPECT_EQ(keep.firstBedRecord, 6.0f);
  EXPECT_EQ(keep.lastBedRecord, 7.0f);
  EXPECT_EQ(header_.wellCount, 2.0f);

  // One bed more: a new record and run at the end, the old record deleted and blank.
  WellRecord grow = db_.readWell(3);
  grow.latitude = 41.5;
  fillBeds(beds_, 4, "G");
  // Four beds do not fit the records 9 to 11. That run is the last in the file, yet it is not
  // extended: a new one is taken at 12 to 15, and the caller's record gets the new pointers.
  EXPECT_EQ(biolib::writeWellBack(db_, header_, 3, grow, 3, beds_, 4), biolib::WellWritten::Appended);
  EXPECT_EQ(grow.firstBedRecord, 12.0f);
  EXPECT_EQ(grow.lastBedRecord, 15.0f);
  EXPECT_EQ(header_.wellCount, 3.0f);
  EXPECT_EQ(header_.lastBedRecord, 15.0f);
  db_.close();

  db_.openDataBase(name());
  WellRecord k = db_.readWell(2);
  EXPECT_EQ(k.topElevation, 321.0f);
  EXPECT_EQ(k.lastBedRecord, 7.0f);
  WellRecord old = db_.readWell(3);
  EXPECT_EQ(old.wellId, std::string(12, ' '));
  // Deleting negates the pointers, so the old run 9 to 11 can still be worked out from the record.
  // The latitude of 41.5 below shows that the old record is written with the edited values.
  EXPECT_EQ(old.firstBedRecord, -9.0f);
  EXPECT_EQ(old.lastBedRecord, -11.0f);
  EXPECT_EQ(old.latitude, 41.5);
  WellRecord moved = db_.readWell(4);
  EXPECT_EQ(moved.wellId, "GROW        ");
  EXPECT_EQ(moved.firstBedRecord, 12.0f);
  EXPECT_EQ(moved.latitude, 41.5);
  BedArrays back(biolib::kMainBedCapacity);
  ASSERT_EQ(db_.readBedsPlain(moved.firstBedRecord, moved.lastBedRecord, back), 4);
  EXPECT_EQ(back.bedIds[3], "G4      ");
  DataBaseHeader h = db_.readHeader();
  EXPECT_EQ(h.wellCount, 3.0f);
  EXPECT_EQ(h.lastBedRecord, 15.0f);
}

// A well without a run (a digitized well, pointers 0 and 0) has no old run to give up.
TEST_F(WellUpdates, AWellWithoutARunIsWrittenInItsOwnRecord) {
  biolib::appendWell(db_, header_, newWell("OTHER"));
  biolib::appendWell(db_, header_, newWell("DIGITIZED"));
  struct Case {
    const char* name;
    int count;
    WellWritten how;
    float first;
    float last;
  };
  // The cases run in this order on the same record: the first must leave the pointers at 0 and 0,
  // because the second starts from them.
  const Case cases[] = {
      // Still without beds: the pointers stay 0 and 0, not 0 and -1.
      {"no beds", 0, WellWritten::InPlace, 0, 0},
      // With beds: a new run after the last bed, in the well's own record; no record
      // is appended and none is left behind without an identifier.
      {"two beds", 2, WellWritten::NewRun, 6, 7},
  };
  for (const auto& c : cases) {
    WellRecord w = db_.readWell(3);
    w.topElevation = 77;
    fillBeds(beds_, c.count, "D");
    EXPECT_EQ(biolib::writeWellBack(db_, header_, 3, w, 0, beds_, c.count), c.how) << c.name;
    WellRecord back = db_.readWell(3);
    EXPECT_EQ(back.wellId, "DIGITIZED   ") << c.name;
    EXPECT_EQ(back.topElevation, 77.0f) << c.name;
    EXPECT_EQ(back.firstBedRecord, c.first) << c.name;
    EXPECT_EQ(back.lastBedRecord, c.last) << c.name;
    EXPECT_FALSE(std::signbit(back.lastBedRecord)) << c.name;
    EXPECT_EQ(db_.readWell(2).wellId, "OTHER       ") << c.name;
    DataBaseHeader h = db_.readHeader();
    EXPECT_EQ(h.wellCount, 2.0f) << c.name;
    EXPECT_EQ(h.lastBedRecord, std::fmax(5.0f, c.last)) << c.name;
  }
  EXPECT_EQ(db_.indexRecords(), 3);
}

// The utility reads one data base on channels 2 and 3 and writes another on 4 and 5;
// each keeps its own record images.
TEST_F(WellUpdates, TwoDataBasesAtOnceKeepTheirOwnImages) {
  WellRecord source = newWell("SOURCE");
  source.bearing = 123;
  fillBeds(beds_, 2, "S");
  biolib::appendWellWithBeds(db_, header_, source, beds_, 2);
  WellRecord second = newWell("SECOND");
  second.bearing = 7;
  second.latitude = -3;
  biolib::appendWell(db_, header_, second);

  fs::path out = dir_ / "OUT";
  DataBase output(files_, biolib::kOutputIndexChannel, biolib::kOutputBedChannel);
  output.openDataBase(out.string());
  DataBaseHeader outHeader = startedHeader();
  output.writeHeader(outHeader);
  WellRecord w = db_.readWell(2);
  BedArrays copied(biolib::kUtilityBedCapacity);
  int count = db_.readBedsPlain(w.firstBedRecord, w.lastBedRecord, copied);
  WellRecord small = newWell("OTHER");
  // Another well goes in first so that SOURCE lands in record 3 of the output, while it is in
  // record 2 of the input. The two data bases are then compared at different record numbers.
  biolib::appendWell(output, outHeader, small);
  biolib::appendWellWithBeds(output, outHeader, w, copied, count);
  // Reading another input well changes nothing in the output's image.
  db_.readWell(3);
  output.writeHeader(outHeader);
  output.close();
  db_.close();

  auto ndx = fileBytes(dir_ / "OUT.NDX");
  ASSERT_EQ(ndx.size(), 3u * 52u);
  // Bytes 29 to 52 of a well record are latitude, longitude, bearing and plunge. A header write
  // leaves them as the last well put them in the image, so record 1 must repeat record 3. With a
  // shared image, reading SECOND would have put its latitude of -3 and bearing of 7 there.
  EXPECT_EQ(recordBytes(ndx, 52, 1, 29, 52), recordBytes(ndx, 52, 3, 29, 52));
  EXPECT_EQ(recordBytes(ndx, 52, 3, 1, 12), recordBytes(fileBytes(dir_ / "DB.NDX"), 52, 2, 1, 12));
  auto bsf = fileBytes(dir_ / "OUT.BSF");
  ASSERT_EQ(bsf.size(), 7u * 36u);
  auto input = fileBytes(dir_ / "DB.BSF");
  for (int r = 6; r <= 7; ++r) EXPECT_EQ(recordBytes(bsf, 36, r, 1, 36), recordBytes(input, 36, r, 1, 36)) << r;
}

// A run longer than the arrays is refused before anything is read.
TEST(LongBedRuns, ARunLongerThanTheArraysIsRefusedWhole) {
  fs::path dir = qvtest::scratchDirForTest();
  platform::FileChannels files;
  DataBase db(files);
  db.openDataBase((dir / "LONG").string());
  DataBaseHeader header = startedHeader();
  db.writeHeader(header);
  BedArrays utility(biolib::kUtilityBedCapacity);
  fillBeds(utility, 300, "U");
  // The three runs take bed records 6 to 255, 256 to 506 and 507 to 806, and the wells go to index
  // records 2, 3 and 4, which the cases below use.
  biolib::appendWellWithBeds(db, header, newWell("W-250"), utility, 250);
  biolib::appendWellWithBeds(db, header, newWell("W-251"), utility, 251);
  biolib::appendWellWithBeds(db, header, newWell("W-300"), utility, 300);

  struct Case {
    float record;
    int capacity;
    int count;  // -1: refused
  };
  // 250 beds just fit arrays of 250, and 251 are one too many. The 300 beds refused there are read
  // into arrays of 400, so the limit is the capacity of the arrays passed in.
  for (Case c : {Case{2, 250, 250}, Case{3, 250, -1}, Case{4, 250, -1}, Case{4, 400, 300}}) {
    WellRecord w = db.readWell(c.record);
    BedArrays beds(c.capacity);
    // Storing the first bed would overwrite this marker, so finding it after a refusal shows that
    // the arrays were not touched.
    beds.bedIds[0] = "UNREAD";
    float top = w.topElevation, shift = 0;
    if (c.count >= 0) {
      EXPECT_EQ(db.readBeds(w.firstBedRecord, w.lastBedRecord, beds, false, false, 90, top, shift), c.count)
          << w.wellId;
      EXPECT_EQ(beds.bedIds[static_cast<std::size_t>(c.count - 1)], "U" + std::to_string(c.count) + "    ");
      continue;
    }
    try {
      db.readBeds(w.firstBedRecord, w.lastBedRecord, beds, false, false, 90, top, shift);
      FAIL() << w.wellId << " was read";
    } catch (const biolib::BedRunTooLong& e) {
      EXPECT_EQ(e.number(), platform::err::SubscriptOutOfRange);
      EXPECT_EQ(e.capacity(), 250);
      long expected = std::lround(w.lastBedRecord - w.firstBedRecord) + 1;
      EXPECT_EQ(e.bedCount(), expected);
      EXPECT_EQ(e.message(w.wellId), "WELL " + w.wellId.substr(0, 5) + " HAS " + std::to_string(expected) +
                                         " BED RECORDS, MORE THAN THE 250 THAT CAN BE READ");
    }
    EXPECT_EQ(beds.bedIds[0], "UNREAD");
  }
  // Nor is a run written from more beds than the arrays hold.
  BedArrays small(10);
  try {
    db.writeBeds(header.lastBedRecord + 1, 11, small);
    FAIL() << "11 beds written from arrays of 10";
  } catch (const platform::BasicError& e) {
    EXPECT_EQ(e.number(), platform::err::SubscriptOutOfRange);
  }
}

// A file that takes no byte (/dev/full) in place of one of the pair. The failure is
// raised by the call that wrote, and a change that fails on its beds leaves the well
// index as it was.
class FailedWrites : public testing::Test {
 protected:
  // A data base of one well, KEPT, with two beds; then fullFile is made /dev/full.
  void makePair(const char* fullFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    dir_ = qvtest::scratchDirForTest();
    {
      // The pair is built through a separate DataBase that is closed before one of its files is
      // replaced, so db_ opens the pair with the full file already in place.
      platform::FileChannels files;
      DataBase db(files);
      db.openDataBase((dir_ / "DB").string());
      db.writeHeader(header_);
      fillBeds(beds_, 2, "K");
      biolib::appendWellWithBeds(db, header_, newWell("KEPT"), beds_, 2);
      db.close();
    }
    indexBefore_ = fileBytes(dir_ / "DB.NDX");
    // The real file has to go first, because create_symlink fails when the name already exists.
    fs::remove(dir_ / fullFile);
    fs::create_symlink("/dev/full", dir_ / fullFile);
    db_.openDataBase((dir_ / "DB").string());
  }
  void expectDiskFull(const std::function<void()>& change) {
    try {
      change();
      FAIL() << "no error reported";
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), platform::err::DiskFull);
    }
  }
  fs::path dir_;
  std::vector<std::uint8_t> indexBefore_;
  DataBaseHeader header_ = startedHeader();
  BedArrays beds_{biolib::kMainBedCapacity};
  platform::FileChannels files_;
  DataBase db_{files_};
};

TEST_F(FailedWrites, AnAppendWhoseBedsFailLeavesTheIndexAlone) {
  makePair("DB.BSF");
  DataBaseHeader held = header_;
  fillBeds(beds_, 4, "F");
  expectDiskFull([&] { biolib::appendWellWithBeds(db_, header_, newWell("LOST"), beds_, 4); });
  EXPECT_EQ(header_.wellCount, held.wellCount);
  EXPECT_EQ(header_.lastBedRecord, held.lastBedRecord);
  db_.close();
  // Comparing the whole index file covers the header as well as the well records, so this fails if
  // either is written ahead of the beds.
  EXPECT_EQ(fileBytes(dir_ / "DB.NDX"), indexBefore_);
}

TEST_F(FailedWrites, AGrownWellWhoseBedsFailKeepsItsOldRecord) {
  makePair("DB.BSF");
  WellRecord kept = db_.readWell(2);
  fillBeds(beds_, 3, "F");
  // Three beds against a stored run of two take the path that appends. That path also blanks and
  // deletes the old record, so the beds must be written before that step, or a failure here would
  // lose KEPT.
  expectDiskFull([&] { biolib::writeWellBack(db_, header_, 2, kept, 2, beds_, 3); });
  db_.close();
  EXPECT_EQ(fileBytes(dir_ / "DB.NDX"), indexBefore_);
}

TEST_F(FailedWrites, AFullIndexIsReportedByTheWellWrite) {
  makePair("DB.NDX");
  DataBaseHeader held = header_;
  expectDiskFull([&] { biolib::appendWell(db_, header_, newWell("LOST")); });
  EXPECT_EQ(header_.wellCount, held.wellCount);
  expectDiskFull([&] { db_.writeHeader(header_); });
}

}  // namespace
