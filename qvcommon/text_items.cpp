#include "qvcommon/text_items.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/error.h"

namespace qvcommon {
namespace {

using platform::TextStream;

constexpr int kEnd = TextStream::kEnd;
constexpr std::size_t kMaxString = 255;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How an item ended: at a comma or a line end (consumed), before more text on the same
// line (a number followed by a blank and another number), or at the end of the text.
enum class After { Comma, LineEnd, Text, End };

struct RawItem {
  std::string text;
  After after = After::End;
};

void skipBlanks(TextStream& in) {
  while (in.peek() == ' ') in.get();
}

// Skips blanks and line ends before an item; false when the end of the text is reached.
bool skipToItem(TextStream& in) {
  for (int c = in.peek(); c == ' ' || c == '\n'; c = in.peek()) in.get();
  return in.peek() != kEnd;
}

bool endsField(int c) { return c == ',' || c == '\n' || c == kEnd; }

// After an item: blanks up to the next comma or line end are skipped, and one comma or
// one line end is consumed.
After finishItem(TextStream& in) {
  skipBlanks(in);
  switch (in.peek()) {
    case ',': in.get(); return After::Comma;
    case '\n': in.get(); return After::LineEnd;
    case kEnd: return After::End;
    default: return After::Text;
  }
}

// A string item, from its first character. A quoted one runs to the closing quote (a
// line end also closes it, so a stray quote spoils one line, not the rest of the file)
// and whatever follows up to the next comma or line end is dropped. An unquoted one runs
// to the next comma or line end; it keeps at most 255 characters and no trailing blanks.
RawItem takeString(TextStream& in) {
  RawItem item;
  if (in.peek() == '"') {
    in.get();
    for (int c = in.peek(); c != '"' && c != '\n' && c != kEnd; c = in.peek()) item.text += static_cast<char>(in.get());
    while (!endsField(in.peek())) in.get();
  } else {
    for (int c = in.peek(); !endsField(c); c = in.peek()) {
      in.get();
      if (item.text.size() < kMaxString) item.text += static_cast<char>(c);
    }
    item.text.erase(item.text.find_last_not_of(' ') + 1);
  }
  item.after = finishItem(in);
  return item;
}

// A number item, from its first character to the next comma, blank or line end.
RawItem takeNumber(TextStream& in) {
  RawItem item;
  for (int c = in.peek(); !endsField(c) && c != ' '; c = in.peek()) item.text += static_cast<char>(in.get());
  item.after = finishItem(in);
  return item;
}

RawItem takeItem(TextStream& in, ItemKind kind) { return kind == ItemKind::String ? takeString(in) : takeNumber(in); }

// The length of the longest leading part of text that forms a number: an optional
// sign, digits with an optional decimal point (at least one digit), and an optional
// exponent of E or D, an optional sign and at least one digit.
std::size_t numberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Whether a number text whose conversion is out of range is too large (rather than too
// small): the power of ten of its first significant digit is above zero.
bool beyondLargest(std::string_view number) {
  std::size_t i = (number[0] == '+' || number[0] == '-') ? 1 : 0;
  long magnitude = 0;
  bool significant = false;
  for (; i < number.size() && isDigit(number[i]); ++i) {
    if (number[i] != '0') significant = true;
    if (significant) ++magnitude;
  }
  if (i < number.size() && number[i] == '.') {
    for (++i; !significant && i < number.size() && isDigit(number[i]); ++i) {
      if (number[i] == '0')
        --magnitude;
      else
        significant = true;
    }
    while (i < number.size() && isDigit(number[i])) ++i;
  }
  long exponent = 0;
  if (i < number.size()) {
    bool negative = number[++i] == '-';
    if (number[i] == '+' || number[i] == '-') ++i;
    for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent > 0;
}

// The value of a text that forms a number as a whole (numberLength(number) is its size).
// Beyond the range of T it is an infinity, below the smallest value a zero.
template <typename T>
T convertNumber(std::string_view number) {
  std::string plain;
  plain.reserve(number.size());
  for (char c : number) {
    if (c == '+' && plain.empty()) continue;
    plain += (c == 'D' || c == 'd') ? 'e' : c;
  }
  T value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    bool negative = number[0] == '-';
    value = beyondLargest(number) ? std::numeric_limits<T>::infinity() : T(0);
    if (negative) value = -value;
  }
  return value;
}

template <typename T>
T leadingNumber(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  std::size_t length = numberLength(text);
  return length == 0 ? T(0) : convertNumber<T>(text.substr(0, length));
}

// A number item as a whole: an empty item is 0, text that is not a number is nothing.
template <typename T = double>
std::optional<T> wholeNumber(std::string_view text) {
  if (text.empty()) return T(0);
  if (numberLength(text) != text.size()) return std::nullopt;
  return convertNumber<T>(text);
}

}  // namespace

std::string ItemReader::readString() { return next(ItemKind::String); }

double ItemReader::readNumber() { return textToNumber(next(ItemKind::Number)); }

float ItemReader::readSingle() { return textToSingle(next(ItemKind::Number)); }

std::int16_t ItemReader::readInteger() { return toInteger(readNumber()); }

std::optional<double> ItemReader::readNumberChecked() { return wholeNumber(next(ItemKind::Number)); }

std::optional<float> ItemReader::readSingleChecked() { return wholeNumber<float>(next(ItemKind::Number)); }

std::string ItemReader::next(ItemKind kind) {
  if (!skipToItem(stream_)) platform::raise(platform::err::InputPastEnd);
  return takeItem(stream_, kind).text;
}

std::optional<std::vector<Item>> splitAnswer(std::string_view line, std::span<const ItemKind> kinds) {
  platform::StringTextStream in{std::string(line)};
  std::vector<Item> items;
  After after = After::Comma;
  for (ItemKind kind : kinds) {
    if (after == After::End || after == After::LineEnd) return std::nullopt;  // too few
    skipBlanks(in);
    RawItem raw = takeItem(in, kind);
    after = raw.after;
    Item item;
    if (kind == ItemKind::Number) {
      std::optional<double> number = wholeNumber(raw.text);
      // A number no double can hold is refused like text, so it is asked again.
      if (!number || !std::isfinite(*number)) return std::nullopt;
      item.number = *number;
    }
    item.text = std::move(raw.text);
    items.push_back(std::move(item));
  }
  if (after != After::End && after != After::LineEnd) return std::nullopt;  // too many
  return items;
}

double textToNumber(std::string_view text) { return leadingNumber<double>(text); }

float textToSingle(std::string_view text) { return leadingNumber<float>(text); }

double roundHalfEven(double value) { return std::nearbyint(value); }

std::int16_t toInteger(double value) {
  double rounded = roundHalfEven(value);
  if (!(rounded >= -32768 && rounded <= 32767)) platform::raise(platform::err::Overflow);
  return static_cast<std::int16_t>(rounded);
}

std::int32_t toLongInteger(double value) {
  double rounded = roundHalfEven(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) platform::raise(platform::err::Overflow);
  return static_cast<std::int32_t>(rounded);
}

}  // namespace qvcommon
