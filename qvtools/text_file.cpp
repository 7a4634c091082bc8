#include "qvtools/text_file.h"

#include <cmath>

#include "platform/error.h"
#include "qvcommon/console.h"
#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"

namespace qvtools {

TextChannel::~TextChannel() {
  try {
    files_.close(kTextChannel);
  } catch (...) {
  }
}

void TextChannel::close() { files_.close(kTextChannel); }

bool TextItems::atEnd() {
  // Blanks and line ends lie before the next item, if there is one; skipping them
  // lets any number of trailing lines of blanks end the file.
  while (stream_.peek() == ' ' || stream_.peek() == '\n') stream_.get();
  return stream_.atEnd();
}

std::string TextItems::text() { return reader_.readString(); }

std::string TextItems::trimmedText() { return trimBlanks(text()); }

template <typename T>
T TextItems::checked(std::optional<T> value) const {
  if (!value) problem("HOLDS TEXT WHERE A NUMBER BELONGS");
  if (!std::isfinite(*value)) problem("HOLDS A NUMBER TOO LARGE");
  return *value;
}

double TextItems::number() { return checked(reader_.readNumberChecked()); }

float TextItems::single() { return checked(reader_.readSingleChecked()); }

int TextItems::integer(int low, int high, std::string_view what) {
  double value = qvcommon::roundHalfEven(number());
  if (!(value >= low && value <= high)) {
    problem("HAS " + std::string(what) + " OUTSIDE " + std::to_string(low) + " TO " + std::to_string(high));
  }
  return static_cast<int>(value);
}

void TextItems::problem(const std::string& what) const {
  throw TextFileProblem(entry_.empty() ? what : entry_ + " " + what);
}

bool readTextFile(UtilityState& state, const std::string& fileName, const std::function<void(TextItems&)>& read) {
  auto& files = state.pc.files;
  TextChannel channel(files);
  std::string trouble;
  try {
    files.open(kTextChannel, fileName, platform::FileMode::Input);
  } catch (const platform::BasicError& e) {
    reportAndWait(state, {"FILE " + fileName + " CANNOT BE OPENED: " + e.what()});
    return false;
  }
  TextItems reader(files.input(kTextChannel));
  try {
    read(reader);
    return true;
  } catch (const TextFileProblem& p) {
    trouble = p.what();
  } catch (const platform::BasicError& e) {
    if (e.number() != platform::err::InputPastEnd) throw;
    trouble = reader.entryName().empty() ? "ENDS EARLY" : "ENDS IN THE MIDDLE OF " + reader.entryName();
  }
  reportAndWait(state, {"FILE " + fileName + ": " + trouble});
  return false;
}

bool readIdentifierList(UtilityState& state, const std::string& fileName, const ListSpec& spec,
                        std::vector<std::string>& ids) {
  ids.clear();
  bool tooLong = false;
  bool read = readTextFile(state, fileName, [&](TextItems& items) {
    while (!items.atEnd()) {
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

std::string trimBlanks(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace qvtools
