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
DecimalForm decimalForm(double value);
DecimalForm decimalForm(std::int32_t value);

}  // namespace qvcommon
