// Forward and inverse projection of the same 1,000,000 points per code, through this
// library and through PROJ's proj_trans with the equivalent definition.
//
//   build/bench/projlib_bench --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
//
// Each benchmark reports the time for all points; ours over PROJ's for the same code
// and direction is the ratio that must stay at or below 1 (compare the medians: the
// interleaved repetitions keep a busy machine from favouring one side).

#include <benchmark/benchmark.h>
#include <proj.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_screen.h"
#include "projlib/projection.h"

namespace {

using projlib::GeoPoint;
using projlib::MapPoint;
using projlib::ProjectionParameters;

// The point buffers hold this many entries and reportFailures multiplies by it, so items per
// second count single points, not passes over the buffer.
constexpr int kPoints = 1'000'000;
// These radii go unchanged to both libraries, so both work in the same length unit.
constexpr double kA = 6378.137;
constexpr double kB = 6356.752314245;
constexpr double kR = 6371.0;

// Entries 0 and 1 of p must be the two radii, because projDefinition reads them there. What
// follows depends on the code: for 1 it is the central meridian and the scale, for 2 two parallels
// and a meridian. These numbers must agree with the text in proj, or the two libraries would
// compute different projections.
struct Setting {
  const char* name;
  int code;
  ProjectionParameters p;
  const char* proj;  // the PROJ definition without the figure
  // Degrees. Longitudes may run past -180 so that an area stays in one piece around its centre:
  // for vandg, -270 to 80 is -174 to +176 about the meridian -96.
  double latMin, latMax, lonMin, lonMax;
};

// One useful area per code; codes 1 to 8 on the ellipsoid (6, handled as 1, on the
// sphere instead), 9 to 13 on the sphere.
const Setting kSettings[] = {
    {"tmerc", 1, {kA, kB, -117, 0.9996}, "+proj=tmerc +lon_0=-117 +k_0=0.9996", 0, 80, -120, -114},
    {"tmerc_sphere", 6, {kR, kR, -117, 0.9996}, "+proj=tmerc +lon_0=-117 +k_0=0.9996", 0, 80, -130, -104},
    {"aea", 2, {kA, kB, 29.5, 45.5, -96}, "+proj=aea +lat_1=29.5 +lat_2=45.5 +lon_0=-96", 20, 60, -130, -60},
    {"lcc", 3, {kA, kB, 33, 45, -96}, "+proj=lcc +lat_1=33 +lat_2=45 +lon_0=-96", 20, 60, -130, -60},
    {"merc", 4, {kA, kB, -96}, "+proj=merc +lon_0=-96", -80, 80, -180, 170},
    {"poly", 5, {kA, kB, -96}, "+proj=poly +lon_0=-96", 10, 60, -126, -66},
    {"omerc",
     7,
     {kA, kB, 0.9996, 40, 0, 47, -122, 35, -110},
     "+proj=omerc +k_0=0.9996 +lat_0=40 +lat_1=47 +lon_1=-122 +lat_2=35 +lon_2=-110",
     30,
     50,
     -125,
     -105},
    {"eqdc", 8, {kA, kB, 29.5, 45.5, -96}, "+proj=eqdc +lat_1=29.5 +lat_2=45.5 +lon_0=-96", 20, 60, -130, -60},
    {"vandg", 9, {kR, kR, -96}, "+proj=vandg +lon_0=-96", -70, 70, -270, 80},
    {"stere", 10, {kR, kR, 40, -100}, "+proj=stere +lat_0=40 +lon_0=-100", 0, 80, -150, -50},
    {"ortho", 11, {kR, kR, 40, -100}, "+proj=ortho +lat_0=40 +lon_0=-100", 10, 80, -140, -60},
    {"aeqd", 12, {kR, kR, 40, -100}, "+proj=aeqd +lat_0=40 +lon_0=-100", -40, 85, -250, 50},
    {"laea", 13, {kR, kR, 40, -100}, "+proj=laea +lat_0=40 +lon_0=-100", -40, 85, -250, 50},
};

// Appends the figure to the definition text: a single +R when both radii are equal, else +a and
// +b. Code 9 gives "+proj=vandg +lon_0=-96 +R=6371". Seventeen significant digits let PROJ read
// back exactly the double that p holds.
std::string projDefinition(const Setting& s) {
  char figure[80];
  if (s.p[0] == s.p[1]) {
    std::snprintf(figure, sizeof figure, " +R=%.17g", s.p[0]);
  } else {
    std::snprintf(figure, sizeof figure, " +a=%.17g +b=%.17g", s.p[0], s.p[1]);
  }
  return s.proj + std::string(figure);
}

// Every point lies inside the projection's area: a failure spoils the comparison.
void reportFailures(benchmark::State& state, long failures) {
  // One refused point is enough to mark the whole run as an error.
  if (failures) state.SkipWithError("points that the projection refused");
  state.SetItemsProcessed(state.iterations() * kPoints);
}

// The same pseudo-random points for both libraries.
std::vector<GeoPoint> points(const Setting& s) {
  std::vector<GeoPoint> out(kPoints);
  // The fixed seed makes each call for a setting return identical points.
  std::uint64_t state = 12345;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the top 53 bits and divides by 2^53, giving a value from 0 up to but not including 1.
    // A draw of 0.5 for tmerc gives latitude 40 or longitude -117.
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  for (auto& g : out) {
    // Latitude sits at index 1 and longitude at index 0. Latitude takes the first draw, so
    // swapping these lines changes the points.
    g[1] = s.latMin + (s.latMax - s.latMin) * next();
    g[0] = s.lonMin + (s.lonMax - s.lonMin) * next();
  }
  return out;
}

struct Proj {
  // Must stay declared before pj, whose initialiser uses it.
  PJ_CONTEXT* context = proj_context_create();
  PJ* pj;
  explicit Proj(const Setting& s) : pj(proj_create(context, projDefinition(s).c_str())) {}
  ~Proj() {
    // The projection object goes before the context it was created in.
    proj_destroy(pj);
    proj_context_destroy(context);
  }
};

void oursForward(benchmark::State& state, const Setting& s) {
  platform::TextScreen screen;
  projlib::Projector projector(projlib::kQvamendProjections, screen);
  auto geo = points(s);
  int setup = 0;
  long failures = 0;
  for (auto _ : state) {
    for (auto& g : geo) {
      MapPoint m{};
      int err;
      projector.projectPoint(g, m, setup, s.code, projlib::kForward, s.p, err);
      failures += err != 0;
      // Keeps the compiler from dropping a result that nothing reads.
      benchmark::DoNotOptimize(m);
    }
  }
  reportFailures(state, failures);
}

void oursInverse(benchmark::State& state, const Setting& s) {
  platform::TextScreen screen;
  projlib::Projector projector(projlib::kQvamendProjections, screen);
  auto geo = points(s);
  int setup = 0;
  std::vector<MapPoint> map(geo.size());
  // Untimed forward pass that makes the inverse's input; each library inverts map points of its
  // own making.
  for (std::size_t i = 0; i < geo.size(); ++i) {
    int err;
    projector.projectPoint(geo[i], map[i], setup, s.code, projlib::kForward, s.p, err);
  }
  long failures = 0;
  for (auto _ : state) {
    for (auto& m : map) {
      GeoPoint g{};
      int err;
      projector.projectPoint(g, m, setup, s.code, projlib::kInverse, s.p, err);
      failures += err != 0;
      benchmark::DoNotOptimize(g);
    }
  }
  reportFailures(state, failures);
}

void projForward(benchmark::State& state, const Setting& s) {
  Proj proj(s);
  auto geo = points(s);
  long failures = 0;
  for (auto _ : state) {
    for (auto& g : geo) {
      // PROJ takes radians here while projectPoint gets degrees, so the conversion is part of
      // PROJ's timed work.
      PJ_COORD c = proj_trans(proj.pj, PJ_FWD, proj_coord(g[0] * projlib::kDegToRad, g[1] * projlib::kDegToRad, 0, 0));
      // proj_trans signals failure by filling the coordinate with HUGE_VAL.
      failures += c.xy.x == HUGE_VAL;
      benchmark::DoNotOptimize(c);
    }
  }
  reportFailures(state, failures);
}

void projInverse(benchmark::State& state, const Setting& s) {
  Proj proj(s);
  auto geo = points(s);
  std::vector<PJ_COORD> map(geo.size());
  for (std::size_t i = 0; i < geo.size(); ++i)
    map[i] =
        proj_trans(proj.pj, PJ_FWD, proj_coord(geo[i][0] * projlib::kDegToRad, geo[i][1] * projlib::kDegToRad, 0, 0));
  long failures = 0;
  for (auto _ : state) {
    for (auto& m : map) {
      PJ_COORD c = proj_trans(proj.pj, PJ_INV, m);
      // An inverse result is a longitude and latitude in radians, so the failure test reads lam.
      failures += c.lp.lam == HUGE_VAL;
      benchmark::DoNotOptimize(c);
    }
  }
  reportFailures(state, failures);
}

// Registers four benchmarks for each setting, under names such as "forward/ours/1_tmerc", which a
// benchmark filter can select by direction, library or code. The return value only lets an
// initialiser call it.
int registerAll() {
  for (const Setting& s : kSettings) {
    std::string n = std::to_string(s.code) + "_" + s.name;
    benchmark::RegisterBenchmark(("forward/ours/" + n).c_str(), oursForward, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("forward/proj/" + n).c_str(), projForward, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("inverse/ours/" + n).c_str(), oursInverse, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("inverse/proj/" + n).c_str(), projInverse, s)->Unit(benchmark::kMillisecond);
  }
  return 0;
}

// Initialised before main's body runs, so the benchmarks exist when the library looks for them. It
// must follow kSettings, which registerAll reads.
const int kRegistered = registerAll();

}  // namespace

BENCHMARK_MAIN();
