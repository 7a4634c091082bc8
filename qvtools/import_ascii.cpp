// Option 3: an ASCII exchange file read into a new data base.
#include <string>

#include "qvtools/dialogue.h"
#include "qvtools/exchange_file.h"
#include "qvtools/options.h"
#include "qvtools/output_data_base.h"
#include "qvtools/text_file.h"

namespace qvtools {
namespace {

// Reads the whole file; with an output, every well is appended to it as it is read.
// Returns the number of wells.
long readExchangeFile(UtilityState& state, TextItems& items, OutputDataBase* output) {
  biolib::DataBaseHeader header;
  readExchangeHeader(items, header);
  header.wellCount = 0;
  header.headerWord2 = 1;
  header.lastBedRecord = biolib::kNoBedsLastRecord;
  if (output) output->writeOutputHeader(header);
  const int variables = static_cast<int>(header.variableCount);
  long wellNumber = 1;
  for (; !items.atEnd(); ++wellNumber) {
    int count = readExchangeWell(items, wellNumber, variables, state.well, state.beds);
    if (output) output->appendOutputWell(state.well, state.beds, count);
  }
  return wellNumber - 1;
}

}  // namespace

void importAscii(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::string fileName = ask(state, "ENTER INPUT FILENAME OF ASCII DATA: ");
  if (fileName.empty()) return;
  // The whole file is checked before the output is created, so that a file the
  // import cannot take leaves no half data base behind (nor deletes one it replaces).
  long wells = 0;
  if (!readTextFile(state, fileName, [&](TextItems& items) { wells = readExchangeFile(state, items, nullptr); })) {
    return;
  }

  FileSet inputs;
  inputs.addFile(fileName);
  OutputDataBase output(pc.files);
  if (createOutputDataBase(state, output, inputs) == CreateStatus::Cancelled) return;
  try {
    readTextFile(state, fileName, [&](TextItems& items) { readExchangeFile(state, items, &output); });
  } catch (const platform::BasicError& e) {
    throw OutputCutShort(e, output.name(), static_cast<long>(output.header().wellCount), wells);
  }
  output.close();
}

}  // namespace qvtools
