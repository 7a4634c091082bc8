// Random-record channels read through a block cache and gather their writes; these
// tests hold them to the plain contract: every get sees the puts before it, the file
// ends up holding exactly what was put, and a failed write is reported.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/testing/scratch_files.h"

namespace {

namespace fs = std::filesystem;
using qvtest::fileBytes;
using qvtest::scratchDirForTest;

// A file as a plain byte vector: what the channel must behave like.
struct ModelFile {
  int length;
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> get(long record) const {
    std::vector<std::uint8_t> image(static_cast<std::size_t>(length), 0);
    std::size_t at = static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(length);
    for (std::size_t i = 0; i < image.size() && at + i < bytes.size(); ++i) image[i] = bytes[at + i];
    return image;
  }
  void put(long record, const std::vector<std::uint8_t>& image) {
    std::size_t at = static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(length);
    if (bytes.size() < at + image.size()) bytes.resize(at + image.size(), 0);
    std::copy(image.begin(), image.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  }
};

struct MixCase {
  const char* name;
  int length;    // record length
  long records;  // records addressed: 1 to records
  int operations;
  int putPercent;
  bool sequentialRuns;  // puts and gets in runs of consecutive records, as a data base does
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class RandomChannelMix : public testing::TestWithParam<MixCase> {};

TEST_P(RandomChannelMix, AgreesWithAPlainFile) {
  const MixCase& c = GetParam();
  fs::path dir = scratchDirForTest();
  fs::path path = dir / "mix.dat";
  // An existing file with content of its own, shorter than the records addressed.
  ModelFile model{c.length, {}};
  std::mt19937 rng(20240501u + static_cast<unsigned>(c.length));
  for (long r = 1; r <= c.records / 3; ++r) {
    std::vector<std::uint8_t> image(static_cast<std::size_t>(c.length));
    for (auto& b : image) b = static_cast<std::uint8_t>(rng());
    model.put(r, image);
  }
  qvtest::writeFileBytes(path, model.bytes);

  platform::FileChannels files;
  files.open(2, path.string(), platform::FileMode::Random, c.length);
  platform::RecordFile& rf = files.records(2);
  std::uniform_int_distribution<long> anyRecord(1, c.records);
  std::uniform_int_distribution<int> percent(0, 99);
  long next = 1;
  for (int op = 0; op < c.operations; ++op) {
    long record = c.sequentialRuns && percent(rng) < 80 ? next : anyRecord(rng);
    if (record > c.records) record = 1;
    next = record + 1;
    if (percent(rng) < c.putPercent) {
      std::vector<std::uint8_t> image(static_cast<std::size_t>(c.length));
      for (auto& b : image) b = static_cast<std::uint8_t>(rng());
      rf.put(record, image);
      model.put(record, image);
    } else if (percent(rng) < 70) {
      std::vector<std::uint8_t> image(static_cast<std::size_t>(c.length), 0xEE);
      rf.get(record, image);
      ASSERT_EQ(image, model.get(record)) << "record " << record << " at operation " << op;
    } else {
      // A run of records seen in place: at least one, at most the number asked for.
      long asked = 1 + static_cast<long>(rng() % 50);
      auto run = rf.view(record, asked);
      auto length = static_cast<std::size_t>(c.length);
      ASSERT_EQ(run.size() % length, 0u);
      ASSERT_GE(run.size(), length);
      ASSERT_LE(run.size(), static_cast<std::size_t>(asked) * length);
      for (std::size_t k = 0; k * length < run.size(); ++k) {
        std::vector<std::uint8_t> seen(run.begin() + static_cast<std::ptrdiff_t>(k * length),
                                       run.begin() + static_cast<std::ptrdiff_t>((k + 1) * length));
        ASSERT_EQ(seen, model.get(record + static_cast<long>(k))) << "record " << record + static_cast<long>(k);
      }
    }
    if (op % 997 == 0) rf.flush();
  }
  files.close(2);
  EXPECT_EQ(fileBytes(path), model.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomChannelMix,
                         testing::Values(
                             // Many records per block; runs cross block boundaries.
                             MixCase{"bed_records", 36, 6000, 20000, 40, true},
                             MixCase{"index_records", 52, 4000, 20000, 50, false},
                             // Long records: two to a block, blocks end mid-way.
                             MixCase{"long_records", 30000, 12, 300, 50, false},
                             // Mostly reads of a file that grows at its end.
                             MixCase{"mostly_reads", 36, 3000, 20000, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomChannel, ReadPastTheEndGivesZerosAndWritesNothing) {
  fs::path path = scratchDirForTest() / "short.dat";
  qvtest::writeFileBytes(path, {'A', 'B', 'C', 'D', 'E', 'F', 'G'});  // a record and a half of five bytes
  platform::FileChannels files;
  files.open(3, path.string(), platform::FileMode::Random, 5);
  std::vector<std::uint8_t> image(5, 0xEE);
  files.records(3).get(2, image);
  EXPECT_EQ(image, (std::vector<std::uint8_t>{'F', 'G', 0, 0, 0}));
  files.records(3).get(100, image);
  EXPECT_EQ(image, std::vector<std::uint8_t>(5, 0));
  files.close(3);
  EXPECT_EQ(fs::file_size(path), 7u);
}

TEST(RandomChannel, BadRecordNumbersAreRefused) {
  fs::path path = scratchDirForTest() / "r.dat";
  platform::FileChannels files;
  files.open(2, path.string(), platform::FileMode::Random, 4);
  std::vector<std::uint8_t> image(4, 0);
  for (long record : {0L, -1L, 16777216L}) {
    try {
      files.records(2).put(record, image);
      FAIL() << "record " << record << " was accepted";
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), platform::err::BadRecordNumber);
    }
  }
}

// /dev/full takes no byte: the gathered records must fail loudly, at flush or at the
// close, never silently.
TEST(RandomChannel, AFullDiskIsReportedAtFlushAndAtClose) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::vector<std::uint8_t> image(36, 'x');
  {
    platform::FileChannels files;
    files.open(4, "/dev/full", platform::FileMode::Random, 36);
    files.records(4).put(1, image);
    try {
      files.records(4).flush();
      FAIL() << "flush reported no error";
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.number(), platform::err::DiskFull);
    }
  }
  platform::FileChannels files;
  files.open(5, "/dev/full", platform::FileMode::Random, 36);
  files.records(5).put(7, image);
  files.records(5).put(8, image);
  try {
    files.close(5);
    FAIL() << "close reported no error";
  } catch (const platform::BasicError& e) {
    EXPECT_EQ(e.number(), platform::err::DiskFull);
  }
  EXPECT_FALSE(files.isOpen(5));
}

}  // namespace
