// What the plan view posts for a well by posting option, the text of a posted number,
// where an inclined hole is posted, and the unit a slice finds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qvbore/plots/plan_posting.h"

namespace qvbore {
namespace {

// The texts are compared exactly, so they fix the form as well as the digits: a blank stands in
// the sign's place for zero and above, and no 0 goes before the point. The cut is towards zero on
// both sides: -1234.567 gives -1234.56, and 999.999 stays 999.99 where rounding would carry to
// 1000.
TEST(PostedText, IsTheNumbersTextCutTwoPlacesAfterThePoint) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {1234.567f, " 1234.56"},  // cut, not rounded
      {1234.5f, " 1234.5"},
      {1234, " 1234"},
      {-0.5f, "-.5"},
      {0.25f, " .25"},
      {0, " 0"},
      {999.999f, " 999.99"},
      {-1234.567f, "-1234.56"},
      // Exponent forms keep their exponents.
      {3.051758e-05f, " 3.051758E-05"},
      {12345678, " 1.234568E+07"},
      {-2.5e-10f, "-2.5E-10"},
  };
  for (const auto& c : cases) EXPECT_EQ(postedText(c.value), c.text) << c.value;
}

// One bed as a table row. Rows run from the top of the hole down, so a thickness is top less
// bottom: 5820 to 5780 is 40.
struct BedRow {
  const char* id;
  float top;  // elevations
  float bottom;
};

// The beds as the option has them: elevations, each identifier 8 wide.
biolib::BedArrays bedArrays(const std::vector<BedRow>& rows) {
  // The arrays have the full capacity whatever the number of rows, so callers must pass the count
  // of filled beds along with them.
  biolib::BedArrays beds(biolib::kMainBedCapacity);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // An identifier may have 8 characters at most: with a longer one the unsigned subtraction
    // wraps and the string constructor throws.
    beds.bedIds[i] = std::string(rows[i].id) + std::string(8 - std::string(rows[i].id).size(), ' ');
    beds.bedTops[i] = rows[i].top;
    beds.bedBottoms[i] = rows[i].bottom;
  }
  return beds;
}

// A unit as the control file reader leaves it: empty, "DEPTH", or 8 wide.
std::string unit(const char* id) {
  // A case that names fewer than four units leaves the other pointers null, and a std::string must
  // not be built from a null pointer.
  std::string text = id ? id : "";
  if (text.empty() || text == kDepthUnit) return text;
  return text + std::string(8 - text.size(), ' ');
}

// Beds of a well 300 feet deep from 5900: A twice, each on B, then C on A.
const std::vector<BedRow> kTwice = {{"A", 5900, 5850}, {"B", 5850, 5820}, {"A", 5820, 5780},
                                    {"B", 5780, 5700}, {"C", 5700, 5650}, {"A", 5650, 5600}};

