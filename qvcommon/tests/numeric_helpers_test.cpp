#include "qvcommon/numeric_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qvcommon {
namespace {

constexpr PlotUnits kPlotter{1016, 50, 12};
constexpr PlotUnits kScreen{1016, 0, 12};

TEST(ToPlotUnits, InchesToDeviceUnitsRoundedHalfToEven) {
  struct Case {
    const char* device;
    PlotUnits units;
    double inches, centreOffset;
    std::int32_t expected;
  } cases[] = {
      {"plotter", kPlotter, 1.0, 0, 1066},  // 50 units in from the edge
      {"screen", kScreen, 1.0, 0, 1016},
      {"plotter", kPlotter, 2.5, 30, 2560},  // the paper centre's correction is taken off
      {"screen", kScreen, -1.0, 0, -1016},
      // Exact halves go to the even neighbour.
      {"screen", kScreen, 0, 0.5, 0},
      {"screen", kScreen, 0, 1.5, -2},
      {"plotter", kPlotter, 0, 2.5, 48},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toPlotUnits(c.units, c.inches, c.centreOffset), c.expected)
        << c.device << " " << c.inches << " " << c.centreOffset;
}

TEST(ScaleCoordinate, FeetOnTheGroundToPlotInches) {
  // 24,000 feet east of the origin at 1:24,000 is 12 inches, shifted by the offset.
  EXPECT_DOUBLE_EQ(scaleCoordinate(kPlotter, 124000, 100000, 24000, 1.5), 13.5);
  EXPECT_DOUBLE_EQ(scaleCoordinate(kPlotter, 100000, 124000, 24000, 0), -12);
}

TEST(KmToFeet, OneKilometre) {
  EXPECT_EQ(kmToFeet(1), 3280.84);
  EXPECT_DOUBLE_EQ(kmToFeet(-2.5), -8202.1);
}

// Equal values give the first argument back: of 0 and -0 (equal, told apart by their
// sign) the one passed first.
TEST(MinimumAndMaximum, EqualValuesGiveTheFirstArgument) {
  EXPECT_TRUE(std::signbit(minSingle(-0.0f, 0.0f)));
  EXPECT_FALSE(std::signbit(minSingle(0.0f, -0.0f)));
  EXPECT_TRUE(std::signbit(maxSingle(-0.0f, 0.0f)));
  EXPECT_FALSE(std::signbit(maxSingle(0.0f, -0.0f)));
  EXPECT_TRUE(std::signbit(minDouble(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(maxDouble(0.0, -0.0)));
  EXPECT_EQ(minSingle(2.5f, -1), -1);
  EXPECT_EQ(maxSingle(2.5f, -1), 2.5f);
  EXPECT_EQ(minDouble(1e23, 37.125), 37.125);
  EXPECT_EQ(maxDouble(-1e23, 37.125), 37.125);
}

}  // namespace
}  // namespace qvcommon
