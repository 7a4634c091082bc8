#pragma once
// The decimal digits of a number as the runtime shows it: a single rounded to 7
// significant digits, a double to 16, an integer in full. Free-form printing and
// print templates both start from these digits, so a single prints the same digits
// whichever way it is written.

#include <cstdint>
#include <string>

namespace qvcommon {

struct DecimalForm {
  bool negative = false;
  std::string digits;     // significant digits without leading or trailing zeros; empty for 0
  int pointPosition = 0;  // the value is 0.digits times 10 to this power
};

// Finite values only.
DecimalForm decimalForm(float value);
// The fewest digits that read back as the same single: what a field rounded to its own
// places starts from, since the 7-digit form may already have lost a digit it shows
// (1234.5625 is 1234.562 in 7 digits).
DecimalForm shortestForm(float value);
DecimalForm decimalForm(double value);
DecimalForm decimalForm(std::int32_t value);

}  // namespace qvcommon
