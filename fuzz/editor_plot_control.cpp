// The editor's plot control file (.PLT): the two map scales and the frame of the
// section display, seven numbers read from the channel the editor opened; values no
// map or section can be drawn with are refused with the line that says why. Then the
// size of a map of the demonstration data base's extent at the scales read, and, when
// the editor draws one that large, its window.
#include "fuzz/support.h"
#include "qvamend/map_window.h"
#include "qvamend/plot_control.h"
#include "qvcommon/channels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.PLT", fuzz::asText(data, size));
  auto pc = fuzz::scriptedPc();
  qvamend::EditorState state(*pc);
  pc->files.open(qvcommon::kTextChannel, "FUZZ.PLT", platform::FileMode::Input);
  qvamend::EditorPlotControl values;
  std::optional<std::string> problem = qvamend::readPlotControlValues(state, "FUZZ.PLT", values);
  fuzz::expect(!pc->files.isOpen(qvcommon::kTextChannel), "the reader closes its channel");
  if (problem) return 0;

  // The demonstration data base's map, in kilometres of its transverse Mercator.
  state.control = values;
  state.projectedMin = {-5.6, 4301.2};
  state.projectedMax = {5.2, 4315.1};
  qvamend::MapSize map = qvamend::mapSizeInches(state);
  if (map.x > 0 && map.y > 0 && !qvamend::mapTooLarge(map)) qvamend::setOriginalWindow(state);
  return 0;
}
