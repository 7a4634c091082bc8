// The numerical examples of J. P. Snyder, "Map Projections: A Working Manual" (U.S.
// Geological Survey Professional Paper 1395, 1987), on the Clarke 1866 ellipsoid
// (a = 6378206.4 m, e^2 = 0.00676866) or the sphere the book gives. The book prints
// metres to a tenth; where its example puts the origin off the equator, only x is
// compared (the conics' and the polyconic's x does not depend on the origin latitude).

#include <gtest/gtest.h>

#include <cmath>

#include "projlib/tests/projection_test_support.h"

namespace projtest {
namespace {

const double kClarkeA = 6378.2064;
const double kClarkeB = kClarkeA * std::sqrt(1 - 0.00676866);
// A tenth of a metre as printed, plus the three-term meridian series' 2 cm.
constexpr double kPrinted = 1.5e-4;

struct Example {
  const char* name;
  int code;
  ProjectionParameters p;
  double lon, lat;
  double x, y;  // km
  bool yComparable;
  double tolerance;  // km
};

const Example kExamples[] = {
    {"transverse Mercator", 1, {kClarkeA, kClarkeB, -75, 0.9996}, -73.5, 40.5, 127.1065, 4484.1244, true, kPrinted},
    {"Mercator", 4, {kClarkeA, kClarkeB, -180}, -75, 35, 11688.6737, 4139.1456, true, kPrinted},
    {"Mercator, unit sphere", 4, {1, 1, -180}, -75, 35, 1.8325957, 0.6528366, true, 1e-7},
    {"Albers", 2, {kClarkeA, kClarkeB, 29.5, 45.5, -96}, -75, 35, 1885.4727, 0, false, kPrinted},
    {"Lambert conformal", 3, {kClarkeA, kClarkeB, 33, 45, -96}, -75, 35, 1894.4109, 0, false, kPrinted},
    {"polyconic", 5, {kClarkeA, kClarkeB, -96}, -75, 40, 1776.7745, 0, false, kPrinted},
    {"orthographic", 11, {1, 1, 40, -100}, -110, 30, -0.1503837, -0.1651911, true, 1e-7},
    {"azimuthal equidistant", 12, {3, 3, 40, -100}, 100, -20, -5.8311398, 5.5444634, true, 1e-7},
    {"Lambert azimuthal equal-area", 13, {3, 3, 40, -100}, 100, -20, -4.2339303, 4.0257775, true, 1e-7},
};

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const Example& c, std::ostream* os) { *os << c.name; }

class WorkedExampleTest : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExampleTest, MatchesTheBook) {
  const Example& e = GetParam();
  Projection pr(e.code, e.p);
  auto m = pr.forward(e.lon, e.lat);
  ASSERT_TRUE(m);
  EXPECT_NEAR((*m)[0], e.x, e.tolerance);
  if (!e.yComparable) return;
  EXPECT_NEAR((*m)[1], e.y, e.tolerance);
  // The book's inverse example starts from its printed x and y.
  auto g = pr.inverse(e.x, e.y);
  ASSERT_TRUE(g);
  EXPECT_LE(groundDistance(*g, {e.lon, e.lat}, e.p[0]), e.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Snyder, WorkedExampleTest, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace projtest
