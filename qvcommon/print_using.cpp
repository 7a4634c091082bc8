/*
 * Prints values through a template in two steps: the template is cut once into text and field
 * pieces, then the pieces are walked as often as the values need, each field taking the next
 * value. Numbers become decimal digits first and are rounded on those digits, not in binary, so
 * 2.5 in a field without decimals prints as 3. Sign, digits and commas are then joined and
 * measured against the positions before the point. A value of the wrong kind ends the call with an
 * exception, so no partial text comes back.
 */
#include "qvcommon/print_using.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "qvcommon/decimal_form.h"

namespace qvcommon {
namespace {

// One piece of a template: text printed as it stands, or a field taking one value.
struct Piece {
  enum class Kind { Text, String, FirstCharacter, Number };
  explicit Piece(Kind k = Kind::Text) : kind(k) {}
  Kind kind;
  std::string text;       // Text
  std::size_t width = 0;  // String: the width of the backslash field
  int before = 0;         // Number: positions before the point (each # and each comma)
  int after = 0;          // Number: positions after the point
  bool point = false;
  bool commas = false;
};

std::vector<Piece> parseTemplate(std::string_view templ) {
  std::vector<Piece> pieces;
  auto addText = [&pieces](char c) {
    // Neighbouring plain characters share one Text piece; a new one starts only after a field or
    // at the beginning.
    if (pieces.empty() || pieces.back().kind != Piece::Kind::Text) pieces.emplace_back();
    pieces.back().text += c;
  };
  std::size_t i = 0;
  while (i < templ.size()) {
    const char c = templ[i];
    if (c == '\\') {
      // Only blanks may stand between the two backslashes; otherwise the first one falls through
      // to addText and prints as text. With two blanks between, close - i + 1 gives a width of 4.
      std::size_t close = templ.find_first_not_of(' ', i + 1);
      if (close != std::string_view::npos && templ[close] == '\\') {
        pieces.emplace_back(Piece::Kind::String).width = close - i + 1;
        i = close + 1;
        continue;
      }
    } else if (c == '!') {
      pieces.emplace_back(Piece::Kind::FirstCharacter);
      ++i;
      continue;
    } else if (c == '#' || (c == '.' && i + 1 < templ.size() && templ[i + 1] == '#')) {
      // Digit positions and commas up to the point, then the point and its positions.
      Piece field(Piece::Kind::Number);
      for (; i < templ.size() && (templ[i] == '#' || templ[i] == ','); ++i) {
        ++field.before;
        if (templ[i] == ',') field.commas = true;
      }
      if (i < templ.size() && templ[i] == '.') {
        field.point = true;
        for (++i; i < templ.size() && templ[i] == '#'; ++i) ++field.after;
      }
      pieces.push_back(field);
      continue;
    }
    addText(c);
    ++i;
  }
  return pieces;
}

// The digits rounded to `after` places after the point, an exact half away from zero.
DecimalForm roundToPlaces(DecimalForm form, int after) {
  std::string& digits = form.digits;
  // The number of digits kept, counted from the first: 3.14159 has its point after digit 1, so
  // three places keep 4 digits, and the next digit, 5, turns 3141 into 3142.
  const int keep = form.pointPosition + after;
  if (keep >= static_cast<int>(digits.size())) return form;
  // The first digit lies beyond the place that decides the rounding, so the result is zero.
  if (keep < 0) return {};
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (up) {
    int i = keep - 1;
    // The carry runs left through the nines. 9.96 to one place keeps 99, which becomes 00, then
    // 100 with the point one position further right: 10.0.
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i < 0) {
      digits.insert(0, 1, '1');
      ++form.pointPosition;
    } else {
      ++digits[i];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  // Nothing is left, so a plain zero without a sign is returned: -0.04 to one place prints as 0.0.
  if (digits.empty()) return {};
  return form;
}

void groupThousands(std::string& whole) {
  // Working from the right keeps the positions still to come valid after each insertion, and i > 0
  // prevents a leading comma: 1234567 is cut at 4, then at 1.
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, 1, ',');
}

std::string numberField(const Piece& field, const DecimalForm& value) {
  const DecimalForm form = roundToPlaces(value, field.after);
  const int count = static_cast<int>(form.digits.size());
  // Positions outside the stored digits read as 0, which fills both the end of 100 and the gap
  // after the point in 0.05.
  auto digitAt = [&](int i) { return i >= 0 && i < count ? form.digits[i] : '0'; };

  std::string whole;
  for (int i = 0; i < form.pointPosition; ++i) whole += digitAt(i);
  if (field.commas) groupThousands(whole);
  std::string sign = form.negative ? "-" : "";
  // A zero before the point only where the field has a position left for it.
  if (whole.empty() && static_cast<int>(sign.size()) < field.before) whole = "0";
  std::string fraction;
  if (field.point) {
    fraction = ".";
    for (int i = 0; i < field.after; ++i) fraction += digitAt(form.pointPosition + i);
  }
  std::string left = sign + whole;
  // Only the part before the point can overflow, because the fraction is built to exactly the
  // field's places.
  if (static_cast<int>(left.size()) > field.before) return "%" + left + fraction;
  return std::string(field.before - left.size(), ' ') + left + fraction;
}

template <typename T>
std::string floatingField(const Piece& field, T value) {
  // These have no decimal digits to round, so they are answered before the conversion and ignore
  // the field width.
  if (std::isnan(value)) return "%NAN";
  if (std::isinf(value)) return value < 0 ? "%-INF" : "%INF";
  if constexpr (std::is_same_v<T, float>) {
    return numberField(field, shortestForm(value));
  } else {
    return numberField(field, decimalForm(value));
  }
}

std::string fieldText(const Piece& field, const UsingValue& value) {
  if (field.kind == Piece::Kind::Number) {
    if (auto* single = std::get_if<float>(&value)) return floatingField(field, *single);
    if (auto* number = std::get_if<double>(&value)) return floatingField(field, *number);
    if (auto* integer = std::get_if<std::int32_t>(&value)) return numberField(field, decimalForm(*integer));
    throw std::invalid_argument("print template: a string for a numeric field");
  }
  auto* text = std::get_if<std::string>(&value);
  if (!text) throw std::invalid_argument("print template: a number for a string field");
  if (field.kind == Piece::Kind::FirstCharacter) return text->empty() ? " " : text->substr(0, 1);
  std::string cell = text->substr(0, field.width);
  cell.resize(field.width, ' ');
  return cell;
}

}  // namespace

std::string formatUsing(std::string_view templ, const std::vector<UsingValue>& values) {
  const std::vector<Piece> pieces = parseTemplate(templ);
  const bool hasField =
      std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) { return piece.kind != Piece::Kind::Text; });
  // Without a field no value would ever be consumed, and the loop below would not end.
  if (!hasField && !values.empty()) throw std::invalid_argument("print template without a field");
  std::string out;
  std::size_t next = 0;
  // The output stops at the first field left without a value.
  for (;;) {
    for (const Piece& piece : pieces) {
      if (piece.kind == Piece::Kind::Text) {
        out += piece.text;
      } else if (next == values.size()) {
        return out;
      } else {
        out += fieldText(piece, values[next++]);
      }
    }
    if (next == values.size()) return out;
  }
}

}  // namespace qvcommon
