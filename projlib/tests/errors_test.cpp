// The error numbers of the transformation and their messages, one row per way a
// point or a set-up fails, and how a failure leaves the caller's state.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "projlib/tests/projection_test_support.h"

namespace projtest {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPiR = projlib::kPi * kR;

struct ErrorCase {
  const char* name;
  bool editor;  // the editor's set of codes, else the main program's
  int code;
  ProjectionParameters p;
  int job;
  double in1, in2;  // longitude, latitude for job 1; x, y otherwise
  int err;
  const char* message;
};

const ErrorCase kErrors[] = {
    {"code 9 in the main program", false, 9, {kR, kR, 0}, 1, 0, 0, 1, "ILLEGAL PROJECTION\n"},
    {"code 14", true, 14, {kR, kR}, 1, 0, 0, 1, "ILLEGAL PROJECTION\n"},
    {"code 0", true, 0, {kR, kR}, 2, 0, 0, 1, "ILLEGAL PROJECTION\n"},
    {"job 3", true, 4, {kA, kB, 0}, 3, 0, 0, 2, "INVALID JOB REQUEST\n"},
    {"semi-major axis 0", true, 4, {0, 0, 0}, 1, 0, 0, 3, " IMPROPER PARAMETER\n"},
    {"minor axis larger", true, 2, {kB, kA, 30, 40, 0}, 1, 0, 0, 3, " IMPROPER PARAMETER\n"},
    {"transverse scale 0", true, 1, {kA, kB, 0, 0}, 1, 0, 0, 3, " IMPROPER PARAMETER\n"},
    {"oblique scale 0", true, 7, {kA, kB, 0, 40, 0, 47, -122, 35, -110}, 1, 0, 0, 3, " IMPROPER PARAMETER\n"},
    // An iteration fed a map point it cannot settle on (here: no number at all).
    {"Albers latitude", true, 2, {kA, kB, 30, 40, 0}, 2, kNaN, 0, 21, "LATITUDE FAILED TO CONVERGE\n"},
    {"conformal latitude", true, 4, {kA, kB, 0}, 2, 0, kNaN, 22, "LATITUDE FAILED TO CONVERGE\n"},
    {"footpoint latitude", true, 1, {kA, kB, 0, 1}, 2, 0, kNaN, 23, "LATITUDE FAILED TO CONVERGE\n"},
    {"polyconic latitude", true, 5, {kA, kB, 0}, 2, 0, kNaN, 24, "LATITUDE FAILED TO CONVERGE\n"},
    {"Van der Grinten low latitude",
     true,
     9,
     {kR, kR, 0},
     2,
     kNaN,
     0.5 * kPiR,
     1902,
     "LOW LATITUDE FAILED TO CONVERGE\n"},
    {"Van der Grinten high latitude",
     true,
     9,
     {kR, kR, 0},
     2,
     kNaN,
     0.9 * kPiR,
     1902,
     "HIGH LATITUDE FAILED TO CONVERGE\n"},
    // Inverses that give no point: a latitude beyond a pole, or no number.
    {"equidistant conic between apex and pole",
     true,
     8,
     {kR, kR, 30, 40, 0},
     2,
     0,
     12000,
     25,
     "POINT LIES OUTSIDE THE PROJECTION\n"},
    {"polyconic root beyond the pole", true, 5, {kR, kR, 0}, 2, -40000, -2000, 25, "POINT LIES OUTSIDE THE PROJECTION\n"},
    {"no map point for no longitude", true, 4, {kA, kB, 0}, 1, kNaN, 10, 4, "POINT CANNOT BE PROJECTED\n"},
    {"no point for no map point", true, 5, {kR, kR, 0}, 2, kNaN, 0, 25, "POINT LIES OUTSIDE THE PROJECTION\n"},
    {"Albers parallels 30 N and 30 S",
     true,
     2,
     {kA, kB, 30, -30, 0},
     1,
     0,
     0,
     301,
     " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR\n"},
    {"Lambert parallels symmetric",
     true,
     3,
     {kA, kB, 20, -20, 0},
     1,
     0,
     0,
     401,
     " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR\n"},
    {"equidistant conic parallels symmetric",
     true,
     8,
     {kA, kB, -45, 45, 0},
     2,
     0,
     0,
     401,
     " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR\n"},
    {"Lambert, the pole away from the apex",
     true,
     3,
     {kA, kB, 30, 40, 0},
     1,
     10,
     -90,
     402,
     "POINT CANNOT BE PROJECTED\n"},
    {"Lambert, parallel at a pole", true, 3, {kA, kB, 90, 60, 0}, 1, 0, 70, 403, " STANDARD PARALLEL AT A POLE\n"},
    {"Mercator at the north pole",
     true,
     4,
     {kA, kB, 0},
     1,
     20,
     90,
     501,
     "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES\n"},
    {"Mercator at the south pole",
     true,
     4,
     {kR, kR, 0},
     1,
     20,
     -90,
     501,
     "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES\n"},
    {"transverse sphere 90 degrees off", true, 6, {kR, kR, 10, 1}, 1, 100, 0, 901, "POINT PROJECTS INTO INFINITY\n"},
    {"stereographic antipode", true, 10, {kR, kR, 40, -100}, 1, 80, -40, 1001, "POINT PROJECTS INTO INFINITY\n"},
    {"equal-area antipode", true, 13, {kR, kR, 40, -100}, 1, 80, -40, 1101, "POINT PROJECTS INTO A CIRCLE\n"},
    {"equal-area beyond 2R", true, 13, {kR, kR, 40, -100}, 2, 2.0001 * kR, 0, 1102, "IMPROPER PARAMETER\n"},
    {"equidistant antipode", true, 12, {kR, kR, 40, -100}, 1, 80, -40, 1201, "POINT PROJECTS INTO A CIRCLE\n"},
    {"equidistant beyond pi R", true, 12, {kR, kR, 40, -100}, 2, 0, -1.0001 * kPiR, 1202, "IMPROPER PARAMETER\n"},
    {"orthographic far side", true, 11, {kR, kR, 40, -100}, 1, -100, -50.1, 1401, "POINT CANNOT BE PROJECTED\n"},
    {"orthographic beyond R", true, 11, {kR, kR, 40, -100}, 2, kR, 1, 1402, "IMPROPER PARAMETER\n"},
    {"Van der Grinten beyond its circle",
     true,
     9,
     {kR, kR, 0},
     2,
     0.8 * kPiR,
     0.61 * kPiR,
     1901,
     "IMPROPER PARAMETER\n"},
    {"oblique points on one parallel",
     true,
     7,
     {kA, kB, 1, 40, 0, 35, -122, 35, -110},
     1,
     0,
     0,
     2002,
     " IMPROPER PARAMETER\n"},
    {"oblique first point at a pole",
     true,
     7,
     {kA, kB, 1, 40, 0, 90, -122, 35, -110},
     1,
     0,
     0,
     2002,
     " IMPROPER PARAMETER\n"},
    {"oblique origin at a pole",
     true,
     7,
     {kA, kB, 1, -90, 0, 47, -122, 35, -110},
     1,
     0,
     0,
     2002,
     " IMPROPER PARAMETER\n"},
    {"oblique first point on the equator with the origin",
     true,
     7,
     {kR, kR, 1, 0, 0, 0, 10, 30, 40},
     1,
     0,
     0,
     2002,
     " IMPROPER PARAMETER\n"},
};

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTest, ReportsItsNumberAndMessageAndLeavesTheOutput) {
  const ErrorCase& c = GetParam();
  Projection pr(c.code, c.p, c.editor ? projlib::kQvamendProjections : projlib::kQvboreProjections);
  GeoPoint geo{c.in1, c.in2};
  MapPoint map{c.in1, c.in2};
  const GeoPoint geoBefore = geo;
  const MapPoint mapBefore = map;
  for (int call = 0; call < 2; ++call) {
    pr.projector.projectPoint(geo, map, pr.setup, c.code, c.job, c.p, pr.err);
    EXPECT_EQ(pr.err, c.err);
    EXPECT_EQ(pr.messages.take(), c.message);
  }
  // The output point is left as it was (NaN inputs compare by their bits).
  EXPECT_EQ(std::memcmp(&geo, &geoBefore, sizeof geo), 0);
  EXPECT_EQ(std::memcmp(&map, &mapBefore, sizeof map), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorTest, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return testName(info.param.name); });

