// The scripted back end's keys: every byte of the input is a key, the escape
// sequences of an xterm stand for the function, cursor and editing keys, and its
// mouse reports for what the mouse does. The keys are taken the two ways the
// programs take them, waiting (with the F9 trap on, as a long listing holds it) and
// polling, and typed as the lines of prompts; the mouse is asked by the driver's
// functions on the graphics screen, between polls of the keyboard.
#include "fuzz/support.h"
#include "platform/keyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string keys(fuzz::asText(data, size));
  {
    auto pc = fuzz::scriptedPc(keys);
    int presses = 0;
    pc->keyboard.bindTrap([&] { ++presses; });
    platform::TrapScope trap(pc->keyboard, platform::Keyboard::Trap::On);
    try {
      for (;;) {
        pc->keyboard.wait();
        pc->keyboard.checkEvents();
      }
    } catch (const platform::EndOfInput&) {
    }
  }
  {
    auto pc = fuzz::scriptedPc(keys);
    while (pc->keyboard.poll()) {
    }
  }
  {
    auto pc = fuzz::scriptedPc(keys);
    try {
      for (;;) pc->keyboard.readLine(pc->screen);
    } catch (const platform::EndOfInput&) {
    }
  }
  {
    auto pc = fuzz::scriptedPc(keys);
    pc->video.setMode(12);
    auto& mouse = pc->mouse;
    mouse.reset();
    mouse.showCursor();
    mouse.setHorizontalRange(600, 40);
    mouse.setVerticalRange(20, 460);
    for (;;) {
      mouse.position();
      for (int button : {platform::kLeftButton, platform::kRightButton}) {
        mouse.pressInfo(button);
        mouse.releaseInfo(button);
      }
      bool key = pc->keyboard.poll().has_value();
      if (!key && mouse.reportsEnded() && pc->keyboard.inputEnded()) break;
    }
  }
  return 0;
}
