#pragma once
// Scratch folders and whole files for tests that work on real files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace qvtest {

// An empty folder of its own under the system's temporary folder; its name tells the
// build trees apart, so two builds can run their tests at the same time.
inline std::filesystem::path scratchDir(const std::string& name) {
#ifdef QV_BINARY_DIR
  std::string build = std::to_string(std::hash<std::string>{}(QV_BINARY_DIR) % 1000000) + "_";
#else
  std::string build;
#endif
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("qv_test_" + build + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Removed when the test program ends.
  static struct Folders {
    std::vector<std::filesystem::path> paths;
    ~Folders() {
      std::error_code ignored;
      for (const auto& p : paths) std::filesystem::remove_all(p, ignored);
    }
  } made;
  made.paths.push_back(dir);
  return dir;
}

// The scratch folder of the running test, named after its suite and name, so tests
// run as separate processes at once never share one.
inline std::filesystem::path scratchDirForTest() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return scratchDir(name);
}

// A fixture whose tests each run in their own scratch folder, made the current
// directory, so the routines under test find and write their files there by name.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratchDirForTest();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override { std::filesystem::current_path(old_); }

  static void writeText(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string readText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }

  std::filesystem::path dir_;
  std::filesystem::path old_;
};

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace qvtest
