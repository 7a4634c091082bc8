/*
 * Lists the regular files of one directory whose names match a DOS pattern. listDirectory splits
 * the pattern at its last separator, resolves the directory part through hostPath and tests each
 * name with matchesDosPattern. The names are then sorted, as readdir promises no order.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "platform/dos_path.h"
#include "platform/error.h"

namespace platform {

bool matchesDosPattern(std::string_view p, std::string_view n) {
  // Classic wildcard match with backtracking on the last '*'.
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && same(p[pi], n[ni])))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      // The last '*' takes one more character and matching resumes after it. For "*.PRJ" and
      // "A.B.PRJ", the first dot fits but P fails against B, so the star grows until it covers
      // "A.B".
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

DirectoryListing listDirectory(std::string_view dosPattern) {
  std::string pattern(dosPattern);
  std::replace(pattern.begin(), pattern.end(), '\\', '/');
  std::string dir = ".";
  auto slash = pattern.rfind('/');
  if (slash != std::string::npos) {
    // The slash stays with the directory part, so "\*.PRJ" lists the root and not the current
    // directory.
    dir = hostPath(pattern.substr(0, slash + 1));
    if (dir.empty()) dir = "/";
    pattern = pattern.substr(slash + 1);
  }
  if (pattern.empty()) pattern = "*";
  DirectoryListing listing;
  if (dir == ".") {
    char cwd[PATH_MAX];
    listing.directory = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  } else {
    listing.directory = dir;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) raise(err::PathNotFound, dir);
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // stat follows links, so a link to a regular file is listed; a name that cannot be looked up
    // is passed over.
    if (::stat((dir + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (matchesDosPattern(pattern, name)) listing.names.push_back(name);
  }
  ::closedir(d);
  std::sort(listing.names.begin(), listing.names.end());
  struct statvfs vfs;
  // When this fails, freeBytes stays 0.
  if (::statvfs(dir.c_str(), &vfs) == 0)
    listing.freeBytes = static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize;
  return listing;
}

}  // namespace platform
