#include "qvcommon/config_dir.h"

namespace qvcommon {

std::string locateConfigDirectory(const platform::Environment& environment) {
  for (int i = 1;; ++i) {
    std::string entry = environment.entry(i);
    if (entry.empty()) return {};
    if (entry.find("QVFILES=") == std::string::npos) continue;
    // The value starts after the first "=" of the entry, wherever the name stands in it,
    // and always gets a backslash, even when it ends in one already.
    return entry.substr(entry.find('=') + 1) + "\\";
  }
}

}  // namespace qvcommon
