/*
 * Blocks for one key; extended keys skip the upper-casing, which could alter their code.
 */
#include "borelib/key_wait.h"

#include "qvcommon/console.h"

namespace borelib {

platform::Key waitKeyUpper(platform::Pc& pc) {
  platform::Key key = pc.keyboard.wait();
  return platform::keys::isExtended(key) ? key : qvcommon::upperCase(key);
}

}  // namespace borelib
