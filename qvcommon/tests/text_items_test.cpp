/*
 * Tests how text becomes items and numbers, from both a file stream and a typed answer line. The
 * file reader is lenient: it takes one item after another and turns text in a number's place into
 * 0, with checked reads that report it instead. The answer splitter accepts a line only when the
 * count and kinds of its items match the request. The last tests cover the conversions to doubles,
 * singles and integers, where range errors are caught and compared by number.
 */
#include "qvcommon/text_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/error.h"

namespace qvcommon {
namespace {

using Value = std::variant<std::string, double>;

// Gives the number of the BasicError the action raises, or 0 when it raises none. Exceptions of
// other types pass through and fail the test.
int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::BasicError& error) {
    return error.number();
  }
  return 0;
}

// Reads the items named by `reads` (S string, N number, F single, I integer) from a
// file's text, then looks at what is left: the end-of-file test, and whether one more
// read raises error 62.
struct FileCase {
  const char* name;
  std::string text;
  std::string reads;
  std::vector<Value> expected;
  // This and the next flag can differ: after a last line of blanks only, the reader does not yet
  // report the end, but one more read still raises the error.
  bool atEndAfter;
  bool nextReadPastEnd;
};

// Numbers of every kind are widened to double so that one Value type can hold them. A single keeps
// its rounding on the way: 123456789 read as a single compares as 123456792.
Value readOne(ItemReader& reader, char kind) {
  switch (kind) {
    case 'S': return reader.readString();
    case 'F': return static_cast<double>(reader.readSingle());
    case 'I': return static_cast<double>(reader.readInteger());
    default: return reader.readNumber();
  }
}

TEST(ItemReader, ReadsItemsOfAFile) {
  // Longer than the 255 characters an unquoted item keeps. The rest of the item must be skipped up
  // to the comma, or the next read would not give B.
  const std::string longName(300, 'X');
  // clang-format off
  const FileCase cases[] = {
      {"quoted item holds commas", "A,\"B,C\" ,12\r\n", "SSN", {"A", "B,C", 12.0}, true, true},
      {"LF line ends", "WELL1,10\nWELL2,20\n", "SNSN", {"WELL1", 10.0, "WELL2", 20.0}, true, true},
      {"blanks around unquoted items", "  AB  ,  3.5  \r\nC D\r\n", "SNS", {"AB", 3.5, "C D"}, true, true},
      {"line ends before an item are skipped", "1\r\n\r\n\r\n2,3", "NNN", {1.0, 2.0, 3.0}, true, true},
      {"a blank ends a number", "12 34,5\n", "NNN", {12.0, 34.0, 5.0}, true, true},
      {"text after a closing quote is dropped", "\"AB\"CD,E\n", "SS", {"AB", "E"}, true, true},
      {"a quote left open ends at the line end", "\"AB\nC\n", "SS", {"AB", "C"}, true, true},
      {"number item holding text is 0", "ABC,7\n", "NN", {0.0, 7.0}, true, true},
      {"exponents with E and D", "1.5E3,2D-2,-.5,+4\n", "NNNN", {1500.0, 0.02, -0.5, 4.0}, true, true},
      {"empty item between commas is 0", "1,,3\n", "NNN", {1.0, 0.0, 3.0}, true, true},
      {"integers round half to even", "2.5,3.5,-2.5,-3.5\n", "IIII", {2.0, 4.0, -2.0, -4.0}, true, true},
      {"single keeps 7 digits", "0.1,123456789\n", "FF", {double(0.1f), 123456792.0}, true, true},
      {"unquoted string keeps 255 characters", longName + ",B\n", "SS", {std::string(255, 'X'), "B"}, true, true},
      {"DOS end-of-file byte ends the text", "A\r\n\x1a" "B\r\n", "S", {"A"}, true, true},
      {"trailing blank lines are the end", "A,1\r\n\r\n\n\r\n", "SN", {"A", 1.0}, true, true},
      {"no line end after the last item", "A,1", "SN", {"A", 1.0}, true, true},
      {"blanks-only last line is not the end", "A,1\r\n   \r\n", "SN", {"A", 1.0}, false, true},
      {"more items on the line", "A,1,B\r\n", "SN", {"A", 1.0}, false, false},
      {"a trailing comma asks for one more item", "A,\r\n", "S", {"A"}, true, true},
  };
  // clang-format on
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::StringTextStream stream(c.text);
    ItemReader reader(stream);
    std::vector<Value> got;
    for (char kind : c.reads) got.push_back(readOne(reader, kind));
    EXPECT_EQ(got, c.expected);
    // The end is tested before the extra read below, which would consume an item and change the
    // answer.
    EXPECT_EQ(reader.atEnd(), c.atEndAfter);
    EXPECT_EQ(errorOf([&] { reader.readString(); }) == platform::err::InputPastEnd, c.nextReadPastEnd);
  }
}

