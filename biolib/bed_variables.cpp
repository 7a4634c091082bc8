/*
 * Asks for the numeric variables of a bed in one prompt and stores them as singles, repeating the
 * question until every number fits.
 */
#include "biolib/bed_variables.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "qvcommon/console.h"

namespace biolib {

void askBedVariables(platform::Pc& pc, int count, std::array<float, biolib::kVariableSlots>& values, bool newLine) {
  static const char* const kPrompts[biolib::kVariableSlots] = {
      "ENTER NUMERIC VARIABLE(N): ", "ENTER NUMERIC VARIABLES(N,N): ", "ENTER NUMERIC VARIABLES(N,N,N): ",
      "ENTER NUMERIC VARIABLES(N,N,N,N): ", "ENTER NUMERIC VARIABLES(N,N,N,N,N): "};
  const std::vector<qvcommon::ItemKind> kinds(static_cast<std::size_t>(count), qvcommon::ItemKind::Number);
  for (;;) {
    auto items = qvcommon::inputItems(pc, kPrompts[count - 1], kinds, newLine, false);
    bool fits = true;
    // All items are tested before one is stored, so a refused answer leaves values as it was. A
    // typed 1E39 is finite as a double but above FLT_MAX, so it is refused.
    for (const auto& item : items) fits = fits && std::fabs(item.number) <= FLT_MAX;
    if (fits) {
      for (std::size_t v = 0; v < items.size(); ++v) values[v] = static_cast<float>(items[v].number);
      return;
    }
    // A value that a single cannot hold: asked again, as for any answer that does not fit.
    if (!newLine) pc.screen.lineEnd();
    pc.screen.line("Overflow");
    pc.screen.line("Redo from start");
  }
}

}  // namespace biolib
