// Chord lengths of a digitized line and its spline through them.
#include <gtest/gtest.h>

#include <cmath>

#include "borelib/curves.h"

namespace borelib {
namespace {

// Repeated points are dropped from x and y in place. Here (0,0) comes twice, which leaves three
// points at running distances 0, 5 and 9, and the result 15 is five output values for each point
// kept.
TEST(ChordLengths, RepeatsGoAndTheOutputCountFollowsThePoints) {
  std::vector<float> x{0, 0, 3, 3}, y{0, 0, 4, 8}, d;
  EXPECT_EQ(chordLengths(x, y, d), 15);
  EXPECT_EQ(x, (std::vector<float>{0, 3, 3}));
  EXPECT_EQ(y, (std::vector<float>{0, 4, 8}));
  EXPECT_EQ(d, (std::vector<float>{0, 5, 9}));

  // The expected counts fit a whole factor of at most 5 per point, lowered to keep the total
  // within 5000: 1001 points get 5000 / 1001 = 4 each, 4004 in all, and 6000 get 0.
  struct Case {
    int points;
    int m;
  } cases[] = {{1, 5}, {2, 10}, {1000, 5000}, {1001, 4004}, {1200, 4800}, {5000, 5000}, {6000, 0}};
  for (const auto& c : cases) {
    std::vector<float> px(static_cast<std::size_t>(c.points)), py(px.size());
    for (int i = 0; i < c.points; ++i) px[static_cast<std::size_t>(i)] = static_cast<float>(i);
    EXPECT_EQ(chordLengths(px, py, d), c.m) << c.points;
  }
  std::vector<float> none;
  EXPECT_EQ(chordLengths(none, none, d), 0);
}

// The cubic's second derivative, 3t - 4, is -4 at t = 0, so a spline with natural ends would miss
// it. Three points fix only a parabola.
TEST(SplineCoefficients, ReproducesACubicAndAParabola) {
  auto cubic = [](float t) { return 0.5f * t * t * t - 2 * t * t + t + 3; };
  auto parabola = [](float t) { return 2 * t * t - t + 1; };
  struct Case {
    std::vector<float> t;
    float (*f)(float);
  } cases[] = {
      {{0, 0.7f, 1.5f, 2.0f, 3.1f, 4.0f}, +cubic},
      {{0, 1, 2, 3}, +cubic},
      {{0, 0.5f, 2}, +parabola},
  };
  for (const auto& c : cases) {
    std::vector<float> v;
    for (float t : c.t) v.push_back(c.f(t));
    const int m = 9;
    splineCoefficients(v, c.t, m);
    ASSERT_EQ(v.size(), static_cast<std::size_t>(m));
    float last = c.t.back();
    for (int k = 0; k < m; ++k) {
      float u = last * k / (m - 1);
      EXPECT_NEAR(v[static_cast<std::size_t>(k)], c.f(u), 2e-4f) << "t = " << u;
    }
  }
}

TEST(SplineCoefficients, ShortLinesGiveALineOrAConstant) {
  std::vector<float> v{1, 5};
  std::vector<float> t{0, 2};
  splineCoefficients(v, t, 5);
  EXPECT_EQ(v, (std::vector<float>{1, 2, 3, 4, 5}));
  std::vector<float> one{7};
  std::vector<float> t0{0};
  splineCoefficients(one, t0, 5);
  EXPECT_EQ(one, (std::vector<float>{7, 7, 7, 7, 7}));
}

TEST(SplineCoefficients, SmoothsADigitizedLineEvenlyAlongItsLength) {
  // A quarter circle of radius 10 digitized at 7 points.
  std::vector<float> x, y, d;
  for (int i = 0; i <= 6; ++i) {
    float a = 1.5707963f * i / 6;
    x.push_back(10 * std::cos(a));
    y.push_back(10 * std::sin(a));
  }
  int m = chordLengths(x, y, d);
  ASSERT_EQ(m, 35);
  // The call replaces x by 35 values but must leave d alone, since y is fitted against the same
  // seven distances.
  splineCoefficients(x, d, m);
  splineCoefficients(y, d, m);
  ASSERT_EQ(x.size(), 35u);
  EXPECT_NEAR(x.front(), 10, 1e-5);
  EXPECT_NEAR(y.back(), 10, 1e-4);
  // Straight chords of 15 degrees would run up to 10 * (1 - cos 7.5) = 0.086 inside the circle, so
  // this tolerance tells a curve from them.
  for (int k = 0; k < m; ++k) EXPECT_NEAR(std::hypot(x[k], y[k]), 10, 0.01) << k;
}

}  // namespace
}  // namespace borelib
