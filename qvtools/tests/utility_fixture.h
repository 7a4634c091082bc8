#pragma once
// A scratch folder, made the current directory, in which tests put data bases and the
// utility's text files and drive its routines on a scripted Pc.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "biolib/testing/data_base_builder.h"
#include "platform/pc.h"
#include "platform/testing/scratch_files.h"
#include "qvtools/shell.h"
#include "qvtools/utility_state.h"

namespace qvtest {

// The corners (NW, SW, SE, NE) of the test area: 38 30 N to 39 N, 105 W to 104 30 W.
inline constexpr std::array<biolib::LatLon, 4> kAreaCorners = {
    {{39.0, -105.0}, {38.5, -105.0}, {38.5, -104.5}, {39.0, -104.5}}};

// A well of the test area with its beds.
inline Well well(std::string id, float top, float depth, double lat, double lon, std::vector<Bed> beds = {},
                 float bearing = 0, float plunge = 90) {
  return {.id = std::move(id),
          .latitude = lat,
          .longitude = lon,
          .topElevation = top,
          .totalDepth = depth,
          .bearing = bearing,
          .plunge = plunge,
          .beds = std::move(beds)};
}

class UtilityFolder : public ScratchFolder {
 protected:
  // Runs the whole program on the keys (which should end with the menu's 12); returns
  // its exit status. The screens and the printer's output are kept.
  int runUtility(const std::string& keys) {
    return runRoutine(keys, [](qvtools::UtilityState& state) { qvtools::utilityMenu(state); });
  }

  int runRoutine(const std::string& keys, const std::function<void(qvtools::UtilityState&)>& routine) {
    screens.clear();
    auto pc = platform::makeScriptedPc(keys, &screens, {}, printerFile());
    int status = pc->run(
        [&](platform::Pc& p) {
          qvtools::UtilityState state(p);
          routine(state);
        },
        nullptr);
    beeps = 0;
    for (const auto& sound : pc->speaker.log()) beeps += sound == "BEEP";
    return status;
  }

  std::string printerFile() const { return (dir_ / "PRINTER.OUT").string(); }
  std::string printed() const { return readText(printerFile()); }

  bool screensHold(const std::string& text) const { return screens.find(text) != std::string::npos; }

  std::string screens;
  int beeps = 0;
};

}  // namespace qvtest
