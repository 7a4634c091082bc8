#pragma once
// Splitting text into items, as every reader of a text file and every keyboard
// answer does: items are separated by commas or line ends; a string item in double
// quotes may hold commas; a number item ends at a comma, blank or line end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_stream.h"

namespace qvcommon {

enum class ItemKind { String, Number };

// Reads items one by one from a text file (or any text stream). Reading an item when
// nothing but the end of the text is left raises error 62, "Input past end of file".
class ItemReader {
 public:
  explicit ItemReader(platform::TextStream& stream) : stream_(stream) {}

  // A quoted string runs to its closing quote (or the line end) and what follows it up
  // to the next comma or line end is dropped; an unquoted one runs to the next comma or
  // line end, at most 255 characters, without its leading and trailing blanks.
  std::string readString();
  // A number item as a double. Text that does not form a number gives 0, as the PC
  // runtime's file input does; readNumberChecked tells it apart.
  double readNumber();
  float readSingle();
  // A number item rounded to a 16-bit integer (half to even); beyond -32768..32767
  // raises error 6, "Overflow".
  std::int16_t readInteger();
  // The number, or nothing when the item's text is not a number as a whole ("12X",
  // "ABC"); an empty item is 0.
  std::optional<double> readNumberChecked();
  // The same for a single: the text converted straight to a single, as readSingle does.
  std::optional<float> readSingleChecked();

  // End-of-file test before a record: true when nothing but line ends is left.
  bool atEnd() { return stream_.atEnd(); }

 private:
  // Skips blanks and line ends to the next item and takes its text (error 62 at the end).
  std::string next(ItemKind kind);

  platform::TextStream& stream_;
};

struct Item {
  std::string text;   // the item's text (for a string, without its quotes)
  double number = 0;  // the value of a number item
};

// A keyboard answer split into exactly the items asked for, or nothing when it does
// not fit them (too many or too few items, or text where a number belongs): the
// caller then shows "Redo from start" and asks again. An empty number item is 0.
std::optional<std::vector<Item>> splitAnswer(std::string_view line, std::span<const ItemKind> kinds);

// The number at the start of a text, as the numeric prompts convert answers: leading
// blanks are skipped, the longest leading part that forms a number is taken, and a
// text that does not begin with a number gives 0. Exponents take E or D. Beyond the
// range of a double the value is an infinity, below its smallest value 0.
double textToNumber(std::string_view text);
// The same, converted straight to a single (beyond its range: an infinity).
float textToSingle(std::string_view text);

// Rounding to an integer: to the nearest whole number, an exact half to the even one.
double roundHalfEven(double value);
// Rounded to a 16-bit integer; beyond its range raises error 6, "Overflow".
std::int16_t toInteger(double value);
// Rounded to a 32-bit integer (plotter and pixel coordinates), error 6 beyond it.
std::int32_t toLongInteger(double value);

}  // namespace qvcommon
