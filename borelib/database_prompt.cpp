/*
 * Loops on one screen row until a reply without a blank arrives; the refusal lines are not erased
 * here.
 */
#include "borelib/database_prompt.h"

#include <array>

#include "qvcommon/console.h"

namespace borelib {

std::string promptDataBaseName(platform::Pc& pc, const NameRefusal& refusal) {
  auto& s = pc.screen;
  static constexpr std::array kinds{qvcommon::ItemKind::String};
  for (;;) {
    s.locate(25, 1);
    // Wipes a refused reply, stopping short of column 80 so the cursor does not wrap.
    s.write(std::string(78, ' '));
    s.locate(25, 1);
    std::string name = qvcommon::inputItems(pc, "ENTER DATA BASE NAME: ", kinds, false).front().text;
    if (name.find(' ') == std::string::npos) return name;
    s.locate(22, 1);
    s.write(refusal.first);
    s.locate(23, 1);
    s.write(refusal.second);
  }
}

}  // namespace borelib
