// CONFIG8.PLT: the plotter port, three numbers and the 18 line types, read as the
// programs read it at start-up, where a file they cannot read ends them with its
// standard error; then the port's text taken as a serial device text, and the plotter
// set-up and every line type written as HP-GL.
#include "borelib/plotter_config.h"
#include "borelib/device.h"
#include "borelib/plotter_setup.h"
#include "fuzz/support.h"
#include "platform/error.h"
#include "platform/serial_port.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("CONFIG8.PLT", fuzz::asText(data, size));
  auto pc = fuzz::scriptedPc();
  borelib::PlotterConfig config;
  try {
    config = borelib::readPlotterConfig(*pc, fuzz::scratchFolder());
  } catch (const platform::BasicError&) {
    return 0;
  }
  try {
    platform::parseSerialDeviceText(config.port);
  } catch (const platform::BasicError& e) {
    if (e.number() != platform::err::BadFileName) throw;
  }
  fuzz::openPlotDevices(*pc);
  borelib::ScalingPoints points{250, 596, 10250, 7796};
  borelib::initPlotter(*pc, "D", "N", config.lineTypes, 10, 16, points);
  for (int index = 0; index <= borelib::kLineTypes; ++index) {
    for (const char* device : fuzz::kPlotDevices) borelib::selectLineType(*pc, device, index, config.lineTypes);
  }
  return 0;
}
