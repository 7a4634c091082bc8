#include "qvcommon/config_dir.h"

namespace qvcommon {

std::string locateConfigDirectory(const platform::Environment& environment) {
  for (int i = 1;; ++i) {
    std::string entry = environment.entry(i);
    if (entry.empty()) return {};
    if (entry.find("QVFILES=") == std::string::npos) continue;
    // The value starts after the first "=" of the entry, wherever the name stands in it.
    // A folder written the DOS way always gets a backslash, even when it ends in one
    // already; one of the host (no backslash in it) gets a slash unless it ends in one,
    // so that the names the programs show are plain paths of the host.
    std::string dir = entry.substr(entry.find('=') + 1);
    if (dir.find('\\') != std::string::npos) return dir + "\\";
    return dir.ends_with('/') ? dir : dir + "/";
  }
}

}  // namespace qvcommon
