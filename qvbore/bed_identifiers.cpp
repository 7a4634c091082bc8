/*
 * Runs the common bed identifier dialogue on the shared state and passes back the name.
 */
#include "qvbore/bed_identifiers.h"

namespace qvbore {

void loadBedIdentifiers(SharedState& state, std::string& bedFileName) {
  bedFileName = qvcommon::loadBedIdentifiers(state.pc, state.dataBaseName, state.bedIds, state.errorFlag);
}

}  // namespace qvbore
