#pragma once
// Listing the files of a directory by a DOS pattern such as "*.PRJ" or "DATA\*.NDX".

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DirectoryListing {
  std::string directory;           // the host directory listed
  std::vector<std::string> names;  // matching file names, sorted
  unsigned long long freeBytes = 0;
};

// The files matching the pattern: '*' stands for any run of characters and '?' for
// one, and case does not matter. Raises error 76 when the directory does not exist.
DirectoryListing listDirectory(std::string_view dosPattern);

bool matchesDosPattern(std::string_view pattern, std::string_view name);

}  // namespace platform
