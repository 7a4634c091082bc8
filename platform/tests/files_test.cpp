/*
 * Tests the mapping of DOS paths to host files and the numbered file channels: their error
 * numbers, text streams and fixed-length record files. The fixture gives each test a fresh folder
 * and its own set of channels, and turns a thrown BasicError into its number for comparison. Two
 * tests make the system refuse writes through guards that act on the whole process, so each guard
 * is confined to the test or block that needs it.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/dos_path.h"
#include "platform/error.h"
#include "platform/testing/file_limits.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The channels are a member, so they are destroyed after TearDown has run: a channel that a test
// leaves open is still open while its folder is removed.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the folder's real name in place of the X's.
    char tmpl[] = "/tmp/qvfilesXXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void writeFile(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Returns 0 when nothing is thrown. An exception of another type is not caught here and fails
  // the test.
  int errorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const BasicError& e) {
      return e.number();
    }
    return 0;
  }
  std::string dir_;
  FileChannels files;
};

TEST_F(FilesTest, DosNamesFindExistingFilesWhateverTheirCase) {
  fs::create_directory(path("Data"));
  writeFile("Data/mydata.ndx", "x");
  EXPECT_EQ(hostPath(dir_ + "\\DATA\\MYDATA.NDX"), path("Data/mydata.ndx"));
  // A file that does not exist keeps the name as typed, in the directory found.
  EXPECT_EQ(hostPath(dir_ + "\\data\\NEW.BSF"), path("Data/NEW.BSF"));
  // Empty components (a doubled backslash) are no directory.
  EXPECT_EQ(hostPath(dir_ + "\\Data\\\\mydata.NDX"), path("Data/mydata.ndx"));
}

TEST_F(FilesTest, OpenFailuresGiveTheStandardNumbers) {
  fs::create_directory(path("sub"));
  writeFile("locked", "x");
  ::chmod(path("locked").c_str(), 0);
  EXPECT_EQ(errorOf([&] { files.open(1, path("missing.txt"), FileMode::Input); }), err::FileNotFound);
  EXPECT_EQ(errorOf([&] { files.open(1, path("nodir/file.txt"), FileMode::Input); }), err::PathNotFound);
  EXPECT_EQ(errorOf([&] { files.open(1, path("nodir/file.txt"), FileMode::Output); }), err::PathNotFound);
  EXPECT_EQ(errorOf([&] { files.open(1, path("sub"), FileMode::Random, 36); }), err::PathFileAccessError);
  // Root may read a file whatever its mode, so this refusal can be seen only by an ordinary user.
  if (::geteuid() != 0) {
    EXPECT_EQ(errorOf([&] { files.open(1, path("locked"), FileMode::Input); }), err::PermissionDenied);
  }
  EXPECT_EQ(errorOf([&] { files.open(0, path("a"), FileMode::Output); }), err::BadFileNameOrNumber);
  EXPECT_EQ(errorOf([&] { files.open(1, "", FileMode::Output); }), err::BadFileName);
  EXPECT_EQ(errorOf([&] { files.open(2, "COM1:9600,N,8,1", FileMode::Random); }), err::DeviceUnavailable);
  // This open has to succeed for the checks below, which also shows that the refused opens above
  // did not leave channel 1 taken.
  files.open(1, path("a"), FileMode::Output);
  EXPECT_EQ(errorOf([&] { files.open(1, path("b"), FileMode::Output); }), err::FileAlreadyOpen);
  // Channel 1 is open, but for output, so the mode is at fault; channel 3 was not opened, so its
  // number is.
  EXPECT_EQ(errorOf([&] { files.input(1); }), err::BadFileMode);
  EXPECT_EQ(errorOf([&] { files.input(3); }), err::BadFileNameOrNumber);
}

TEST_F(FilesTest, TextOutputEndsLinesWithCrLfAndAppendAddsToTheEnd) {
  files.open(1, path("out.txt"), FileMode::Output);
  files.output(1).write("A");
  files.output(1).zone();
  files.output(1).line("B");
  files.close(1);
  files.open(1, path("out.txt"), FileMode::Append);
  files.output(1).line("C");
  files.close(1);
  // zone() fills with blanks up to the next print zone of 14 columns: A and 13 blanks, which puts
  // B in column 15.
  EXPECT_EQ(readFile("out.txt"), "A             B\r\nC\r\n");
}

TEST_F(FilesTest, TextInputSeesLineEndsAndTheEndOfTheFile) {
  writeFile("in.txt",
            "a\r\nb\nc\r\n\r\n\n\x1a"
            "garbage");
  files.open(5, path("in.txt"), FileMode::Input);
  TextStream& in = files.input(5);
  std::string seen;
  while (!files.eof(5)) seen += static_cast<char>(in.get());
  // The end is reported right after the c: only line ends stand between it and the 0x1A that
  // closes the text, so neither they nor the bytes behind it are read. CR LF and a lone LF each
  // arrive as one line feed.
  EXPECT_EQ(seen, "a\nb\nc");
}

TEST_F(FilesTest, RandomRecordsReadBackAndPastTheEndAreZero) {
  files.open(2, path("db.ndx"), FileMode::Random, 4);
  RecordFile& r = files.records(2);
  std::array<std::uint8_t, 4> rec{1, 2, 3, 4};
  // Records count from 1, so record 3 of 4 bytes starts at offset 8, and records 1 and 2 become a
  // gap that reads as zeros.
  r.put(3, rec);
  // Filled with nines so that the zeros expected below must come from get().
  std::array<std::uint8_t, 4> got{9, 9, 9, 9};
  r.get(1, got);
  EXPECT_EQ(got, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  r.get(3, got);
  EXPECT_EQ(got, rec);
  r.get(7, got);
  EXPECT_EQ(got, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(errorOf([&] { r.get(0, got); }), err::BadRecordNumber);
  files.close(2);
  // Three records of 4 bytes: reading record 7 did not lengthen the file.
  EXPECT_EQ(fs::file_size(path("db.ndx")), 12u);
}

TEST_F(FilesTest, ARecordFileThatMayNotBeWrittenIsOpenedForReading) {
  writeFile("db.bsf", std::string(36, 'A') + std::string(36, 'B'));
  fs::permissions(path("db.bsf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  testing::ActingAsOrdinaryUser::openToOthers(dir_);
  // Comes after the file and the permissions are set up, which need the process's own rights. It
  // ends with the test body, before TearDown, so the folder can be removed again.
  testing::ActingAsOrdinaryUser ordinaryUser;

  files.open(3, path("db.bsf"), FileMode::Random, 36);
  RecordFile& r = files.records(3);
  EXPECT_FALSE(r.writable());
  EXPECT_EQ(r.size(), 72);
  std::array<std::uint8_t, 36> image{};
  r.get(2, image);
  EXPECT_EQ(image[0], 'B');
  // The put itself must throw, without waiting for a flush or close. The exception is caught here,
  // not through errorOf(), because the file it names is checked too.
  try {
    r.put(3, image);
    ADD_FAILURE() << "a put to a file opened for reading";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number(), err::PermissionDenied);
    EXPECT_EQ(e.file(), path("db.bsf"));
  }
  files.close(3);
  EXPECT_EQ(fs::file_size(path("db.bsf")), 72u);
  // A file that is not there cannot be made in a folder that may not be written.
  EXPECT_EQ(errorOf([&] { files.open(2, path("db.ndx"), FileMode::Random, 52); }), err::PermissionDenied);
  EXPECT_FALSE(files.isOpen(2));
}

// The length of a record file: what it held when opened, grown by the records put,
// whether or not they have been written yet.
TEST_F(FilesTest, ARecordFileKnowsItsLength) {
  // Sizes are in bytes, not whole records, so 40 stays 40. Putting record 5 into a file of 36
  // bytes gives 5 * 36 = 180, while record 2 ends at byte 72 and leaves a file of 180 as it is.
  struct Case {
    const char* name;
    std::size_t bytesBefore;
    long putRecord;  // 0: no put
    long long size;
  } cases[] = {
      {"empty", 0, 0, 0},
      {"one record", 36, 0, 36},
      {"a part of a second", 40, 0, 40},
      {"a put after the end", 36, 5, 180},
      {"a put inside", 180, 2, 180},
  };
  for (const Case& c : cases) {
    // Opening the stream for output empties the file, so one name serves all the cases, provided
    // the channel is closed at the end of each.
    writeFile("count.dat", std::string(c.bytesBefore, 'x'));
    files.open(3, path("count.dat"), FileMode::Random, 36);
    std::array<std::uint8_t, 36> image{};
    if (c.putRecord != 0) files.records(3).put(c.putRecord, image);
    EXPECT_EQ(files.records(3).size(), c.size) << c.name;
    EXPECT_TRUE(files.records(3).writable()) << c.name;
    files.close(3);
  }
}

// A file that may not grow (a full disk, or a limit on the size of files) fails the
// write that finds it, naming the file, and the records lost are not counted.
TEST_F(FilesTest, AFileThatMayNotGrowIsAFullDiskNamingTheFile) {
  writeFile("limited.dat", std::string(72, 'x'));
  files.open(3, path("limited.dat"), FileMode::Random, 36);
  std::array<std::uint8_t, 36> image{};
  {
    // The limit is exactly two records of 36 bytes: record 2 ends at byte 72 and fits, record 3
    // would end at 108.
    testing::FileSizeLimit limit(72);
    files.records(3).put(2, image);
    files.records(3).flush();  // within the file: written
    // Stands outside the try because the put is expected to succeed; the failure belongs to the
    // flush that writes the record out.
    files.records(3).put(3, image);
    try {
      files.records(3).flush();
      ADD_FAILURE() << "a write past the limit";
    } catch (const BasicError& e) {
      EXPECT_EQ(e.number(), err::DiskFull);
      EXPECT_EQ(e.file(), path("limited.dat"));
    }
  }
  EXPECT_EQ(files.records(3).size(), 72);
  // The limit has been lifted by now, so if the lost record were still waiting, this close could
  // write it and the file would grow to 108 bytes.
  files.close(3);
  EXPECT_EQ(fs::file_size(path("limited.dat")), 72u);
}

TEST_F(FilesTest, AFullDiskIsReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // This device accepts being opened but fails writes as a full disk does. The short line is held
  // back until close(), which must report the error and still free the channel.
  files.open(4, "/dev/full", FileMode::Output);
  files.output(4).line("X");
  EXPECT_EQ(errorOf([&] { files.close(4); }), err::DiskFull);
  EXPECT_FALSE(files.isOpen(4));
}

}  // namespace
}  // namespace platform