// Runs wellPostings by option over beds given as elevations. With kTwice, option 7 on DEPTH and B
// gives 5900 - 5850 = 50 and 5900 - 5780 = 120, both at the tops of B. Option 9 takes the two
// contacts of A on B less the contact of C on A: 5850 - 5650 = 200 and 5780 - 5650 = 130, both
// posted at the well's top.
TEST(WellPostings, TableOfTheOptions) {
  struct Expected {
    const char* text;
    float value;
    // The elevation at which the value is posted, which need not be the value: a hole bottom of
    // 5600 is posted at the top, 5900.
    float level;
  };
  struct Case {
    const char* name;
    int option;
    const char* units[4];
    std::vector<BedRow> beds;
    float datumShift;
    // An empty list means that nothing is posted. That differs from option 0, which gives one
    // posting with an empty text, so that its symbol still has a level.
    std::vector<Expected> postings;
    bool exported = true;
  } cases[] = {
      {"the symbol alone", 0, {}, kTwice, 0, {{"", 0, 5900}}, false},
      {"the identifier, its value 0", 1, {}, kTwice, 0, {{" W 1", 0, 5900}}},
      {"the top", 2, {}, kTwice, 0, {{" 5900", 5900, 5900}}},
      {"the hole bottom", 3, {}, kTwice, 0, {{" 5600", 5600, 5900}}},
      {"the total depth", 4, {}, kTwice, 0, {{" 300", 300, 5900}}},
      {"a unit's tops, each at its own level",
       5,
       {"A"},
       kTwice,
       0,
       {{" 5900", 5900, 5900}, {" 5820", 5820, 5820}, {" 5650", 5650, 5650}}},
      {"a unit's bottoms", 6, {"B"}, kTwice, 0, {{" 5820", 5820, 5820}, {" 5700", 5700, 5700}}},
      {"a unit's thickness at its top", 7, {"A"}, kTwice, 0, {{" 50", 50, 5900}, {" 40", 40, 5820}, {" 50", 50, 5650}}},
      {"the depth to unit 2", 7, {"DEPTH", "B"}, kTwice, 0, {{" 50", 50, 5850}, {" 120", 120, 5780}}},
      {"DEPTH is not a unit of its own", 5, {"DEPTH"}, kTwice, 0, {}},
      {"every contact of unit 1 on unit 2", 8, {"A", "B"}, kTwice, 0, {{" 5850", 5850, 5850}, {" 5780", 5780, 5780}}},
      {"a gap of 0.01 is no contact", 8, {"A", "B"}, {{"A", 5900, 5800}, {"B", 5799.99f, 5600}}, 0, {}},
      {"an overlap of 0.01 is none either", 8, {"A", "B"}, {{"A", 5900, 5800}, {"B", 5800.01f, 5600}}, 0, {}},
      // A on B at 5850 and 5780; from that B on, C on A at 5650: 200 and 130.
      {"contact intervals", 9, {"A", "B", "C", "A"}, kTwice, 0, {{" 200", 200, 5900}, {" 130", 130, 5900}}},
      {"no interval without the first contact", 9, {"C", "B", "C", "A"}, kTwice, 0, {}},
      {"the datum shift", 10, {}, kTwice, -12.5f, {{"-12.5", -12.5f, 5900}}},
      {"no datum shift", 10, {}, kTwice, 0, {{" 0", 0, 5900}}},
      {"a unit nowhere", 5, {"Z"}, kTwice, 0, {}},
      {"no unit given", 5, {""}, kTwice, 0, {}},
      {"the slice has no postings", 11, {}, kTwice, 0, {}},
      {"an option beyond them", 12, {}, kTwice, 0, {}},
      {"nor one below", -1, {}, kTwice, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanControl control;
    control.postingOption = c.option;
    control.unit1 = unit(c.units[0]);
    control.unit2 = unit(c.units[1]);
    control.unit3 = unit(c.units[2]);
    control.unit4 = unit(c.units[3]);
    // The identifier is 12 wide with a blank in front. Option 1 must drop the trailing blanks and
    // keep the leading one, hence the expected " W 1".
    biolib::WellRecord well{" W 1        ", 5900, 300, 6, 11, 39, -104.8, 0, 90};
    biolib::BedArrays beds = bedArrays(c.beds);
    // The beds go in by address, so they are held in a local that outlives the call.
    auto postings = wellPostings(control, well, {&beds, static_cast<int>(c.beds.size()), 5900, c.datumShift});
    // The loop below indexes both lists, so a difference in length has to end the test here.
    ASSERT_EQ(postings.size(), c.postings.size());
    for (std::size_t k = 0; k < postings.size(); ++k) {
      EXPECT_EQ(postings[k].text, c.postings[k].text) << k;
      // Exact comparison works because the expected values, whole feet and -12.5, have exact
      // single precision forms.
      EXPECT_EQ(postings[k].value, c.postings[k].value) << k;
      EXPECT_EQ(postings[k].level, c.postings[k].level) << k;
      EXPECT_EQ(postings[k].exported, c.exported) << k;
    }
  }
}

// A map of 10 by 10 inches at 1:12000 from the origin of the feet: 1000 feet an inch.
PlanMap testMap() {
  PlanMap map;
  map.scaleX = map.scaleY = 12000;
  map.window = {0, 10, 0, 10};
  return map;
}

// The hole runs (top - level) / tan(plunge) across, split by the sine of the bearing to the east
// and its cosine to the north. South west, 1000 feet across takes 707 feet off both coordinates,
// so 3 inches become 2.293. At a plunge of 0.001 degrees, 100 feet down lies some 5.7 million feet
// away, far past the window.
TEST(ProjectOffsetPoint, PlacesAHoleWhereItReachesTheLevel) {
  // Comparisons with NaN are false, so a window test that merely rejects what is too small or too
  // large would let such a place through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    double x, y;  // feet
    float top, plunge, bearing, level;
    // False both for a place beyond the window and for a hole that never reaches the level. The
    // edge itself is inside: 10000 feet is 10 inches, while 10000.1 feet is 10.0001 and out.
    bool inside;
    double px, py;  // inches
  } cases[] = {
      {"vertical, whatever the level", 1000, 2000, 5900, 90, 45, 100, true, 1, 2},
      {"inclined at its top", 1000, 2000, 5900, 30, 45, 5900, true, 1, 2},
      // 1000 feet down at 45 degrees is 1000 feet across.
      {"heading east", 1000, 2000, 5900, 45, 90, 4900, true, 2, 2},
      {"heading north", 1000, 2000, 5900, 45, 0, 4900, true, 1, 3},
      {"heading south west", 3000, 3000, 5900, 45, 225, 4900, true, 3 - M_SQRT1_2, 3 - M_SQRT1_2},
      // 1000 feet down at 60 degrees from the horizontal: 577 feet across.
      {"steeper", 1000, 2000, 5900, 60, 90, 4900, true, 1 + 1 / std::sqrt(3.0), 2},
      {"horizontal, at its top", 1000, 2000, 5900, 0, 90, 5900, true, 1, 2},
      {"horizontal, never at the level", 1000, 2000, 5900, 0, 90, 5899, false, 0, 0},
      {"nearly horizontal, far off", 1000, 2000, 5900, 0.001f, 90, 5800, false, 0, 0},
      {"on the window's edge", 10000, 0, 5900, 90, 0, 5900, true, 10, 0},
      {"just past it", 10000.1, 5000, 5900, 90, 0, 5900, false, 0, 0},
      {"a plunge that is no number", 1000, 2000, 5900, nan, 90, 4900, false, 0, 0},
      {"a bearing that is no number", 1000, 2000, 5900, 45, nan, 4900, false, 0, 0},
  };
  PlanMap map = testMap();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapPlace place = projectOffsetPoint(map, c.x, c.y, c.top, c.plunge, c.bearing, c.level);
    EXPECT_EQ(place.inside, c.inside);
    if (!c.inside) continue;
    // Single precision: a thousandth of an inch.
    EXPECT_NEAR(place.x, c.px, 1e-3);
    EXPECT_NEAR(place.y, c.py, 1e-3);
  }
}

