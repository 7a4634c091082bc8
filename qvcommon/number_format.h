#pragma once
// Numbers written without a template: the number-to-text conversion STR and the
// free-form printing of numbers. A number that is not negative has a blank where the
// sign would be. Singles show at most 7 significant digits, doubles at most 16, with
// no trailing zeros, no decimal point when whole and no zero before the point (.5);
// numbers too large or too small for that form use an exponent: mantissa, E (single)
// or D (double), sign and at least two digits.

#include <cstdint>
#include <string>

namespace qvcommon {

// STR: "-3", " 1.5", " .5", " 1.234568E+07", " 3.6E-03".
std::string numberText(float value);
std::string numberText(double value);
std::string numberText(std::int32_t value);

// Free-form printing: the STR form followed by one blank.
std::string freeForm(float value);
std::string freeForm(double value);
std::string freeForm(std::int32_t value);

}  // namespace qvcommon
