/*
 * Reads the plotter set-up in one forward pass. Items are taken purely by position, so the order
 * of the reads must match the file.
 */
#include "borelib/plotter_config.h"

#include "qvcommon/channels.h"
#include "qvcommon/text_items.h"

namespace borelib {

PlotterConfig readPlotterConfig(platform::Pc& pc, std::string_view configDir) {
  auto& files = pc.files;
  PlotterConfig config;
  files.open(qvcommon::kControlChannel, std::string(configDir) + "CONFIG8.PLT", platform::FileMode::Input);
  qvcommon::ItemReader reader(files.input(qvcommon::kControlChannel));
  config.port = reader.readString();
  for (int i = 0; i < 3; ++i) reader.readNumber();  // read and not used
  // Fills number and length in turn for line types 1 to 18; percent stays 0 here.
  for (auto& type : config.lineTypes) {
    type.number = reader.readInteger();
    type.length = reader.readSingle();
  }
  files.close(qvcommon::kControlChannel);
  return config;
}

}  // namespace borelib