TEST(ItemReader, CheckedNumberTellsTextFromNumbers) {
  platform::StringTextStream stream("12,ABC,12X,,-1E2, 7 \n");
  ItemReader reader(stream);
  // An empty item is a valid 0, while ABC and 12X give nothing. A refused item is still consumed
  // up to its comma, so the next read starts on the following item.
  const std::optional<double> expected[] = {12.0, std::nullopt, std::nullopt, 0.0, -100.0, 7.0};
  for (const auto& want : expected) EXPECT_EQ(reader.readNumberChecked(), want);
}

TEST(ItemReader, CheckedSingleIsConvertedStraightToASingle) {
  // Just above the midpoint of 1 and the next single: through a double it would land
  // on the midpoint and round down to 1.
  platform::StringTextStream stream("1.000000059604644775390625001,X1\n");
  ItemReader reader(stream);
  EXPECT_EQ(reader.readSingleChecked(), std::nextafter(1.0f, 2.0f));
  // X1 is no number, so the checked read gives nothing where a plain read would give 0.
  EXPECT_EQ(reader.readSingleChecked(), std::nullopt);
}

TEST(ItemReader, IntegerBeyondSixteenBitsOverflows) {
  platform::StringTextStream stream("32767,32768\n");
  ItemReader reader(stream);
  EXPECT_EQ(reader.readInteger(), 32767);
  // 32768 is the first value past the 16-bit range.
  EXPECT_EQ(errorOf([&] { reader.readInteger(); }), platform::err::Overflow);
}

struct AnswerCase {
  const char* line;
  std::vector<ItemKind> kinds;
  std::optional<std::vector<Value>> expected;  // nothing: "Redo from start"
};

// Unlike the file reader, the splitter refuses 12 34 as a number instead of ending it at the
// blank. A trailing comma announces one more item, so A, is refused when one string is asked for.
TEST(SplitAnswer, TakesExactlyTheItemsAskedFor) {
  const auto S = ItemKind::String;
  const auto N = ItemKind::Number;
  // clang-format off
  const AnswerCase cases[] = {
      {"WELL 7", {S}, std::vector<Value>{"WELL 7"}},
      {"A,B", {S}, std::nullopt},
      {"\"A,B\"", {S}, std::vector<Value>{"A,B"}},
      {"", {S}, std::vector<Value>{""}},
      {"   ", {S}, std::vector<Value>{""}},
      {"A,", {S}, std::nullopt},
      {"  -2.5E1 ", {N}, std::vector<Value>{-25.0}},
      {"", {N}, std::vector<Value>{0.0}},
      {"ABC", {N}, std::nullopt},
      {"12X", {N}, std::nullopt},
      {"12 34", {N}, std::nullopt},
      {"1E400", {N}, std::nullopt},  // beyond any double: asked again
      {"-1D999", {N}, std::nullopt},
      {"1,2", {N, N, N}, std::nullopt},
      {"1,2,3", {N, N}, std::nullopt},
      {"1,,3", {N, N, N}, std::vector<Value>{1.0, 0.0, 3.0}},
      {"37,30,15.5,N,122,15,0,W", {N, N, N, S, N, N, N, S},
       std::vector<Value>{37.0, 30.0, 15.5, "N", 122.0, 15.0, 0.0, "W"}},
  };
  // clang-format on
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.line);
    auto items = splitAnswer(c.line, c.kinds);
    // An assertion and not an expectation: it stops the test on a mismatch, so neither optional is
    // read below while it is empty.
    ASSERT_EQ(items.has_value(), c.expected.has_value());
    if (!items) continue;
    std::vector<Value> got;
    for (std::size_t i = 0; i < items->size(); ++i) {
      const Item& item = (*items)[i];
      // The kind asked for at this position decides which member of the item holds the result.
      got.push_back(c.kinds[i] == S ? Value(item.text) : Value(item.number));
    }
    EXPECT_EQ(got, *c.expected);
  }
}

