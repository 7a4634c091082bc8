// The .NDX/.BSF pair byte for byte: a data base assembled by hand is read through the
// library, and what the library writes is compared with bytes assembled by hand,
// including the bytes the record images carry over from one call to the next.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "biolib/data_base.h"
#include "biolib/record_codec.h"
#include "biolib/testing/data_base_builder.h"
#include "biolib/testing/record_bytes.h"
#include "biolib/well_updates.h"
#include "platform/testing/scratch_files.h"

namespace {

namespace fs = std::filesystem;
using biolib::BedArrays;
using biolib::DataBase;
using biolib::DataBaseHeader;
using biolib::WellRecord;
using qvtest::fileBytes;
using qvtest::recordBytes;
using qvtest::RecordBytes;

// Fills the header bytes that no field covers. It is not zero, so bytes carried over can be told
// from those of a fresh image.
constexpr std::uint8_t kLeftover = 0xA5;
const std::string kTitle = "NORTH BASIN - CRETACEOUS TEST WELLS.";  // 36 characters

// Title bytes 17-36, which the corner records repeat.
RecordBytes cornerRecord(double latitude, double longitude, const std::string& title) {
  // 8 + 8 + 20 bytes make one 36-byte record of the bed file. substr counts from 0, so 16 is the
  // 17th byte; a title shorter than 16 characters would throw.
  RecordBytes r;
  r.dbl(latitude).dbl(longitude).text(title.substr(16), 20);
  return r;
}

// Field by field, so a failure names the field that differs. The numbers are compared exactly,
// without a tolerance.
void expectHeader(const DataBaseHeader& h, const DataBaseHeader& expected) {
  EXPECT_EQ(h.wellCount, expected.wellCount);
  EXPECT_EQ(h.headerWord2, expected.headerWord2);
  EXPECT_EQ(h.lastBedRecord, expected.lastBedRecord);
  EXPECT_EQ(h.variableCount, expected.variableCount);
  EXPECT_EQ(h.title, expected.title);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(h.corners[i].latitude, expected.corners[i].latitude) << "corner " << i;
    EXPECT_EQ(h.corners[i].longitude, expected.corners[i].longitude) << "corner " << i;
  }
}

// A data base as the programs have always written it: two wells, the second deleted
// without ever having had beds, and the three beds of the first.
void writeGoldenPair(const fs::path& dir) {
  // The bytes are put together without the library's own encoder, so an error made alike in its
  // reading and writing still shows.
  RecordBytes ndx;
  ndx.bytes({0x00, 0x00, 0x00, 0x40})   // WellCount 2
      .bytes({0x00, 0x00, 0x80, 0x3F})  // HeaderWord2 1
      .bytes({0x00, 0x00, 0x00, 0x41})  // LastBedRecord 8
      .bytes({0x00, 0x00, 0x40, 0x40})  // VariableCount 3
      .fill(12, 0)
      .fill(24, kLeftover);
  // A well record is 12 bytes of identifier, four singles, two doubles and two singles: 12 + 16 +
  // 16 + 8 = 52.
  ndx.text("WELL-A", 12)
      .bytes({0x00, 0x50, 0x9A, 0x44})  // TopElevation 1234.5
      .bytes({0x00, 0x00, 0xFA, 0x43})  // TotalDepth 500
      .single(6)
      .single(8)
      .bytes({0, 0, 0, 0, 0, 0xA0, 0x46, 0x40})  // Latitude 45.25
      .bytes({0, 0, 0, 0, 0, 0xB0, 0x5B, 0xC0})  // Longitude -110.75
      .single(45)
      .single(60);
  ndx.text("WELL-B", 12)
      .single(980)
      .single(0)
      .bytes({0, 0, 0, 0x80})  // FirstBedRecord -0.0: deleted, no beds
      .bytes({0, 0, 0, 0x80})
      .dbl(-12.5)
      .dbl(130.125)
      .single(0)
      .single(90);
  // A failed ASSERT returns from this function only, before either file is written; it also
  // requires the function to return void.
  ASSERT_EQ(ndx.size(), 3u * 52u);

  RecordBytes bsf;
  // The title is record 1 and the corners NW, SW, SE and NE are records 2 to 5, so the first bed
  // is in record 6, where WELL-A's pointers begin.
  bsf.text(kTitle, 36);
  bsf.bytes(cornerRecord(46, -111, kTitle).get())
      .bytes(cornerRecord(45, -111, kTitle).get())
      .bytes(cornerRecord(45, -110, kTitle).get())
      .bytes(cornerRecord(46, -110, kTitle).get());
  // Each bed is 8 bytes of identifier and seven singles, 36 in all: top, bottom and five values.
  // All five slots are stored whatever VariableCount says; the 99 in the last slot of LIME lies
  // beyond the 3 variables of this header.
  bsf.text("SAND", 8).single(0).single(10).single(1.5f).single(2.5f).single(-3).single(0).single(0);
  bsf.text("SHALE", 8).single(10).single(25.5f).single(4).single(5).single(6).single(7).single(8);
  bsf.text("LIME", 8).single(25.5f).single(40).single(0.125f).single(0).single(0).single(0).single(99);
  ASSERT_EQ(bsf.size(), 8u * 36u);

  // Lower-case names, as data copied from other disks often has.
  qvtest::writeFileBytes(dir / "golden.ndx", ndx.get());
  qvtest::writeFileBytes(dir / "golden.bsf", bsf.get());
}

