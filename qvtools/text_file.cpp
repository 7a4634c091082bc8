/*
 * Handles the text files that options read and write, all on channel 1, so only one can be open at
 * a time. Reading goes through readTextFile, which opens the file, hands its items to a callback
 * and closes the channel on every way out; readIdentifierList builds on it. For writing, a name is
 * first checked against the option's inputs, then openOutputText opens the channel and leaves it
 * open for the caller to close.
 */
#include "qvtools/text_file.h"

#include <cmath>

#include "platform/error.h"
#include "qvcommon/console.h"
#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"

namespace qvtools {

// An exception leaving a destructor would end the program, so an error of the close is dropped
// here. Code that must know whether its output was completed has to call close() first.
TextChannel::~TextChannel() {
  try {
    files_.close(kTextChannel);
  } catch (...) {
  }
}

void TextChannel::close() { files_.close(kTextChannel); }

bool readTextFile(UtilityState& state, const std::string& fileName, const std::function<void(TextItems&)>& read) {
  auto& files = state.pc.files;
  // Made before the open, so the channel is also closed after a failed open. It stays open while a
  // report waits for its key.
  TextChannel channel(files);
  try {
    files.open(kTextChannel, fileName, platform::FileMode::Input);
  } catch (const platform::BasicError& e) {
    reportAndWait(state, {"FILE " + fileName + " CANNOT BE OPENED: " + e.what()});
    return false;
  }
  std::optional<std::string> trouble = qvcommon::readTextItems(files.input(kTextChannel), read);
  if (!trouble) return true;
  reportAndWait(state, {"FILE " + fileName + ": " + *trouble});
  return false;
}

bool readIdentifierList(UtilityState& state, const std::string& fileName, const ListSpec& spec,
                        std::vector<std::string>& ids) {
  // After a false result ids may still hold the entries read before the trouble, so callers must
  // not use it then.
  ids.clear();
  bool tooLong = false;
  bool read = readTextFile(state, fileName, [&](TextItems& items) {
    while (!items.atEnd()) {
      // Tested only when another entry is waiting: with a capacity of 3, three entries pass and a
      // fourth sets tooLong. Leaving the callback early still counts as a good read, hence the
      // separate flag.
      if (static_cast<int>(ids.size()) == spec.capacity) {
        tooLong = true;
        return;
      }
      std::string id = spec.trim ? items.trimmedText() : items.text();
      ids.push_back(qvcommon::fixWidth(id, spec.width));
    }
  });
  if (!read) return false;
  if (!tooLong) return true;
  if (spec.tooLong) {
    spec.tooLong();
  } else {
    reportAndWait(state, {"FILE " + fileName + " HOLDS MORE THAN " + std::to_string(spec.capacity) + " " + spec.noun,
                          "NOTHING HAS BEEN WRITTEN"});
  }
  return false;
}

std::string askOutputTextFile(UtilityState& state, std::string_view prompt, const FileSet& inputs) {
  for (;;) {
    std::string name = ask(state, prompt);
    // The empty reply is let through first, as it is the user's way out of the loop.
    if (name.empty() || !inputs.holdsFile(name)) return name;
    reportAndRetry(state, {"FILE " + name + " IS AN INPUT OF THIS OPTION AND CANNOT BE ITS OUTPUT"});
  }
}

std::optional<DataBaseToText> askDataBaseToText(UtilityState& state, std::string_view filePrompt) {
  DataBaseToText names;
  names.inputName = askInputDataBase(state);
  if (names.inputName.empty()) return std::nullopt;
  FileSet inputs;
  inputs.addDataBase(names.inputName);
  names.fileName = askOutputTextFile(state, filePrompt, inputs);
  if (names.fileName.empty()) return std::nullopt;
  return names;
}

bool openOutputText(UtilityState& state, const std::string& fileName) {
  try {
    state.pc.files.open(kTextChannel, fileName, platform::FileMode::Output);
    return true;
  } catch (const platform::BasicError& e) {
    reportAndWait(state, {"FILE " + fileName + " CANNOT BE OPENED: " + e.what()});
    return false;
  }
}

}  // namespace qvtools
