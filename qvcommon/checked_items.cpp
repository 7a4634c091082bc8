/*
 * Hands a caller's read function the items of a text file one by one and turns what stops it into
 * a message. A failed check goes through problem(), which throws with the current entry name in
 * front. readTextItems catches that throw, so the callback has to name an entry before reading its
 * items for the message to point at the right place.
 */
#include "qvcommon/checked_items.h"

#include <cmath>

#include "platform/error.h"

namespace qvcommon {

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
  // problem() throws, so the dereferences below are reached only with a value.
  if (!value) problem("HOLDS TEXT WHERE A NUMBER BELONGS");
  if (!std::isfinite(*value)) problem("HOLDS A NUMBER TOO LARGE");
  return *value;
}

double TextItems::number() { return checked(reader_.readNumberChecked()); }

float TextItems::single() { return checked(reader_.readSingleChecked()); }

int TextItems::integer(int low, int high, std::string_view what) {
  double value = roundHalfEven(number());
  // Tested on the double, before the cast, since converting a value that int cannot hold is
  // undefined.
  if (!(value >= low && value <= high)) {
    problem("HAS " + std::string(what) + " OUTSIDE " + std::to_string(low) + " TO " + std::to_string(high));
  }
  return static_cast<int>(value);
}

void TextItems::problem(const std::string& what) const {
  throw TextFileProblem(entry_.empty() ? what : entry_ + " " + what);
}

std::optional<std::string> readTextItems(platform::TextStream& stream, const std::function<void(TextItems&)>& read) {
  TextItems items(stream);
  try {
    read(items);
    return std::nullopt;
  } catch (const TextFileProblem& p) {
    return p.what();
  } catch (const platform::BasicError& e) {
    // Running out of input is a fault of the file's contents and becomes a message; other runtime
    // errors go on to the caller.
    if (e.number() != platform::err::InputPastEnd) throw;
    return items.entryName().empty() ? "ENDS EARLY" : "ENDS IN THE MIDDLE OF " + items.entryName();
  }
}

std::string trimBlanks(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace qvcommon
