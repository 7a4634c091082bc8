#pragma once
// What the projection tests share: the figures they project on, a Projector whose
// messages are kept, and PROJ as the reference.

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/print_sink.h"
#include "platform/testing/scratch_files.h"
#include "projlib/projection.h"

namespace projtest {

using projlib::GeoPoint;
using projlib::MapPoint;
using projlib::ProjectionParameters;

// WGS 84 in kilometres, and a sphere of the Earth's mean radius.
inline constexpr double kA = 6378.137;
inline constexpr double kB = 6356.752314245;
inline constexpr double kR = 6371.0;

// A print sink that keeps the lines printed on it.
class MessageLog : public platform::PrintSink {
 public:
  void write(std::string_view text) override { current_ += text; }
  void lineEnd() override {
    text_ += current_ + "\n";
    current_.clear();
  }
  int column() const override { return static_cast<int>(current_.size()) + 1; }
  int width() const override { return 80; }
  // Everything printed since the last take, each line followed by "\n".
  std::string take() {
    std::string t = text_ + current_;
    text_.clear();
    current_.clear();
    return t;
  }

 private:
  std::string text_;
  std::string current_;
};

// One projection as a program uses it: a Projector with its own SetupCode.
struct Projection {
  MessageLog messages;
  projlib::Projector projector;
  int code;
  ProjectionParameters p;
  int setup = 0;
  int err = 0;

  Projection(int code, ProjectionParameters p, const projlib::ProjectionSet& set = projlib::kQvamendProjections)
      : projector(set, messages), code(code), p(p) {}

  std::optional<MapPoint> forward(double lon, double lat) {
    GeoPoint g{lon, lat};
    MapPoint m{};
    projector.projectPoint(g, m, setup, code, projlib::kForward, p, err);
    if (err) return std::nullopt;
    return m;
  }
  std::optional<GeoPoint> inverse(double x, double y) {
    GeoPoint g{};
    MapPoint m{x, y};
    projector.projectPoint(g, m, setup, code, projlib::kInverse, p, err);
    if (err) return std::nullopt;
    return g;
  }
};

// PROJ with one definition: longitude and latitude in degrees, x and y in the unit of
// the figure's axes (kilometres here).
class Proj {
 public:
  explicit Proj(const std::string& definition)
      : context_(proj_context_create()), pj_(proj_create(context_, definition.c_str())) {}
  ~Proj() {
    proj_destroy(pj_);
    proj_context_destroy(context_);
  }
  Proj(const Proj&) = delete;
  Proj& operator=(const Proj&) = delete;

  bool valid() const { return pj_ != nullptr; }

  std::optional<MapPoint> forward(double lon, double lat) {
    PJ_COORD c = proj_trans(pj_, PJ_FWD, proj_coord(lon * projlib::kDegToRad, lat * projlib::kDegToRad, 0, 0));
    return result(c.xy.x, c.xy.y, 1);
  }
  std::optional<GeoPoint> inverse(double x, double y) {
    PJ_COORD c = proj_trans(pj_, PJ_INV, proj_coord(x, y, 0, 0));
    return result(c.lp.lam, c.lp.phi, 1 / projlib::kDegToRad);
  }

 private:
  std::optional<std::array<double, 2>> result(double a, double b, double scale) {
    if (proj_errno(pj_) != 0 || !std::isfinite(a) || !std::isfinite(b)) {
      proj_errno_reset(pj_);
      return std::nullopt;
    }
    return std::array<double, 2>{a * scale, b * scale};
  }

  PJ_CONTEXT* context_;
  PJ* pj_;
};

// The figure of P(1), P(2) as PROJ writes it.
inline std::string projFigure(const ProjectionParameters& p) {
  auto text = [](double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return std::string(buf);
  };
  return p[0] == p[1] ? " +R=" + text(p[0]) : " +a=" + text(p[0]) + " +b=" + text(p[1]);
}

// The distance on the ground, in the unit of a, between two geographic points.
inline double groundDistance(const GeoPoint& g1, const GeoPoint& g2, double a) {
  double dLon = std::remainder(g1[0] - g2[0], 360.0) * projlib::kDegToRad;
  double dLat = (g1[1] - g2[1]) * projlib::kDegToRad;
  return a * std::hypot(dLon * std::cos(g1[1] * projlib::kDegToRad), dLat);
}

inline double mapDistance(const MapPoint& m1, const MapPoint& m2) { return std::hypot(m1[0] - m2[0], m1[1] - m2[1]); }

// The test's own scratch folder made the current directory, for the files it reads.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(qvtest::scratchDirForTest());
  }
  void TearDown() override { std::filesystem::current_path(old_); }
  static void writeText(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }

 private:
  std::filesystem::path old_;
};

// A test name from a case's description.
inline std::string testName(std::string description) {
  for (char& ch : description)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return description;
}

}  // namespace projtest
