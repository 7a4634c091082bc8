// Option 2: a data base written as an ASCII exchange file.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_ops.h"

#include "qvtools/dialogue.h"
#include "qvtools/exchange_file.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/output_data_base.h"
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
  // Where each well's lines end in the file, to tell how many reached it when a write
  // fails: the channel writes in blocks, so a failure may come wells later, or at the
  // close.
  std::uint64_t written = 0;
  auto line = [&](const std::string& text) {
    out.line(text);
    written += text.size() + 2;
  };
  std::vector<std::uint64_t> wellEnds;
  long wanted = 0;
  std::optional<platform::BasicError> failure;
  try {
    for (const std::string& text : exchangeHeaderLines(header)) line(text);
  } catch (const platform::BasicError& e) {
    failure = e;
  }
  // Beds are written only for a number of variables that a bed line can have.
  const bool bedLines = isVariableCount(header.variableCount);
  const int variables = bedLines ? static_cast<int>(header.variableCount) : 0;
  forEachWell(state, [&](long) {
    if (!hasBedRun(state.well)) return;
    ++wanted;
    if (failure) return;  // the wells left are counted only
    try {
      int count = readBedsPlain(state);
      line(exchangeWellLine(state.well, count));
      for (int b = 0; bedLines && b < count; ++b) line(exchangeBedLine(state.beds, b, variables));
      wellEnds.push_back(written);
    } catch (const platform::BasicError& e) {
      failure = e;
    }
  });
  try {
    channel.close();
  } catch (const platform::BasicError& e) {
    if (!failure) failure = e;
  }
  if (failure) {
    auto stored = static_cast<std::uint64_t>(platform::fileSize(names->fileName));
    long held = std::count_if(wellEnds.begin(), wellEnds.end(), [&](std::uint64_t end) { return end <= stored; });
    throw OutputCutShort(*failure, names->fileName, held, wanted);
  }
  input.close();
}

}  // namespace qvtools