// A failed set-up holds nothing: SetupCode goes back to 0, so every call reports again.
TEST(SetUpRule, FailedSetUpResetsTheSetupCode) {
  Projection pr(2, {kA, kB, 30, 40, 0});
  pr.forward(0, 0);
  pr.p = {kA, kB, 30, -30, 0};
  pr.forward(0, 0);  // the constants of the first parameters are still held
  EXPECT_EQ(pr.err, 0);
  pr.setup = 0;
  pr.forward(0, 0);
  EXPECT_EQ(pr.err, 301);
  EXPECT_EQ(pr.setup, 0);
  pr.forward(0, 0);
  EXPECT_EQ(pr.err, 301);
  EXPECT_EQ(pr.setup, 0);
}

// New parameters under the same code take effect only when the caller resets SetupCode.
TEST(SetUpRule, ConstantsStayUntilTheSetupCodeIsReset) {
  Projection pr(4, {kR, kR, 0});
  auto first = pr.forward(10, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(pr.setup, 4);
  pr.p = {kR, kR, 5};
  auto kept = pr.forward(10, 0);
  ASSERT_TRUE(kept);
  EXPECT_EQ((*kept)[0], (*first)[0]);
  pr.setup = 0;
  auto fresh = pr.forward(10, 0);
  ASSERT_TRUE(fresh);
  EXPECT_NEAR((*fresh)[0], kR * 5 * projlib::kDegToRad, 1e-9);
}

// Job 1 on a code the program does not support leaves the map point alone and SetupCode 0.
TEST(SetUpRule, UnsupportedCodeIsNotHeld) {
  Projection pr(10, {kR, kR, 40, -100}, projlib::kQvboreProjections);
  EXPECT_FALSE(pr.forward(-100, 40));
  EXPECT_EQ(pr.setup, 0);
  Projection editor(10, {kR, kR, 40, -100});
  EXPECT_TRUE(editor.forward(-100, 40));
  EXPECT_EQ(editor.setup, 10);
}

}  // namespace
}  // namespace projtest