// Unit A is in the hole twice and X has no table entry, so the cases tell apart which bed was
// found and whether the table knows it. At 30 degrees the 300 foot hole ends at 5900 - 150 = 5750,
// so a slice at 5700 finds nothing although a bed is listed there.
TEST(SliceUnit, IsTheFirstBedAtTheSliceInTheTable) {
  qvcommon::BedIdTable table;
  // The identifiers are padded to 8 like those from bedArrays, so that the two compare equal.
  table.entries = {{"A       ", 2, 0, 1, 0.05f, 45}, {"B       ", 3, 1, 2, 0.1f, 0}};
  biolib::BedArrays beds = bedArrays({{"A", 5900, 5850}, {"B", 5850, 5800}, {"X", 5800, 5700}, {"A", 5700, 5600}});
  struct Case {
    const char* name;
    float slice;
    float plunge;
    // Index into the rows above, counted from 0. The identifier alone would not do: beds 0 and 3
    // are both A.
    int bed;  // -1: none
  } cases[] = {
      {"inside a bed", 5870, 90, 0},
      {"on a contact, the upper bed", 5850, 90, 0},
      {"at the top", 5900, 90, 0},
      {"above the top", 5900.5f, 90, -1},
      {"a bed not in the table", 5750, 90, -1},
      {"at the hole bottom", 5600, 90, 3},
      {"below the hole bottom", 5599, 90, -1},
      // 300 feet along at 30 degrees reach 150 feet down.
      {"below an inclined hole's bottom", 5700, 30, -1},
      {"within an inclined hole", 5800, 30, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanControl control;
    control.postingOption = kSlice;
    control.sliceElevation = c.slice;
    biolib::WellRecord well{"W-1         ", 5900, 300, 6, 9, 39, -104.8, 0, c.plunge};
    auto unit = sliceUnit(control, well, {&beds, 4, 5900, 0}, table);
    ASSERT_EQ(unit.has_value(), c.bed >= 0);
    // Where no unit is expected the result is empty and must not be dereferenced.
    if (!unit) continue;
    EXPECT_EQ(unit->bed, c.bed);
    EXPECT_EQ(unit->entry->id, beds.bedIds[static_cast<std::size_t>(c.bed)]);
  }
}

}  // namespace
}  // namespace qvbore
