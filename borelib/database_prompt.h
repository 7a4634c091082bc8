#pragma once
// The library's prompt for a data base name.

#include <string>
#include <string_view>

#include "platform/pc.h"

namespace borelib {

// The two lines, on rows 22 and 23, that refuse a name with a blank in it.
struct NameRefusal {
  std::string_view first;
  std::string_view second;
};
inline constexpr NameRefusal kBlankInNameRefusal{"ENTRY CONTAINS A BLANK. AN INVALID DOS FILENAME",
                                                 "WOULD BE CREATED - PLEASE RE-ENTER"};

// "ENTER DATA BASE NAME: " on text row 25 (blanked first); a reply that contains a
// blank, which would make an invalid DOS file name, is refused with the two lines and
// asked again. Any other reply, the empty one included, is returned.
std::string promptDataBaseName(platform::Pc& pc, const NameRefusal& refusal = kBlankInNameRefusal);

}  // namespace borelib
