#include "qvcommon/print_using.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qvcommon {
namespace {

TEST(FormatUsing, FillsTheFieldsOfATemplate) {
  const std::string tenBlanks = "\\          \\";
  const struct {
    std::string templ;
    std::vector<UsingValue> values;
    std::string text;
  } cases[] = {
      // Digit positions, the point, rounding half away from zero on the decimal digits.
      {"##.###", {3.14159f}, " 3.142"},
      {"##.###", {1234.5f}, "%1234.500"},
      {"##.##", {0.5f}, " 0.50"},
      {"##", {2.5f}, " 3"},
      {"##", {-2.5f}, "-3"},
      {"##.#", {3.25}, " 3.3"},
      {"#.#", {-0.04f}, "0.0"},
      {"###.##", {1e-10f}, "  0.00"},
      {".##", {0.5f}, ".50"},
      {"#.##", {-0.5f}, "-.50"},
      {"###", {std::int32_t{-99}}, "-99"},
      {"###", {std::int32_t{-100}}, "%-100"},
      {"##.", {12.6f}, "13."},
      // A single rounds from the fewest digits that read back as it, a double from its
      // 16: a digit the 7-digit form of a single has lost is not printed wrong.
      {"#", {2.4999998f}, "2"},
      {"#", {2.4999999}, "2"},
      {"####.####", {1234.5625f}, "1234.5625"},
      {"####.####", {-999.0001f}, "-999.0001"},
      {"#####.####", {12345.0625f}, "12345.0625"},
      {"####.##", {1234.565f}, "1234.57"},
      {"#.##########", {1.0f / 3}, "0.3333333400"},
      {"#.##########", {1.0 / 3}, "0.3333333333"},
      {"##########", {123456789.0f}, " 123456790"},
      // Thousands: the comma is one more position, left of the point or after the last #.
      {"LT ##, ###.###;", {std::int32_t{2}, 1.5f}, "LT   2   1.500;"},
      {"#####,", {1234.0f}, " 1,234"},
      {"##,###", {-1234.0f}, "-1,234"},
      {"#,###,###.##", {1234567.891}, "1,234,567.89"},
      {"#,###", {1234567.0f}, "%1,234,567"},
      {"##.##,", {1.5f}, " 1.50,"},
      // String fields.
      {tenBlanks, {"ABC"}, "ABC         "},
      {tenBlanks, {"ABCDEFGHIJKLMN"}, "ABCDEFGHIJKL"},
      {"\\\\|", {"ABC"}, "AB|"},
      {"!", {"XYZ"}, "X"},
      {"!", {""}, " "},
      {"\\A\\!", {"Q"}, "\\A\\Q"},
      {"\\  \\ ##.#", {"WELL", 3.25}, "WELL  3.3"},
      // Overflow pushes the rest of the line right.
      {"##|##", {123.0f, 4.0f}, "%123| 4"},
      // The template again from its start while values remain; the output stops at the
      // first field left without one.
      {"[##]", {std::int32_t{1}, std::int32_t{2}, std::int32_t{3}}, "[ 1][ 2][ 3]"},
      {"A ## B ## C", {1.0f}, "A  1 B "},
      {"NO FIELDS", {}, "NO FIELDS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templ);
    EXPECT_EQ(formatUsing(c.templ, c.values), c.text);
  }
}

TEST(FormatUsing, RefusesValuesThatFitNoField) {
  EXPECT_THROW(formatUsing("##", {"ABC"}), std::invalid_argument);
  EXPECT_THROW(formatUsing("!", {1.0f}), std::invalid_argument);
  EXPECT_THROW(formatUsing("NO FIELDS", {1.0f}), std::invalid_argument);
}

}  // namespace
}  // namespace qvcommon
