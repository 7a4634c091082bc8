/*
 * Answers questions about whole files and deletes them by DOS name. Each name loses its trailing
 * blanks and goes through hostPath before the host sees it, and failed lookups and deletions leave
 * through raiseErrno as standard errors.
 */
#include "platform/file_ops.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/dos_path.h"
#include "platform/error.h"

namespace platform {
namespace {

// The errno comes as an argument because parentDirectoryExists makes a host call of its own, which
// may overwrite the global.
[[noreturn]] void raiseErrno(const std::string& path, int hostErrno) {
  raise(errorFromErrno(hostErrno, hostErrno == ENOENT && !parentDirectoryExists(path)),
        path + ": " + std::strerror(hostErrno), path);
}

std::string trimmedName(std::string_view dosName) {
  while (!dosName.empty() && dosName.back() == ' ') dosName.remove_suffix(1);
  // A name that is empty or all blanks raises error 64.
  if (dosName.empty()) raise(err::BadFileName);
  return std::string(dosName);
}

// The absolute path of a name with its existing part resolved (links, "." and "..");
// the part that does not exist yet is kept as written.
std::filesystem::path resolved(std::string_view dosName) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(hostPath(trimmedName(dosName)), error);
  if (error) return hostPath(dosName);
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? path.lexically_normal() : canonical;
}

}  // namespace

bool fileExists(std::string_view dosName) {
  std::string path = hostPath(trimmedName(dosName));
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return !S_ISDIR(st.st_mode);
  // Saved before parentDirectoryExists can change it. Only a missing file in an existing directory
  // is a plain "no".
  int e = errno;
  if (e == ENOENT && parentDirectoryExists(path)) return false;
  raiseErrno(path, e);
}

long long fileSize(std::string_view dosName) {
  std::string path = hostPath(trimmedName(dosName));
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) raiseErrno(path, errno);
  return static_cast<long long>(st.st_size);
}

void killFile(std::string_view dosName) {
  std::string path = hostPath(trimmedName(dosName));
  struct stat st;
  // Checked before unlink so that a directory gives error 75 on every host.
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    raise(err::PathFileAccessError, path + ": is a directory", path);
  if (::unlink(path.c_str()) != 0) raiseErrno(path, errno);
}

bool sameFile(std::string_view first, std::string_view second) {
  std::filesystem::path a = resolved(first);
  std::filesystem::path b = resolved(second);
  // Equal paths settle it even for files not yet made; equivalent needs existing ones and finds
  // two hard links to one file.
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace platform
