#include "qvcommon/number_format.h"

#include <cmath>
#include <cstdlib>

#include "qvcommon/decimal_form.h"

namespace qvcommon {
namespace {

// The STR form of a value of `precision` significant digits. Plain notation is used
// from 0.01 up to below 10 to the precision when every digit fits in `precision`
// positions (leading zeros after the point included); any other value, the small ones
// below 0.01 among them, is written as mantissa, exponent letter, sign and two digits.
template <typename T>
std::string floatingText(T value, int precision, char exponentLetter) {
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : " INF";
  DecimalForm form = decimalForm(value);
  std::string text = form.negative ? "-" : " ";
  if (form.digits.empty()) return text + "0";
  const std::string& digits = form.digits;
  const int count = static_cast<int>(digits.size());
  const int point = form.pointPosition;
  const bool plain = point <= precision && point >= -1 && (point >= 0 || count - point <= precision);
  if (plain) {
    if (point <= 0) return text + "." + std::string(-point, '0') + digits;
    if (count <= point) return text + digits + std::string(point - count, '0');
    return text + digits.substr(0, point) + "." + digits.substr(point);
  }
  text += digits[0];
  if (count > 1) text += "." + digits.substr(1);
  const int exponent = point - 1;
  text += exponentLetter;
  text += exponent < 0 ? '-' : '+';
  std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) power.insert(0, 1, '0');
  return text + power;
}

}  // namespace

std::string numberText(float value) { return floatingText(value, 7, 'E'); }

std::string numberText(double value) { return floatingText(value, 16, 'D'); }

std::string numberText(std::int32_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string freeForm(float value) { return numberText(value) + " "; }

std::string freeForm(double value) { return numberText(value) + " "; }

std::string freeForm(std::int32_t value) { return numberText(value) + " "; }

}  // namespace qvcommon
