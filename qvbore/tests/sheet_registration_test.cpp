// A map sheet registered on the tablet at any angle, checked on its own corners and
// against the projection's round trip.
#include "qvbore/sheet_registration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/pc.h"
#include "projlib/projection.h"

namespace qvbore {
namespace {

constexpr double kPi = 3.14159265358979323846;

using Km = projlib::MapPoint;

// Lays map points on the tablet: turned by an angle about the SW corner, which is put
// at (ox, oy), at kmPerUnit kilometres per tablet unit.
struct Laying {
  double degrees, kmPerUnit, ox, oy;
  TabletPoint place(const Km& p, const Km& sw) const {
    double a = degrees * kPi / 180;
    double dx = (p[0] - sw[0]) / kmPerUnit, dy = (p[1] - sw[1]) / kmPerUnit;
    return {static_cast<float>(ox + dx * std::cos(a) - dy * std::sin(a)),
            static_cast<float>(oy + dx * std::sin(a) + dy * std::cos(a))};
  }
};

// A sheet whose west edge leans, as on a conic projection: NW, SW, SE, NE in km.
const std::array<Km, 4> kSheet{{{-1.2, 14.0}, {0.0, 0.0}, {11.1, 0.3}, {10.0, 14.2}}};

std::array<TabletPoint, 4> laid(const Laying& l, const std::array<Km, 4>& sheet) {
  std::array<TabletPoint, 4> t;
  for (std::size_t i = 0; i < 4; ++i) t[i] = l.place(sheet[i], sheet[kSouthWest]);
  return t;
}

TEST(SheetRegistration, CornersAndEdgeMiddlesMapBackAtAnyAngle) {
  const Laying layings[] = {{0, 2, 3, 4},     {30, 2, 10, 2},  {90, 1.5, 12, 1},    {135, 0.8, 20, 20},
                            {180, 2, 15, 12}, {-90, 2, 2, 14}, {-150, 0.5, 30, 30}, {179.5, 3, 10, 10}};
  for (const auto& l : layings) {
    auto tablet = laid(l, kSheet);
    auto r = registerSheet(tablet, kSheet);
    ASSERT_TRUE(r.has_value()) << l.degrees;
    for (int corner : {kNorthWest, kSouthWest, kSouthEast}) {
      Km m = tabletToMap(*r, tablet[static_cast<std::size_t>(corner)]);
      EXPECT_NEAR(m[0], kSheet[static_cast<std::size_t>(corner)][0], 1e-4) << l.degrees << " corner " << corner;
      EXPECT_NEAR(m[1], kSheet[static_cast<std::size_t>(corner)][1], 1e-4) << l.degrees << " corner " << corner;
    }
    TabletPoint half{(tablet[kSouthWest].x + tablet[kSouthEast].x) / 2,
                     (tablet[kSouthWest].y + tablet[kSouthEast].y) / 2};
    Km m = tabletToMap(*r, half);
    EXPECT_NEAR(m[0], 5.55, 1e-4) << l.degrees;
    EXPECT_NEAR(m[1], 0.15, 1e-4) << l.degrees;
    // The scales are the laying's, with a sign that tells whether the edge angles fell
    // in the same half-turn: then the rotation is the laying's, else half a turn off.
    double turn = std::remainder(r->rotation - l.degrees * kPi / 180, 2 * kPi);
    bool sameHalfTurn = std::fabs(turn) < 1e-4;
    bool halfTurnOff = std::fabs(std::fabs(turn) - kPi) < 1e-4;
    EXPECT_TRUE(sameHalfTurn || halfTurnOff) << l.degrees << " rotation " << r->rotation;
    float expected = static_cast<float>(sameHalfTurn ? l.kmPerUnit : -l.kmPerUnit);
    EXPECT_NEAR(r->sx, expected, 1e-4) << l.degrees;
    EXPECT_NEAR(r->sy, expected, 1e-4) << l.degrees;
    EXPECT_FALSE(scalesDiffer(*r));
  }
}

TEST(SheetRegistration, AHalfTurnGivesNegativeScalesOfTheSameSize) {
  // The sheet upside down on the tablet: both edge angles come out alike, the rotation
  // nil, and the tablet's differences point the other way.
  const std::array<Km, 4> square{{{0, 2}, {0, 0}, {2, 0}, {2, 2}}};
  auto tablet = laid({180, 2, 10, 10}, square);
  auto r = registerSheet(tablet, square);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->rotation, 0, 1e-6);
  EXPECT_FLOAT_EQ(r->sx, -2);
  EXPECT_FLOAT_EQ(r->sy, -2);
  EXPECT_FLOAT_EQ(std::fabs(39370.1f * r->sx), 78740.2f);
}

TEST(SheetRegistration, CornersOnTopOfEachOtherGiveNoRegistration) {
  auto tablet = laid({20, 2, 5, 5}, kSheet);
  auto nwOnSw = tablet;
  nwOnSw[kNorthWest] = nwOnSw[kSouthWest];
  auto seOnSw = tablet;
  seOnSw[kSouthEast] = seOnSw[kSouthWest];
  auto all = tablet;
  all.fill(tablet[kSouthWest]);
  EXPECT_FALSE(registerSheet(nwOnSw, kSheet));
  EXPECT_FALSE(registerSheet(seOnSw, kSheet));
  EXPECT_FALSE(registerSheet(all, kSheet));
  // The NE corner takes no part.
  auto neOnSw = tablet;
  neOnSw[kNorthEast] = neOnSw[kSouthWest];
  EXPECT_TRUE(registerSheet(neOnSw, kSheet));
}

TEST(SheetRegistration, ScalesDifferingByMoreThanTwoPercent) {
  struct Case {
    float sx, sy;
    bool differ;
  } cases[] = {{50, 51, false},   {50, 49, false}, {50, 51.01f, true}, {-50, -51.01f, true},
               {-50, -51, false}, {1, 1, false},   {0, 1, true},       {0, 0, false}};
  for (const auto& c : cases) {
    TabletRegistration r;
    r.sx = c.sx;
    r.sy = c.sy;
    EXPECT_EQ(scalesDiffer(r), c.differ) << c.sx << " " << c.sy;
  }
}

TEST(SheetRegistration, ADigitizedWellComesBackThroughTheInverseProjection) {
  auto pc = platform::makeScriptedPc("");
  projlib::Projector projector(projlib::kQvboreProjections, pc->screen);
  // Lambert conformal conic, Clarke 1866, standard parallels 33 and 45 N, meridian 96 W.
  projlib::ProjectionParameters p{6378.2064, 6356.5838, 33, 45, -96, 0, 0, 0, 0};
  const int code = 3;
  int setup = 0, err = 0;
  auto forward = [&](double lat, double lon) {
    projlib::GeoPoint g{lon, lat};
    Km m{};
    projector.projectPoint(g, m, setup, code, projlib::kForward, p, err);
    EXPECT_EQ(err, 0);
    return m;
  };
  // A 7 1/2 minute sheet far from the central meridian, so its edges lean.
  std::array<Km, 4> sheet{forward(37.125, -122.25), forward(37.0, -122.25), forward(37.0, -122.125),
                          forward(37.125, -122.125)};
  const double well[2] = {37.0625, -122.2};
  Km wellKm = forward(well[0], well[1]);
  for (double degrees : {0.0, 12.0, 90.0, 180.0, -100.0}) {
    Laying l{degrees, 0.5, 8, 6};
    auto r = registerSheet(laid(l, sheet), sheet);
    ASSERT_TRUE(r);
    projlib::MapPoint m = tabletToMap(*r, l.place(wellKm, sheet[kSouthWest]));
    projlib::GeoPoint g{};
    projector.projectPoint(g, m, setup, code, projlib::kInverse, p, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(g[1], well[0], 1e-6) << degrees;
    EXPECT_NEAR(g[0], well[1], 1e-6) << degrees;
  }
}

}  // namespace
}  // namespace qvbore
