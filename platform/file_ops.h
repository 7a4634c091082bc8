#pragma once
// Whole files by their DOS names: whether one exists, deleting one, and whether two
// names lead to the same file. Names are found whatever their case, as for the
// channels (see dos_path.h).

#include <string_view>

namespace platform {

// True when a file (not a directory) of that name exists. A name whose directory does
// not exist raises error 76, one that cannot be looked up the standard error for it.
bool fileExists(std::string_view dosName);

// The length of the file in bytes: error 53 when there is none, the standard error
// when it cannot be looked up.
long long fileSize(std::string_view dosName);

// Deletes the file: error 53 when there is none, the standard error when it cannot be
// deleted.
void killFile(std::string_view dosName);

// True when both names lead to one file, whether or not it exists yet: the same name
// once case, "." and ".." and links of the directories and of the file are resolved,
// or two links to one file.
bool sameFile(std::string_view first, std::string_view second);

}  // namespace platform