// Reading stops at the first character that cannot continue the number, and an exponent without
// digits is dropped: 1E gives 1, 3.5E+2X gives 350. Text without a leading number gives 0, and a
// value too large gives infinity without an error.
TEST(TextToNumber, TakesTheLongestLeadingNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  // clang-format off
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"  12.5abc", 12.5}, {"ABC", 0},  {"", 0},         {"-.5", -0.5},     {"1D3", 1000},
      {"2.5d-1", 0.25},    {"1E", 1},   {"1E+", 1},      {"+7", 7},         {"3.5E+2X", 350},
      {".", 0},            {"- 5", 0},  {"1,5", 1},      {"1E999", inf},    {"-1D999", -inf},
      {"1E-999", 0},       {"0.00000000001E-400", 0},    {"123456789012", 123456789012.0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textToNumber(c.text), c.value);
  }
  EXPECT_EQ(textToSingle("0.1"), 0.1f);
  // 16777217 lies halfway between the singles 16777216 and 16777218 and goes to the even one.
  EXPECT_EQ(textToSingle("16777217"), 16777216.0f);
  EXPECT_EQ(textToSingle("1E39"), std::numeric_limits<float>::infinity());
}

// The range is checked after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and
// overflows, and -32768.5 goes to the even -32768 and fits again.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  // clang-format off
  const struct {
    double value;
    double rounded;
    bool fits16Bits;  // otherwise toInteger raises error 6
  } cases[] = {
      {2.5, 2, true},           {3.5, 4, true},         {-2.5, -2, true},       {-3.5, -4, true},
      {0.5, 0, true},           {2.4999, 2, true},      {-0.6, -1, true},       {32767.4, 32767, true},
      {-32768.5, -32768, true}, {32767.5, 32768, false}, {-32769, -32769, false}, {1e10, 1e10, false},
      {std::nan(""), std::nan(""), false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // NaN is not equal to itself, so the comparison would fail even for a correct result; only the
    // overflow below is checked for it.
    if (!std::isnan(c.value)) {
      EXPECT_EQ(roundHalfEven(c.value), c.rounded);
    }
    if (c.fits16Bits) {
      EXPECT_EQ(toInteger(c.value), c.rounded);
    } else {
      EXPECT_EQ(errorOf([&] { toInteger(c.value); }), platform::err::Overflow);
    }
  }
  // The same rule at the 32-bit limits: .4 above the largest value rounds back into range, while
  // .5 above it rounds to 2147483648 and overflows.
  EXPECT_EQ(toLongInteger(2147483647.4), 2147483647);
  EXPECT_EQ(toLongInteger(-2147483648.5), -2147483647 - 1);
  EXPECT_EQ(toLongInteger(40000.5), 40000);
  EXPECT_EQ(errorOf([] { toLongInteger(2147483647.5); }), platform::err::Overflow);
}

}  // namespace
}  // namespace qvcommon