// The hand-made pair, opened by its name in upper case.
class GoldenDataBase : public testing::Test {
 protected:
  // The files must be there before the open, since opening a missing pair creates an empty one.
  void SetUp() override {
    dir = qvtest::scratchDirForTest();
    writeGoldenPair(dir);
    db.openDataBase((dir / "GOLDEN").string());
  }
  fs::path dir;
  // Declared before db, which is built on it: members are constructed in this order and destroyed
  // in reverse, so the channels outlive the data base.
  platform::FileChannels files;
  DataBase db{files};
};

TEST_F(GoldenDataBase, ReadsThroughTheLibrary) {
  expectHeader(db.readHeader(), {2, 1, 8, 3, kTitle, {{{46, -111}, {45, -111}, {45, -110}, {46, -110}}}});

  WellRecord a = db.readWell(2);
  EXPECT_EQ(a, (WellRecord{.wellId = "WELL-A      ",
                           .topElevation = 1234.5f,
                           .totalDepth = 500.0f,
                           .firstBedRecord = 6.0f,
                           .lastBedRecord = 8.0f,
                           .latitude = 45.25,
                           .longitude = -110.75,
                           .bearing = 45.0f,
                           .plunge = 60.0f}));
  EXPECT_FALSE(biolib::isDeleted(a));

  WellRecord b = db.readWell(3);
  EXPECT_EQ(b.wellId, "WELL-B      ");
  // An equality check against 0 would also pass for +0; only the sign bit tells this deleted well
  // from a new one.
  EXPECT_TRUE(std::signbit(b.firstBedRecord));
  EXPECT_TRUE(biolib::isDeleted(b));
  EXPECT_EQ(b.latitude, -12.5);
  EXPECT_EQ(b.longitude, 130.125);

  BedArrays beds(biolib::kMainBedCapacity);
  // Both ends of the run count: records 6 to 8 are 8 - 6 + 1 = 3 beds.
  ASSERT_EQ(db.readBedsPlain(a.firstBedRecord, a.lastBedRecord, beds), 3);
  EXPECT_EQ(beds.bedIds[0], "SAND    ");
  EXPECT_EQ(beds.bedIds[1], "SHALE   ");
  EXPECT_EQ(beds.bedIds[2], "LIME    ");
  EXPECT_EQ(beds.bedTops[1], 10.0f);
  EXPECT_EQ(beds.bedBottoms[1], 25.5f);
  EXPECT_EQ(beds.bedValues[0], (std::array<float, 5>{1.5f, 2.5f, -3, 0, 0}));
  EXPECT_EQ(beds.bedValues[2], (std::array<float, 5>{0.125f, 0, 0, 0, 99}));
  // The pointers -0 and -0 give no beds, rather than a read of record 0.
  EXPECT_EQ(db.readBedsPlain(b.firstBedRecord, b.lastBedRecord, beds), 0);

  // Beyond the end of the file a record reads as zeros.
  WellRecord past = db.readWell(9);
  // The file holds three records. The identifier comes back as twelve null characters, not blanks,
  // so trimming blanks would not empty it.
  EXPECT_EQ(past.wellId, std::string(12, '\0'));
  EXPECT_EQ(past.firstBedRecord, 0.0f);
  EXPECT_EQ(past.latitude, 0.0);
  db.close();
}

