#pragma once
// Reading a text file that the user writes, item by item, with the checks its reader
// needs to report a damaged file instead of going on with wrong values: a file that
// ends in the middle of an entry, text where a number belongs, a number beyond the
// range of its type or of what it stands for. The entry being read is named first
// (entry("VERTEX 3")), so that a problem can say where it is.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text_stream.h"
#include "qvcommon/text_items.h"

namespace qvcommon {

// Something in a text file that its reader cannot use; what() says what and where,
// e.g. "VERTEX 3 HOLDS TEXT WHERE A NUMBER BELONGS".
class TextFileProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TextItems {
 public:
  explicit TextItems(platform::TextStream& stream) : stream_(stream), reader_(stream) {}

  void entry(std::string name) { entry_ = std::move(name); }
  const std::string& entryName() const { return entry_; }
  // True when nothing but blanks and line ends is left.
  bool atEnd();

  std::string text();
  // The text without leading and trailing blanks (a quoted item may have them).
  std::string trimmedText();
  double number();
  float single();
  // A whole number from low to high.
  int integer(int low, int high, std::string_view what);

  [[noreturn]] void problem(const std::string& what) const;

 private:
  // A number item's value: a problem when it is not a number or beyond the type's range.
  template <typename T>
  T checked(std::optional<T> value) const;

  platform::TextStream& stream_;
  ItemReader reader_;
  std::string entry_;
};

// Runs read on the items of the stream. Returns nothing when it read what it wanted,
// or what is wrong with the file: the problem it found, or where the file ended
// ("ENDS EARLY", "ENDS IN THE MIDDLE OF VERTEX 3"). Other errors pass on.
std::optional<std::string> readTextItems(platform::TextStream& stream, const std::function<void(TextItems&)>& read);

// Leading and trailing blanks dropped.
std::string trimBlanks(std::string_view text);

}  // namespace qvcommon
