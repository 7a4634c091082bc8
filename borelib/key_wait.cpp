#include "borelib/key_wait.h"

#include "qvbore/common/console.h"

namespace borelib {

platform::Key waitKeyUpper(platform::Pc& pc) {
  platform::Key key = pc.keyboard.wait();
  return platform::keys::isExtended(key) ? key : qv::upperCase(key);
}

}  // namespace borelib
