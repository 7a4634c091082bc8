// Options whose routines are not built yet: each says so and returns to the menu.
#include "qvbore/menu.h"
#include "qvbore/options.h"

namespace qvbore {
namespace {

void notAvailable(SharedState& state) { showNoticeAndWait(state, "THIS OPTION IS NOT AVAILABLE YET"); }

}  // namespace

void plotPlanView(SharedState& state, const std::string&) { notAvailable(state); }

}  // namespace qvbore
