/*
 * Logs each sound as text, then has the backend make it.
 */
#include "platform/speaker.h"

#include <cstdio>

#include "platform/backend.h"

namespace platform {

void Speaker::beep() {
  log_.emplace_back("BEEP");
  backend_.beep();
}

void Speaker::tone(double frequency, double ticks) {
  char text[64];
  // 440.0 and 18.2 give "TONE 440 18.2".
  std::snprintf(text, sizeof text, "TONE %g %g", frequency, ticks);
  log_.emplace_back(text);
  backend_.tone(frequency, ticks);
}

}  // namespace platform
