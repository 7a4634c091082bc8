/*
 * Checks the free-form text of numbers for singles, doubles and 32-bit integers: the bare text
 * from numberText and the same text with one blank after it from freeForm.
 */
#include "qvcommon/number_format.h"

#include <gtest/gtest.h>

#include <variant>

namespace qvcommon {
namespace {

using Number = std::variant<float, double, std::int32_t>;

TEST(NumberText, WritesSinglesDoublesAndIntegers) {
  // A number that is not negative starts with a blank in place of the sign, and -0 counts as one.
  // Singles show up to 7 digits and an E exponent, doubles up to 16 and a D: 9999999 stays plain,
  // while 10000000 becomes 1E+07.
  const struct {
    Number value;
    const char* text;
  } cases[] = {
      {1.5f, " 1.5"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {-3.0f, "-3"},
      {100.0f, " 100"},
      {0.1f, " .1"},
      {1.1f, " 1.1"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {123456789.0f, " 1.234568E+08"},
      {-2.5e20f, "-2.5E+20"},
      {3.4e38f, " 3.4E+38"},
      {0.01f, " .01"},
      {0.0123f, " .0123"},
      {0.0036f, " 3.6E-03"},
      {0.012345678f, " 1.234568E-02"},
      {-1e-10f, "-1E-10"},
      {1.0 / 3, " .3333333333333333"},
      {0.1, " .1"},
      {-1.5, "-1.5"},
      {123456789.0, " 123456789"},
      {12345678.9, " 12345678.9"},
      {9999999999999998.0, " 9999999999999998"},
      {1e16, " 1D+16"},
      {0.0036, " 3.6D-03"},
      {-1.25e-300, "-1.25D-300"},
      {std::int32_t{0}, " 0"},
      {std::int32_t{-32768}, "-32768"},
      {std::int32_t{2147483647}, " 2147483647"},
      {std::int32_t{-2147483647 - 1}, "-2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The visit passes the value on in its own type, so a single is not widened to a double, which
    // would print more digits.
    std::visit(
        [&](auto value) {
          EXPECT_EQ(numberText(value), c.text);
          EXPECT_EQ(freeForm(value), std::string(c.text) + " ");
        },
        c.value);
  }
}

}  // namespace
}  // namespace qvcommon
