// The lines of the X,Y,Z file byte for byte, by coordinate kind and destination, for
// the postings and for the slice boxes; and every line read back as comma-separated
// numbers, as a gridding program reads it.
#include <gtest/gtest.h>

#include <charconv>

#include "qvbore/plots/plan_xyz.h"
#include "qvbore/tests/plots/plan_fixture.h"
#include "qvcommon/checked_items.h"

namespace qvbore {
namespace {

const XyzWell kWell{"W-101       ", 35.125, -117.5, {123.4567, 4321.0987}};

// A field of the file as a number: blanks around it allowed, nothing else.
std::optional<double> numberOf(const std::string& field) {
  // from_chars accepts no leading blanks, so the column padding has to go first.
  std::string text = qvcommon::trimBlanks(field);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects a number followed by anything else: "12.5 3" parses as 12.5 but stops at
  // the blank, so the result is nullopt.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The identifier, then numbers only.
void expectReadable(const std::string& line, const std::vector<double>& numbers, bool withId = true) {
  auto fields = qvtest::csvFields(line);
  // Guards the indexing below. A failure leaves only this helper; the calling test goes on with
  // its next row.
  ASSERT_EQ(fields.size(), numbers.size() + (withId ? 1 : 0)) << line;
  if (withId) {
    // Compared with the padding included, so a row read with its id must use the same id as kWell.
    EXPECT_EQ(fields[0], kWell.id);
  }
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    // With an id, number k sits in field k + 1.
    auto value = numberOf(fields[k + (withId ? 1 : 0)]);
    ASSERT_TRUE(value) << line << " field " << k;
    EXPECT_DOUBLE_EQ(*value, numbers[k]) << line << " field " << k;
  }
}

TEST(XyzLine, OfAPostingByUnitsAndDestination) {
  struct Case {
    const char* units;
    const char* destination;
    XyzWell well;
    // The float 1234567.8f holds 1234567.75, yet its row expects 1234567.80, so printing the
    // stored value to two decimals would not pass.
    float value;
    const char* line;
    // Values as printed, not as stored: 123.4567 in the well is 123.457 here.
    std::vector<double> numbers;
    // False for units "X", whose lines start straight with numbers.
    bool withId;
  } cases[] = {
      {"G",
       "1",
       kWell,
       1234.5f,
       "\"W-101       \",    35.125000,  -117.500000,  0,0,0,   1234.50",
       {35.125, -117.5, 0, 0, 0, 1234.5},
       true},
      {"G",
       "2",
       kWell,
       1234.5f,
       "\"W-101       \",    35.125000,  -117.500000,   1234.50",
       {35.125, -117.5, 1234.5},
       true},
      {"C",
       "1",
       kWell,
       1234.5f,
       "\"W-101       \",     123.457,    4321.099,    0,0,0,   1234.50",
       {123.457, 4321.099, 0, 0, 0, 1234.5},
       true},
      {"C",
       "2",
       kWell,
       1234.5f,
       "\"W-101       \",     123.457,    4321.099,     1234.50",
       {123.457, 4321.099, 1234.5},
       true},
      {"X", "1", kWell, 1234.5f, "  0,0,0,   1234.50", {0, 0, 0, 1234.5}, false},
      {"X", "2", kWell, 1234.5f, "   1234.50", {1234.5}, false},
      // Another destination has no posting fields.
      {"G", "3", kWell, 0, "\"W-101       \",    35.125000,  -117.500000,      0.00", {35.125, -117.5, 0}, true},
      // Numbers too wide for their fields are written whole.
      {"G",
       "2",
       kWell,
       1234567.8f,
       "\"W-101       \",    35.125000,  -117.500000,  1234567.80",
       {35.125, -117.5, 1234567.8},
       true},
      {"G",
       "2",
       kWell,
       -98765.4f,
       "\"W-101       \",    35.125000,  -117.500000,  -98765.40",
       {35.125, -117.5, -98765.4},
       true},
      {"C",
       "2",
       {"W-101       ", 0, 0, {-123.4567, 123456.789}},
       5.25f,
       "\"W-101       \",    -123.457,   123456.789,        5.25",
       {-123.457, 123456.789, 5.25},
       true},
      {"G",
       "2",
       {"W-101       ", -35.125, 117.5, {}},
       5.25f,
       "\"W-101       \",   -35.125000,   117.500000,      5.25",
       {-35.125, 117.5, 5.25},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.units) + c.destination + " " + c.line);
    std::string line = xyzLine({c.units, c.destination}, c.well, c.value);
    EXPECT_EQ(line, c.line);
    expectReadable(line, c.numbers, c.withId);
  }
}

TEST(XyzLine, OfASliceBoxByUnits) {
  // 1234.50 is one character wider than the column the other four fit, and must still come out
  // whole.
  const std::array<float, 5> values{12.5f, 3, 0, -1.25f, 1234.5f};
  struct Case {
    const char* units;
    const char* line;  // none for other units
    std::vector<double> numbers;
  } cases[] = {
      {"G",
       "\"W-101       \",   35.125000,  -117.500000,   0,  0,  0,  12.50,   3.00,   0.00,  -1.25, 1234.50",
       {35.125, -117.5, 0, 0, 0, 12.5, 3, 0, -1.25, 1234.5}},
      {"C",
       "\"W-101       \",    123.457,     4321.099,    0,  0,  0,  12.50,   3.00,   0.00,  -1.25, 1234.50",
       {123.457, 4321.099, 0, 0, 0, 12.5, 3, 0, -1.25, 1234.5}},
      {"X", nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    // The destination plays no part.
    for (const char* destination : {"1", "2"}) {
      auto line = sliceXyzLine({c.units, destination}, kWell, values);
      // Stops the test on a mismatch, so past the next check both the line and its expected text
      // exist.
      ASSERT_EQ(line.has_value(), c.line != nullptr);
      if (!line) continue;
      EXPECT_EQ(*line, c.line);
      expectReadable(*line, c.numbers);
    }
  }
}

TEST(XyzLine, TheIdentifierIsTwelveCharactersInQuotes) {
  XyzWell well = kWell;
  for (const auto& [id, field] : std::vector<std::pair<std::string, std::string>>{
           {"ABCDEFGHIJKLMNO", "\"ABCDEFGHIJKL\""}, {"", "\"            \""}, {"A,B", "\"A,B         \""}}) {
    well.id = id;
    std::string line = xyzLine({"G", "2"}, well, 1);
    // Fourteen characters are the twelve of the id plus two quotes: fifteen letters are cut after
    // L, and an empty id becomes twelve blanks.
    EXPECT_EQ(line.substr(0, 14), field);
    // Id, two coordinates and the value; the comma in "A,B" must not split off a fifth field.
    EXPECT_EQ(qvtest::csvFields(line).size(), 4u) << line;
  }
}

}  // namespace
}  // namespace qvbore
