#include "qvamend/conversions.h"

#include <gtest/gtest.h>

namespace qvamend {
namespace {

TEST(FormatDegreesDms, DegreesMinutesSecondsAndTheHemisphereLetter) {
  struct Case {
    Coordinate type;
    double degrees;
    const char* text;
  };
  const Case cases[] = {
      {Coordinate::Latitude, 0, "0   0  0     "},  // exactly 0: no letter
      {Coordinate::Longitude, 0, "0   0  0     "},
      {Coordinate::Latitude, 37.5, "37  30 0    N"},
      {Coordinate::Longitude, -122.25, "122 15 0    W"},
      {Coordinate::Latitude, -37.5, "37  30 0    S"},
      {Coordinate::Longitude, 104.75, "104 45 0    E"},
      {Coordinate::Latitude, 45.123456, "45  7  24.44N"},
      // The seconds are cut to five characters, not rounded.
      {Coordinate::Latitude, 10.9999999, "10  59 59.99N"},
      // Seconds of 60 in single precision carry into the minutes, and 60 minutes into
      // the degrees.
      {Coordinate::Latitude, 10.99999999983, "11  0  0    N"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatDegreesDms(c.type, c.degrees), c.text) << c.degrees;
}

TEST(PlotUnits, InchesToScreenUnitsAndBackIn32Bits) {
  struct Case {
    float inches;
    float centreOffset;
    std::int32_t units;
  };
  const Case cases[] = {
      {1, 0, 1016},
      {0, -0.5f, 0},  // a half goes to the even neighbour
      {0, -1.5f, 2},
      {0, 0.5f, 0},
      {30, 30480, 0},  // the whole-map window of a 60-inch map runs from -30480 to 30480
      {60, 30480, 30480},
      // 20 pixels past the edge of that map: beyond 16 bits, not wrapped.
      {62.4f, 30480, 32918},
      {-2.4f, 30480, -32918},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toPlotUnits(c.inches, c.centreOffset), c.units) << c.inches << " " << c.centreOffset;
    // Back to within half a unit of rounding.
    if (c.inches != 0) {
      EXPECT_NEAR(plotUnitsToInches(static_cast<float>(c.units), c.centreOffset), c.inches, 0.5 / 1016);
    }
  }
}

TEST(PlotInches, KilometresAtAMapScaleAndBack) {
  const float factor = 39370.1f;
  EXPECT_FLOAT_EQ(kmToPlotInches(factor, 12.5, 2.5, 24000), 10 * 39370.1f / 24000);
  EXPECT_EQ(kmToPlotInches(factor, 2.5, 2.5, 24000), 0);
  EXPECT_NEAR(plotInchesToKm(factor, kmToPlotInches(factor, 12.5, 2.5, 24000), 2.5, 24000), 12.5, 1e-6);
  // The double form keeps what a single would round away.
  EXPECT_GT(kmToPlotInchesDouble(factor, 60.000001, 0, factor), 60);
  EXPECT_EQ(kmToPlotInches(factor, 60.000001, 0, factor), 60);
}

}  // namespace
}  // namespace qvamend
