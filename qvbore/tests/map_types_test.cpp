// Map types: the grid of the quadrangle sizes and the dialogue of a sheet's corners.
#include "qvbore/map_types.h"

#include <gtest/gtest.h>

#include "qvbore/tests/data_base_fixture.h"

namespace qvbore {
namespace {

// The parts are summed in floating point, so the result may miss the exact decimal in its last
// bits: 37 7 30 gives 37 + 0.11667 + 0.00833, near enough 37.125.
double dms(double d, double m, double s) { return d + m / 60 + s / 3600; }

// 4 37 30 is 4.625 degrees, 37 steps of 0.125, and must pass although its sum may be rounded; the
// half second in 37 30 0.5 must not. The 1e-11 degree is 3.6e-8 second. NaN and a size of 0 give
// false.
TEST(MapGrid, WholeMultiplesCountedInSecondsOfArc) {
  struct Case {
    double degrees;
    float size;
    bool onGrid;
  } cases[] = {
      {37.5, 0.125f, true},           {dms(37, 31, 0), 0.125f, false}, {dms(37, 7, 30), 0.125f, true},
      {dms(4, 37, 30), 0.125f, true},  // a sum of minutes and seconds that a plain difference refuses
      {dms(122, 52, 30), 0.125f, true}, {-122.25, 0.25f, true},         {-122.125, 0.25f, false},
      {37.5, 0.5f, true},             {37.5, 1, false},                 {-121, 2, false},
      {-122, 2, true},                {0, 0.125f, true},                {dms(37, 30, 0.5), 0.125f, false},
      {37.5 + 1e-11, 0.125f, true},    // within a millionth of a second of the grid
      {std::nan(""), 0.125f, false},  {37.5, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(onMapGrid(c.degrees, c.size), c.onGrid) << c.degrees << " " << c.size;
}

TEST(MapGrid, TheOtherCornersFollowFromTheNorthWest) {
  // South is the latitude less the height, 37.5 - 0.125, and east the longitude plus the width,
  // -122 + 0.125. These values are exact in binary, so plain equality holds.
  auto c = cornersFromNorthWest({37.5, -122}, kMapTypes[0]);
  EXPECT_EQ(c[kSouthWest].latitude, 37.375);
  EXPECT_EQ(c[kSouthWest].longitude, -122);
  EXPECT_EQ(c[kSouthEast].latitude, 37.375);
  EXPECT_EQ(c[kSouthEast].longitude, -121.875);
  EXPECT_EQ(c[kNorthEast].latitude, 37.5);
  EXPECT_EQ(c[kNorthEast].longitude, -121.875);
  // Half a degree of latitude by one of longitude: unequal sides show up a swap of the two.
  auto t3 = cornersFromNorthWest({37.5, -122}, kMapTypes[2]);
  EXPECT_EQ(t3[kNorthEast].latitude, 37.5);
  EXPECT_EQ(t3[kNorthEast].longitude, -121);
  EXPECT_EQ(t3[kSouthWest].latitude, 37);
}

class SheetCorners : public qvtest::DataBaseFolder {
 protected:
  // The corners start at zero, so a run that ends before they are assigned returns zeros besides
  // failing the status check.
  std::array<LatLon, 4> ask(const std::string& keys) {
    std::array<LatLon, 4> corners{};
    int status = run(keys, [&](SharedState& state) { corners = askSheetCorners(state); });
    EXPECT_EQ(status, 0) << screens;
    return corners;
  }
};

TEST_F(SheetCorners, AnInvalidTypeAndACornerOffTheGridAreAskedAgain) {
  // Types 6 and 0 are refused, each x answering the pause. With type 1 chosen, 37 31 0 is 300.13
  // steps of 0.125, so only the corner is asked again, not the type.
  auto c = ask("6\nx0\nx1\n37,31,0,N,122,0,0,W\n37,30,0,N,122,0,0,W\n");
  EXPECT_EQ(c[kNorthWest].latitude, 37.5);
  EXPECT_EQ(c[kSouthEast].longitude, -121.875);
  EXPECT_NE(screens.find("TYPES OF MAPS\n\n 1 -  7 1/2 MINUTE\n 2 -  15 MINUTE\n 3 -  30 MIN LAT x 1 DEG LONG\n"
                         " 4 -  1 DEG LAT x 2 DEG LONG\n 5 -  OTHER\n\nENTER TYPE: ?"),
            std::string::npos)
      << screens;
  EXPECT_NE(screens.find("\nINVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE\n\f\n"), std::string::npos);
  EXPECT_NE(screens.find("ENTER LAT/LON OF NORTHWEST CORNER\nDD,MM,SS,C,DDD,MM,SS,C: 37,31,0,N,122,0,0,W\n"
                         "INVALID COORDINATE FOR THIS TYPE OF MAP\nNOT MULTIPLE OF  .125  BY  .125 DEGREES\n"
                         "CHECK AND RE-ENTER\nENTER LAT/LON OF NORTHWEST CORNER\n"),
            std::string::npos)
      << screens;
}

TEST_F(SheetCorners, TypeFiveTakesFourCornersAsTyped) {
  // The order is north-west, south-west, south-east, north-east. S and W turn negative, and the
  // corners need not form a rectangle.
  auto c = ask("5\n1,0,0,N,2,0,0,E\n3,0,0,S,4,0,0,E\n5,0,0,N,6,0,0,W\n7,30,0,N,8,0,0,E\n");
  EXPECT_EQ(c[kNorthWest].latitude, 1);
  EXPECT_EQ(c[kSouthWest].latitude, -3);
  EXPECT_EQ(c[kSouthEast].longitude, -6);
  EXPECT_EQ(c[kNorthEast].latitude, 7.5);
  EXPECT_NE(screens.find("ENTER LAT/LON OF SOUTHWEST CORNER\n"), std::string::npos);
  EXPECT_NE(screens.find("ENTER LAT/LON OF SOUTHEAST CORNER\n"), std::string::npos);
  EXPECT_NE(screens.find("ENTER LAT/LON OF NORTHEAST CORNER\n"), std::string::npos);
}

}  // namespace
}  // namespace qvbore
