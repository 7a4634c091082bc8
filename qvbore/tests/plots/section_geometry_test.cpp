// The section line: its azimuth, a well's distances from and along it, the corridor
// test and the plot window.
#include <gtest/gtest.h>

#include <cmath>

#include "qvbore/plots/section_geometry.h"

namespace qvbore {
namespace {

TEST(SectionAzimuth, IsClockwiseFromGridNorth) {
  struct Case {
    const char* name;
    FeetPoint end;
    float azimuth;
  } cases[] = {
      {"due east", {1000, 0}, 1.5707963f},
      {"due west", {-1000, 0}, 4.71238f},
      {"due north", {0, 1000}, 0},
      {"due south", {0, -1000}, 3.1415927f},
      {"north-east", {1000, 1000}, 0.785398f},
      {"south-east", {1000, -1000}, 2.3561945f},
      {"south-west", {-1000, -1000}, 3.9269907f},
      {"north-west", {-1000, 1000}, 5.497787f},
      // One part in a thousand east of north.
      {"oblique, near north", {1, 1000}, 0.001f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<float> azimuth = sectionAzimuth(sectionLine({0, 0}, c.end));
    ASSERT_TRUE(azimuth);
    // The due directions are the exact constants; the others within a single's step.
    EXPECT_NEAR(*azimuth, c.azimuth, 2e-6);
  }
  EXPECT_EQ(sectionAzimuth(sectionLine({5, 5}, {5, 5})), std::nullopt);
  // The due directions exactly, as sections have always been turned by them.
  EXPECT_EQ(sectionAzimuth(sectionLine({0, 0}, {-3, 0})), 4.71238f);
  EXPECT_EQ(sectionAzimuth(sectionLine({0, 0}, {0, -3})), 3.1415927f);
}

// A section of 1000 feet due east, a corridor of 500 feet each side.
TEST(SectionPlace, TheCorridorIsTheStripWithinBothEndDiscs) {
  const SectionLine line = sectionLine({0, 0}, {1000, 0});
  struct Case {
    const char* name;
    FeetPoint well;
    bool inside;
    float offLine;
    float along;
  } cases[] = {
      {"near the start, near the line", {10, 10}, true, 10, 10},
      // 200 feet off, 10 along: 200 squared is more than 2 * 1000 * 10 - 10 squared.
      {"near the start, off the line", {10, 200}, false, 200, 10},
      {"middle, just inside", {500, 499}, true, 499, 500},
      {"middle, just outside", {500, 501}, false, 501, 500},
      {"near the end, near the line", {990, -10}, true, 10, 990},
      {"near the end, off the line", {990, -200}, false, 200, 990},
      {"at the end", {1000, 0}, true, 0, 1000},
      {"beyond the end", {1001, 0}, false, 0, 1001},
      {"behind the start", {-1, 0}, false, 0, -1},
      {"far behind the start", {-500, 30}, false, 30, -500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SectionPlace place = placeOnSection(line, c.well);
    EXPECT_EQ(inCorridor(line, place, 500), c.inside);
    EXPECT_NEAR(place.offLine, c.offLine, 1e-3);
    EXPECT_NEAR(place.along, c.along, 1e-2);
  }
}

TEST(SectionPlace, AWellOnThePerpendicularThroughTheStartIsAtZero) {
  // Oblique, so that the squares of the two distances round differently.
  const SectionLine line = sectionLine({1234.5f, 987.25f}, {7734.5f, 5012.75f});
  float dx = 6500, dy = 4025.5f, length = std::hypot(dx, dy);
  for (float off : {1.0f, 333.3f, 4000.7f}) {
    SCOPED_TRACE(off);
    FeetPoint well{1234.5f - dy / length * off, 987.25f + dx / length * off};
    SectionPlace place = placeOnSection(line, well);
    EXPECT_FALSE(std::isnan(place.along));
    EXPECT_NEAR(place.along, 0, 0.5);
    EXPECT_NEAR(place.offLine, off, 0.05);
  }
}

TEST(SectionWindow, SpansTheSectionAndTheFrameWithAnInchOfMargin) {
  SectionSettings s;
  s.xOffset = 1.5f;
  s.yOffset = 0.5f;
  s.endElevation = 5000;
  s.verticalScale = 100;
  borelib::PlotWindow w = sectionWindow(s, 20, 6000);
  EXPECT_EQ(w.minX, 0);
  EXPECT_EQ(w.minY, 0);
  EXPECT_EQ(w.maxX, 22.5f);
  EXPECT_EQ(w.maxY, 11.5f);
  // Ground feet at the map scale: 12,000 feet at 1:12,000 are 12 inches.
  EXPECT_EQ(sectionInches(12000, 12000), 12);
}

}  // namespace
}  // namespace qvbore
