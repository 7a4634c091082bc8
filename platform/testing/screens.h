#pragma once
// For tests: the screens a scripted run wrote, one by one.

#include <string>
#include <vector>

namespace platform::testing {

// Each screen as its rows joined by line feeds, without the form-feed line that ends
// it; a last piece that no form feed ends (a run cut short) is a screen too.
inline std::vector<std::string> screenList(const std::string& screens) {
  std::vector<std::string> list;
  for (std::size_t at = 0; at < screens.size();) {
    auto end = screens.find("\f\n", at);
    if (end == std::string::npos) end = screens.size();
    list.push_back(screens.substr(at, end - at));
    at = end + 2;
  }
  return list;
}

}  // namespace platform::testing
