#pragma once
// CONFIG8.PLT: the plotter port, three numbers that are read and not used, then the
// HP-GL pattern number and pattern length of each of the 18 line types.

#include <string>
#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"

namespace borelib {

struct PlotterConfig {
  std::string port;
  LineTypeTable lineTypes{};
};

// Reads configDir + "CONFIG8.PLT" on the control channel, item by item, and closes it.
// A file that cannot be opened or read raises its error.
PlotterConfig readPlotterConfig(platform::Pc& pc, std::string_view configDir);

}  // namespace borelib
