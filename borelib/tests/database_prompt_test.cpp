// The library's data base name prompt, driven by scripted keys.
#include <gtest/gtest.h>

#include "borelib/database_prompt.h"

namespace borelib {
namespace {

// Only an embedded blank is refused: a bare Enter returns the empty name. The third script needs
// both entries, the second answering the repeated prompt.
TEST(PromptDataBaseName, RefusesABlankAndTakesAnythingElse) {
  struct Case {
    const char* keys;
    const char* name;
    bool refused;
  } cases[] = {{"\r", "", false}, {"WELLS\r", "WELLS", false}, {"MY WELLS\rMYWELLS\r", "MYWELLS", true}};
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc(c.keys);
    EXPECT_EQ(promptDataBaseName(*pc), c.name) << c.keys;
    // The prompt takes 24 columns and the accepted name must follow it directly, also after a
    // refusal; what stands further right is not compared.
    EXPECT_EQ(pc->screen.rowText(25).substr(0, 24 + std::string(c.name).size()),
              std::string("ENTER DATA BASE NAME: ? ") + c.name);
    EXPECT_EQ(pc->screen.rowText(22).starts_with("ENTRY CONTAINS A BLANK. AN INVALID DOS FILENAME"), c.refused);
    EXPECT_EQ(pc->screen.rowText(23).starts_with("WOULD BE CREATED - PLEASE RE-ENTER"), c.refused);
  }
}

}  // namespace
}  // namespace borelib
