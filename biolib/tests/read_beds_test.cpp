// readBeds: which records it reads and how it corrects them for plunge, turns them
// into elevations and hangs the well on a datum bed.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "biolib/data_base.h"
#include "platform/testing/scratch_files.h"

namespace {

using biolib::BedArrays;
using biolib::DatumSettings;

struct StoredBed {
  const char* id;
  float top;
  float bottom;
};

// Beds of one well, stored from record 6 on. The second SHALE and COAL would fit each
// other, the first ones do not.
const std::vector<StoredBed> kWellBeds = {
    {"SAND    ", 0, 10}, {"SHALE   ", 10, 25}, {"COAL    ", 30, 35}, {"SHALE   ", 35, 50}, {"COAL    ", 50, 60},
};
constexpr float kFirst = 6;
constexpr float kLast = 10;
constexpr float kTopElevation = 1000;
// What datumShift and topElevation hold before the call, to see whether it touched them.
constexpr float kUntouchedShift = 777;

DatumSettings hangOn(const char* bed1, const char* bed2, float level) { return {"Y", bed1, bed2, level}; }

struct ReadBedsCase {
  const char* name;
  float first;
  float last;
  bool plungeFlag;
  bool elevationFlag;
  float plunge;
  DatumSettings datum;
  int count;
  std::vector<std::pair<float, float>> tops;  // top and bottom of each bed read
  float topElevation;
  float datumShift;
};

void PrintTo(const ReadBedsCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::pair<float, float>> kAsStored = {{0, 10}, {10, 25}, {30, 35}, {35, 50}, {50, 60}};

// clang-format off
const ReadBedsCase kCases[] = {
    {"as_stored", kFirst, kLast, false, false, 30, {}, 5, kAsStored, kTopElevation, 0},
    {"part_of_the_run", 7, 8, false, false, 90, {}, 2, {{10, 25}, {30, 35}}, kTopElevation, 0},
    // No beds, or a deleted well: nothing read, nothing touched, even when hanging.
    {"first_zero", 0, kLast, true, true, 45, hangOn("SAND    ", "", 0), 0, {}, kTopElevation, kUntouchedShift},
    {"first_negative", -6, -10, false, true, 90, {}, 0, {}, kTopElevation, kUntouchedShift},
    {"first_negative_zero", -0.0f, -0.0f, false, false, 90, {}, 0, {}, kTopElevation, kUntouchedShift},
    // An empty run reads nothing but still goes through the steps after the read.
    {"first_above_last", 9, 8, false, false, 90, {}, 0, {}, kTopElevation, 0},
    {"first_above_last_hanging", 9, 8, false, false, 90, hangOn("SAND    ", "", 0), 0, {}, kTopElevation,
     kUntouchedShift},
    // The factor is taken in double and kept as a single: 1 at 90, 0 at 0, and at 30
    // 0x1.fffffcp-2, just under a half, since the constant is not quite pi / 180.
    {"plunge_90", kFirst, kLast, true, false, 90, {}, 5, kAsStored, kTopElevation, 0},
    {"plunge_30", kFirst, kLast, true, false, 30, {}, 5,
     {{0, 0x1.3ffffep+2f}, {0x1.3ffffep+2f, 0x1.8ffffcp+3f}, {0x1.dffffcp+3f, 0x1.17fffep+4f},
      {0x1.17fffep+4f, 0x1.8ffffcp+4f}, {0x1.8ffffcp+4f, 0x1.dffffcp+4f}},
     kTopElevation, 0},
    {"plunge_0", kFirst, kLast, true, false, 0, {}, 5, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, kTopElevation, 0},
    {"plunge_not_asked", kFirst, kLast, false, false, 0, {}, 5, kAsStored, kTopElevation, 0},
    {"elevations", kFirst, kLast, false, true, 90, {}, 5, {{1000, 990}, {990, 975}, {970, 965}, {965, 950}, {950, 940}},
     kTopElevation, 0},
    {"plunge_then_elevations", kFirst, 7, true, true, 30, {}, 2, {{1000, 995}, {995, 987.5f}}, kTopElevation, 0},
    // Hanging on depths: the bottom of the first datum bed comes to the datum level.
    {"hang_depths", kFirst, kLast, false, false, 90, hangOn("SHALE   ", "", 100), 5,
     {{75, 85}, {85, 100}, {105, 110}, {110, 125}, {125, 135}}, 1075, 75},
    {"hang_missing_first_bed", kFirst, kLast, false, false, 90, hangOn("MARL    ", "", 100), 0, {}, kTopElevation,
     kUntouchedShift},
    // The identifiers are compared with all 8 stored characters.
    {"hang_unpadded_name", kFirst, kLast, false, false, 90, hangOn("SHALE", "", 100), 0, {}, kTopElevation,
     kUntouchedShift},
    {"hang_missing_second_bed", kFirst, kLast, false, false, 90, hangOn("SAND    ", "MARL    ", 100), 0, {},
     kTopElevation, kUntouchedShift},
    // Only the first SHALE and the first COAL count; the later pair that fits does not.
    {"hang_mismatched_second_bed", kFirst, kLast, false, false, 90, hangOn("SHALE   ", "COAL    ", 100), 0, {},
     kTopElevation, kUntouchedShift},
    {"hang_matched_second_bed", kFirst, kLast, false, false, 90, hangOn("SAND    ", "SHALE   ", -20), 5,
     {{-30, -20}, {-20, -5}, {0, 5}, {5, 20}, {20, 30}}, 970, -30},
    // On elevations: SAND's bottom is at elevation 990, SHALE's top too.
    {"hang_elevations", kFirst, kLast, false, true, 90, hangOn("SAND    ", "SHALE   ", 500), 5,
     {{510, 500}, {500, 485}, {480, 475}, {475, 460}, {460, 450}}, 510, -490},
    {"hang_elevations_mismatched", kFirst, kLast, false, true, 90, hangOn("SHALE   ", "COAL    ", 500), 0, {},
     kTopElevation, kUntouchedShift},
    {"hang_flag_not_y", kFirst, kLast, false, false, 90, {"y", "SAND    ", "", 100}, 5, kAsStored, kTopElevation, 0},
};
// clang-format on

class ReadBedsTable : public testing::TestWithParam<ReadBedsCase> {
 protected:
  void SetUp() override {
    name_ = (qvtest::scratchDirForTest() / "BEDS").string();
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(name_);
    BedArrays beds(biolib::kMainBedCapacity);
    for (std::size_t i = 0; i < kWellBeds.size(); ++i) {
      beds.bedIds[i] = kWellBeds[i].id;
      beds.bedTops[i] = kWellBeds[i].top;
      beds.bedBottoms[i] = kWellBeds[i].bottom;
      beds.bedValues[i] = {static_cast<float>(i), 0, 0, 0, 1};
    }
    db.writeBeds(kFirst, static_cast<int>(kWellBeds.size()), beds);
    db.close();
  }
  std::string name_;
};

TEST_P(ReadBedsTable, ReadsAndCorrects) {
  const ReadBedsCase& c = GetParam();
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase(name_);
  BedArrays beds(biolib::kMainBedCapacity);
  float topElevation = kTopElevation;
  float datumShift = kUntouchedShift;
  int count =
      db.readBeds(c.first, c.last, beds, c.plungeFlag, c.elevationFlag, c.plunge, topElevation, datumShift, c.datum);
  ASSERT_EQ(count, c.count);
  for (std::size_t i = 0; i < c.tops.size(); ++i) {
    EXPECT_EQ(beds.bedTops[i], c.tops[i].first) << "top of bed " << i + 1;
    EXPECT_EQ(beds.bedBottoms[i], c.tops[i].second) << "bottom of bed " << i + 1;
  }
  EXPECT_EQ(topElevation, c.topElevation);
  EXPECT_EQ(datumShift, c.datumShift);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBedsTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
