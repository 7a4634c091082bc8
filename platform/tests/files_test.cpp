#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/dos_path.h"
#include "platform/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  if (::geteuid() != 0) {
    EXPECT_EQ(errorOf([&] { files.open(1, path("locked"), FileMode::Input); }), err::PermissionDenied);
  }
  EXPECT_EQ(errorOf([&] { files.open(0, path("a"), FileMode::Output); }), err::BadFileNameOrNumber);
  EXPECT_EQ(errorOf([&] { files.open(1, "", FileMode::Output); }), err::BadFileName);
  EXPECT_EQ(errorOf([&] { files.open(2, "COM1:9600,N,8,1", FileMode::Random); }), err::DeviceUnavailable);
  files.open(1, path("a"), FileMode::Output);
  EXPECT_EQ(errorOf([&] { files.open(1, path("b"), FileMode::Output); }), err::FileAlreadyOpen);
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
  EXPECT_EQ(seen, "a\nb\nc");
}

TEST_F(FilesTest, RandomRecordsReadBackAndPastTheEndAreZero) {
  files.open(2, path("db.ndx"), FileMode::Random, 4);
  RecordFile& r = files.records(2);
  std::array<std::uint8_t, 4> rec{1, 2, 3, 4};
  r.put(3, rec);
  std::array<std::uint8_t, 4> got{9, 9, 9, 9};
  r.get(1, got);
  EXPECT_EQ(got, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  r.get(3, got);
  EXPECT_EQ(got, rec);
  r.get(7, got);
  EXPECT_EQ(got, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(errorOf([&] { r.get(0, got); }), err::BadRecordNumber);
  files.close(2);
  EXPECT_EQ(fs::file_size(path("db.ndx")), 12u);
}

TEST_F(FilesTest, AFullDiskIsReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  files.open(4, "/dev/full", FileMode::Output);
  files.output(4).line("X");
  EXPECT_EQ(errorOf([&] { files.close(4); }), err::DiskFull);
  EXPECT_FALSE(files.isOpen(4));
}

}  // namespace
}  // namespace platform
