/*
 * Tests for the end of input by peeking, and packs a refused load into a result after showing it.
 */
#include "borelib/file_loading.h"

namespace borelib {

bool nothingLeft(platform::TextStream& in) {
  // Peeking before each get leaves the first other character unread.
  for (int c = in.peek(); c == ' ' || c == '\n'; c = in.peek()) in.get();
  return in.peek() == platform::TextStream::kEnd;
}

LoadResult reportLoadFailure(platform::Pc& pc, int status, std::vector<std::string> message) {
  for (const auto& line : message) pc.screen.line(line);
  pc.speaker.beep();
  pc.speaker.beep();
  pc.pauseSeconds(5);
  return {status, std::move(message)};
}

}  // namespace borelib
