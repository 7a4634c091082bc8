#include "qvbore/startup.h"

namespace qvbore {

void startMainProgram(platform::Pc& pc) { pc.endProgram(0); }

}  // namespace qvbore
