/*
 * Splits numbers into significant digits and the position of the decimal point. Floating values
 * are written by to_chars in scientific notation and taken apart by fromScientific; integers are
 * split directly, with the same trimming of trailing zeros.
 */
#include "qvcommon/decimal_form.h"

#include <charconv>
#include <cstdlib>

namespace qvcommon {
namespace {

// Parses the scientific text of to_chars ("-1.234568e+07") into its digits and power.
DecimalForm fromScientific(const char* first, const char* last) {
  DecimalForm form;
  const char* p = first;
  if (*p == '-') {
    form.negative = true;
    ++p;
  }
  for (; p != last && *p != 'e'; ++p) {
    if (*p != '.') form.digits += *p;
  }
  int exponent = 0;
  // from_chars accepts no plus sign, so it is stepped over; a minus is left for it to read.
  if (p != last) std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
  form.digits.erase(form.digits.find_last_not_of('0') + 1);
  // Zero has lost all its digits by now; the fresh form also drops the sign of -0.
  if (form.digits.empty()) return {};
  form.pointPosition = exponent + 1;
  return form;
}

template <typename T>
DecimalForm roundedForm(T value, int significantDigits) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, significantDigits - 1);
  return fromScientific(text, result.ptr);
}

}  // namespace

DecimalForm decimalForm(float value) { return roundedForm(value, 7); }

DecimalForm shortestForm(float value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  return fromScientific(text, result.ptr);
}

DecimalForm decimalForm(double value) { return roundedForm(value, 16); }

DecimalForm decimalForm(std::int32_t value) {
  DecimalForm form;
  if (value == 0) return form;
  // Widened first, as the magnitude of -2147483648 does not fit in 32 bits.
  long long magnitude = std::llabs(static_cast<long long>(value));
  form.negative = value < 0;
  form.digits = std::to_string(magnitude);
  // Taken before the trimming: 1200 keeps position 4 while its digits shrink to 12.
  form.pointPosition = static_cast<int>(form.digits.size());
  form.digits.erase(form.digits.find_last_not_of('0') + 1);
  return form;
}

}  // namespace qvcommon
