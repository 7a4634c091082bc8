// CONFIG8.SCR: its first item, the screen type, read from the channel the start-up
// check leaves open. A type the programs do not know is refused (and they end with
// their message); the reader never raises an error of its own.
#include "borelib/screen_config.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("CONFIG8.SCR", fuzz::asText(data, size));
  auto pc = fuzz::scriptedPc();
  pc->files.open(borelib::kScreenConfigChannel, "CONFIG8.SCR", platform::FileMode::Input);
  borelib::ScreenConfig config;
  int err = borelib::readScreenConfig(*pc, config);
  fuzz::expect(!pc->files.isOpen(borelib::kScreenConfigChannel), "the reader closes its channel");
  if (err == 0) pc->video.setMode(config.screenMode);
  return 0;
}
