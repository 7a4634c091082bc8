#pragma once
// DOS file names on the host. A backslash separates directories, as a slash does.
// A file or directory that exists is found whatever the case of its name, since data
// copied from DOS disks is often upper case while names typed are not; a file that
// does not exist yet is created with the name as typed.

#include <string>
#include <string_view>

namespace platform {

// The host path for a DOS name.
std::string hostPath(std::string_view dosName);

// True if the directory that would hold the named file exists.
bool parentDirectoryExists(const std::string& hostPath);

}  // namespace platform