// The order of the calls is part of what is tested: the bytes a header write leaves outside its
// fields depend on the index record handled just before it.
TEST(DataBaseFormat, WritesTheFormatAndCarriesTheImagesOver) {
  fs::path dir = qvtest::scratchDirForTest();
  platform::FileChannels files;
  DataBase db(files);
  db.openDataBase((dir / "NEW").string());

  DataBaseHeader h;
  h.wellCount = 0;
  h.headerWord2 = 1;
  h.lastBedRecord = 5;
  h.variableCount = 2;
  h.title = kTitle + "CUT OFF";  // longer than 36: cut
  h.corners = {{{49.5, -101.25}, {48.5, -101.25}, {48.5, -100}, {49.5, -100}}};
  db.writeHeader(h);

  // A data base just started: one index record, five bed records; the image bytes
  // that no field covers are the zeros of a fresh image.
  RecordBytes header0;
  header0.single(0).single(1).single(5).single(2).fill(12, 0).fill(24, 0);
  RecordBytes titleAndCorners;
  titleAndCorners.text(kTitle, 36);
  for (const auto& c : h.corners) titleAndCorners.bytes(cornerRecord(c.latitude, c.longitude, kTitle).get());
  // The files are compared while the data base is still open, so what was written must have
  // reached them without a close.
  EXPECT_EQ(fileBytes(dir / "NEW.NDX"), header0.get());
  EXPECT_EQ(fileBytes(dir / "NEW.BSF"), titleAndCorners.get());

  WellRecord w;
  w.wellId = "W-1";
  w.topElevation = 1500.25f;
  w.totalDepth = 820;
  w.firstBedRecord = 6;
  w.lastBedRecord = 7;
  w.latitude = 49.125;
  w.longitude = -100.5;
  w.bearing = 270;
  w.plunge = 75.5f;
  // The last index record assembled before the second header write; its tail is what that header
  // carries. The beds written in between go to the other file and leave it alone.
  db.writeWell(2, w);

  BedArrays beds(biolib::kMainBedCapacity);
  beds.bedIds[0] = "TOPSOIL";
  beds.bedTops[0] = 0;
  beds.bedBottoms[0] = 3.5f;
  beds.bedValues[0] = {1, 2, 3, 4, 5};
  beds.bedIds[1] = "GRAVEL-TOO-LONG";  // cut to 8
  beds.bedTops[1] = 3.5f;
  beds.bedBottoms[1] = 12;
  beds.bedValues[1] = {-1, 0, 0.5f, 0, 0};
  // First record, then count: the two beds go to records 6 and 7, as the well's pointers say.
  db.writeBeds(6, 2, beds);

  // writeWell and writeBeds are given no header, so the caller must raise the counts and store
  // them.
  h.wellCount = 1;
  h.lastBedRecord = 7;
  db.writeHeader(h);
  db.close();

  RecordBytes well;
  well.text("W-1", 12).single(1500.25f).single(820).single(6).single(7).dbl(49.125).dbl(-100.5).single(270).single(
      75.5f);
  // The first 28 bytes of the well record are the identifier and four singles, so bytes 29-52 are
  // W-1's latitude, longitude, bearing and plunge: 8 + 8 + 4 + 4 = 24 bytes.
  RecordBytes ndx;
  // Header bytes 29-52 still hold bytes 29-52 of the well record assembled before it.
  ndx.single(1).single(1).single(7).single(2).fill(12, 0).bytes(recordBytes(well.get(), 52, 1, 29, 52));
  ndx.bytes(well.get());
  EXPECT_EQ(fileBytes(dir / "NEW.NDX"), ndx.get());

  // The second header write repeats the title and corners. These fill their 36 bytes completely,
  // so nothing of the beds shows in them.
  RecordBytes bsf = titleAndCorners;
  bsf.text("TOPSOIL", 8).single(0).single(3.5f).single(1).single(2).single(3).single(4).single(5);
  bsf.text("GRAVEL-T", 8).single(3.5f).single(12).single(-1).single(0).single(0.5f).single(0).single(0);
  EXPECT_EQ(fileBytes(dir / "NEW.BSF"), bsf.get());

  // And back: the header as written, the title 36 wide.
  db.openDataBase((dir / "NEW").string());
  // h still holds the 43-character title it was given; the stored one ends after 36.
  h.title = kTitle;
  expectHeader(db.readHeader(), h);
}

