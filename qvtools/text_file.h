#pragma once
// Reading the utility's own text files (list, border, translation and exchange files)
// on channel 1. What can go wrong in one is reported with the file's name, and the
// option then closes its files and goes back to the menu: a file that cannot be
// opened, one that ends in the middle of an entry, text where a number belongs, a
// value out of its range, more entries than a table holds. Blank lines and a DOS
// end-of-file byte after the last entry are the end of the file.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "qvcommon/channels.h"
#include "qvcommon/checked_items.h"
#include "qvcommon/text_items.h"
#include "qvtools/file_set.h"
#include "qvtools/utility_state.h"

namespace qvtools {

inline constexpr int kTextChannel = qvcommon::kControlChannel;

// Channel 1 closed however a scope is left; close() closes it at once and raises
// the error of the close.
class TextChannel {
 public:
  explicit TextChannel(platform::FileChannels& files) : files_(files) {}
  ~TextChannel();
  TextChannel(const TextChannel&) = delete;
  TextChannel& operator=(const TextChannel&) = delete;
  void close();

 private:
  platform::FileChannels& files_;
};

using qvcommon::TextFileProblem;
using qvcommon::TextItems;
using qvcommon::trimBlanks;

// Opens the file for input on channel 1, runs read on its items and closes it. Any
// problem is reported with the file's name (followed by a key wait) and gives false.
bool readTextFile(UtilityState& state, const std::string& fileName, const std::function<void(TextItems&)>& read);

// The entries of a file, one text item each, made width wide (after dropping leading
// and trailing blanks when trim is set). More than capacity entries is reported as
// "HOLDS MORE THAN <capacity> <noun>" unless tooLong is given, which is then called
// instead; both give false.
struct ListSpec {
  int capacity;
  int width;
  bool trim;
  const char* noun;  // "BED IDENTIFIERS"
  std::function<void()> tooLong = {};
};
bool readIdentifierList(UtilityState& state, const std::string& fileName, const ListSpec& spec,
                        std::vector<std::string>& ids);

// The name of a text file an option writes, asked until it is none of the files the
// option reads; empty when the reply is empty.
std::string askOutputTextFile(UtilityState& state, std::string_view prompt, const FileSet& inputs);

// The dialogue of an option that writes a data base as text: the input data base,
// then the text file (never a file of the input). Nothing when a reply is empty.
struct DataBaseToText {
  std::string inputName;
  std::string fileName;
};
std::optional<DataBaseToText> askDataBaseToText(UtilityState& state, std::string_view filePrompt);

// Opens a text file for output on channel 1 (replacing a file of that name); a name
// that cannot be opened is reported and gives false.
bool openOutputText(UtilityState& state, const std::string& fileName);

}  // namespace qvtools
