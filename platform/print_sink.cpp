#include "platform/print_sink.h"

#include <string>

namespace platform {

void PrintSink::zone() {
  int col = column();
  int next = ((col - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (next > width()) {
    lineEnd();
    return;
  }
  write(std::string(static_cast<std::size_t>(next - col), ' '));
}

}  // namespace platform