// Reading fills the same image that writing sends out. The header read in leaves its own filler
// there, and a well read afterwards replaces it, so the same header written twice gives different
// bytes 29-52.
TEST_F(GoldenDataBase, AReadRecordStaysInTheImageForTheNextWrite) {
  auto original = fileBytes(dir / "golden.ndx");
  DataBaseHeader h = db.readHeader();
  h.headerWord2 = 7;
  db.writeHeader(h);
  auto afterHeader = fileBytes(dir / "golden.ndx");
  EXPECT_EQ(recordBytes(afterHeader, 52, 1, 29, 52), std::vector<std::uint8_t>(24, kLeftover));

  // Called for its effect on the image alone; the record returned is not used.
  db.readWell(2);
  db.writeHeader(h);
  auto afterWell = fileBytes(dir / "golden.ndx");
  EXPECT_EQ(recordBytes(afterWell, 52, 1, 29, 52), recordBytes(original, 52, 2, 29, 52));
  // Nothing else changed but HeaderWord2.
  EXPECT_EQ(recordBytes(afterWell, 52, 1, 5, 8), (std::vector<std::uint8_t>{0x00, 0x00, 0xE0, 0x40}));
  EXPECT_EQ(recordBytes(afterWell, 52, 2, 1, 52), recordBytes(original, 52, 2, 1, 52));
}

TEST_F(GoldenDataBase, WriteBedsOfNoBedsWritesNothing) {
  auto before = fileBytes(dir / "golden.bsf");
  BedArrays beds(biolib::kMainBedCapacity);
  // Record 9 would lengthen the file of eight records and record 3 would overwrite a corner, so
  // either write would show in the comparison.
  db.writeBeds(9, 0, beds);
  db.writeBeds(3, 0, beds);
  db.close();
  EXPECT_EQ(fileBytes(dir / "golden.bsf"), before);
}

TEST(DataBaseFormat, RecordNumbersRoundHalfToEven) {
  fs::path dir = qvtest::scratchDirForTest();
  platform::FileChannels files;
  DataBase db(files);
  db.openDataBase((dir / "R").string());
  for (int r = 2; r <= 4; ++r) {
    WellRecord w;
    w.wellId = "REC" + std::to_string(r);
    db.writeWell(static_cast<float>(r), w);
  }
  struct Case {
    float record;
    const char* id;
  };
  // 2.5 goes down to 2 and 3.5 up to 4, each to the even neighbour; rounding halves up would read
  // REC3 for 2.5. The values just beside the halves go to the nearest record.
  for (Case c : {Case{2.5f, "REC2"}, Case{3.5f, "REC4"}, Case{2.49f, "REC2"}, Case{3.51f, "REC4"}}) {
    EXPECT_EQ(db.readWell(c.record).wellId, std::string(c.id) + "        ") << c.record;
  }
  // Records count from 1, and 0.5 rounds to the even 0, so it is refused like 0 itself. 2e7 fails
  // at the upper end.
  for (float bad : {0.5f, 0.0f, -2.0f, 2e7f}) {
    try {
      db.readWell(bad);
      FAIL() << "record " << bad << " was read";
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), platform::err::BadRecordNumber) << bad;
    }
  }
}

// A failed open leaves neither file open, so the caller can simply try again.
TEST(DataBaseOpen, AFailedOpenLeavesNoChannelOpen) {
  fs::path dir = qvtest::scratchDirForTest();
  // A directory under the bed file's name makes that file fail to open while nothing stands in the
  // way of the index, so an index already opened has to be closed again.
  fs::create_directory(dir / "BSFDIR.BSF");
  struct Case {
    std::string name;
    int error;
  };
  for (const Case& c : {Case{(dir / "nowhere" / "X").string(), platform::err::PathNotFound},
                        Case{(dir / "BSFDIR").string(), platform::err::PathFileAccessError}}) {
    // New channels for each case, so nothing left open by one can affect the next.
    platform::FileChannels files;
    DataBase db(files);
    try {
      db.openDataBase(c.name);
      FAIL() << c.name << " opened";
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), c.error) << c.name;
    }
    EXPECT_FALSE(files.isOpen(2));
    EXPECT_FALSE(files.isOpen(3));
  }
}

TEST(DataBaseOpen, AMissingPairIsCreatedEmpty) {
  fs::path dir = qvtest::scratchDirForTest();
  platform::FileChannels files;
  DataBase db(files);
  db.openDataBase((dir / "FRESH").string());
  db.close();
  // Opening alone stores no header: both files stay at 0 bytes until writeHeader is called.
  EXPECT_EQ(fs::file_size(dir / "FRESH.NDX"), 0u);
  EXPECT_EQ(fs::file_size(dir / "FRESH.BSF"), 0u);
}

}  // namespace
