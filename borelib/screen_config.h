#pragma once
// The screen type of CONFIG8.SCR and the graphics values of the screen plots.

#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "qvcommon/channels.h"

namespace borelib {

inline constexpr int kScreenConfigChannel = qvcommon::kControlChannel;

// The values of a screen type ("CGAC", "EGAC" or "VGAC", capitals only); false for
// any other text, leaving config unchanged.
bool screenConfigFor(std::string_view screenType, ScreenConfig& config);

// Reads the screen type, the first item of CONFIG8.SCR, from channel 1, where the
// start-up check left the file open, and closes the channel. Returns 0 and sets config
// for a known type; returns 1 for any other type, and for a file without any item,
// with only config.screenType set (to the text read).
int readScreenConfig(platform::Pc& pc, ScreenConfig& config);

}  // namespace borelib
