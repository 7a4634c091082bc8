#pragma once
// A scratch folder with a simulated tablet on COM1, in which tests drive the
// digitizing routines on a scripted Pc. The Pc is kept after a run, so the tones it
// sounded can be looked at.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "platform/testing/simulated_tablet.h"
#include "qvbore/digitizer_config.h"
#include "qvbore/shared_state.h"
#include "qvbore/tests/data_base_fixture.h"

namespace qvtest {

// The settings file the system comes with: KEYPAD records of the simulated tablet's
// layout (x counts in columns 1-5, y counts in 7-11, the button in 13; thousandths of
// an inch), button codes 0 to F for the keys 0 to F, tone 1 880 Hz for 2 ticks.
inline std::string bundledSettings() { return platform::readWholeFile(QV_SOURCE_DIR "/qvfiles/CONFIG7.DIG"); }

// MENU settings for the same layout, with the scale of both fields and the duration
// of every tone given (tone 1 880 Hz, the others 440).
inline std::string menuSettings(const std::string& toneDuration = "2", const std::string& scale = ".001") {
  std::string text =
      "\"COM1:9600,N,8,1\"\r\nmenu\r\n1,5," + scale + "\r\n7,5," + scale + "\r\n880," + toneDuration + "\r\n";
  for (int i = 0; i < 6; ++i) text += "440," + toneDuration + "\r\n";
  return text;
}

// KEYPAD settings built in memory: the layout of the simulated tablet, the hex keys.
inline qvbore::DigitizerSettings keypadSettings() {
  qvbore::DigitizerSettings s;
  s.deviceSpec = "COM1:9600,N,8,1";
  s.digitizerMode = "KEYPAD";
  s.buttonColumn = 13;
  s.buttonLength = 1;
  s.xColumn = 1;
  s.xLength = 5;
  s.xScale = 0.001f;
  s.yColumn = 7;
  s.yLength = 5;
  s.yScale = 0.001f;
  s.keyCount = 16;
  const char* hex = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) s.keys[static_cast<std::size_t>(i)] = {std::string(1, hex[i]), std::string(1, hex[i])};
  s.tones[0] = {880, 2};
  return s;
}

// The last of the screens a scripted run wrote.
inline std::string lastScreen(const std::string& screens) {
  const std::string separator = "\f\n";
  std::size_t end = screens.rfind(separator);
  if (end == std::string::npos) return screens;
  std::size_t start = end == 0 ? std::string::npos : screens.rfind(separator, end - 1);
  std::size_t from = start == std::string::npos ? 0 : start + separator.size();
  return screens.substr(from, end - from);
}

inline int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class TabletFolder : public DataBaseFolder {
 protected:
  // Runs a routine on a fresh shared state whose COM1 is the simulated tablet (or the
  // device given).
  int runOnTablet(const std::string& keys, const std::function<void(qvbore::SharedState&)>& routine,
                  const std::string& device = {}) {
    screens.clear();
    pc = platform::makeScriptedPc(
        keys, &screens, platform::Environment({"QV_COM1=" + (device.empty() ? tablet.devicePath() : device)}, ""));
    return pc->run(
        [&](platform::Pc& p) {
          qvbore::SharedState state(p);
          routine(state);
        },
        nullptr);
  }

  // A press of a cursor button at a point in thousandths of an inch.
  void press(long x, long y, const std::string& button) { tablet.press(x, y, button); }

  const std::vector<std::string>& sounds() const { return pc->speaker.log(); }

  platform::SimulatedTablet tablet;
  std::unique_ptr<platform::Pc> pc;
};

}  // namespace qvtest
