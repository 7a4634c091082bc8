// Option 2: a data base written as an ASCII exchange file.
#include <string>

#include "qvtools/dialogue.h"
#include "qvtools/exchange_file.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/text_file.h"

namespace qvtools {

void exportAscii(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::optional<DataBaseToText> names = askDataBaseToText(state, "ENTER FILENAME FOR OUTPUT ASCII DATA: ");
  if (!names) return;
  OpenInput input(state, names->inputName);
  if (!bedRunsFit(state, hasBedRun)) return;
  if (!openOutputText(state, names->fileName)) return;
  TextChannel channel(pc.files);
  platform::PrintSink& out = pc.files.output(kTextChannel);
  const biolib::DataBaseHeader& header = state.inputHeader;
  writeExchangeHeader(out, header);
  // Beds are written only for a number of variables that a bed line can have.
  const bool bedLines = isVariableCount(header.variableCount);
  const int variables = bedLines ? static_cast<int>(header.variableCount) : 0;
  forEachWell(state, [&](long) {
    if (!hasBedRun(state.well)) return;
    int count = readBedsPlain(state);
    out.line(exchangeWellLine(state.well, count));
    if (!bedLines) return;
    for (int b = 0; b < count; ++b) out.line(exchangeBedLine(state.beds, b, variables));
  });
  channel.close();
  input.close();
}

}  // namespace qvtools
