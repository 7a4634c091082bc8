#pragma once
// The fixture of the plan view tests: a scratch folder with the projection file of the
// section tests, a plan plot control file and a data base, option 11 run on a scripted
// Pc with the fonts and symbols of the build, and what it wrote read back: the HP-GL
// file as strokes and circles, the X,Y,Z file as comma-separated fields.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "borelib/symbols.h"
#include "qvbore/plots/plan_frame.h"
#include "qvbore/tests/plots/section_fixture.h"

namespace qvtest {

// The map of the tests: 39 00 to 39 02 N, 104 50 to 104 47 W, about 14.2 by 12.2 inches
// at 1:12000.
struct PlanRows {
  std::string option = "2";
  std::string nw = "39,2,0,N,104,50,0,W";
  std::string sw = "39,0,0,N,104,50,0,W";
  std::string se = "39,0,0,N,104,47,0,W";
  std::string ne = "39,2,0,N,104,47,0,W";
  std::string scales = "12000,12000";
  std::string offsets = "1,1";
  std::string rotate = "N";
  std::string pen = "4,4";
  std::string labels = "0.1,0.15";
  std::string datum = "NOSTRAT,,0";
  // Posting pen, symbol 1 (a circle) at scale 40, and what the option reads after it.
  std::vector<std::string> rest = {"2,1,40"};

  std::string text() const {
    std::string out;
    for (const auto* row : {&option, &nw, &sw, &se, &ne, &scales, &offsets, &rotate, &pen, &labels, &datum})
      out += *row + "\r\n";
    for (const auto& row : rest) out += row + "\r\n";
    return out;
  }
};

// The answers of a run, in the order the option asks.
struct PlanKeys {
  std::string projection = "T.PRJ";
  std::string control = "C.PLN";
  std::string device = "D";
  std::string proceed = "\n";  // "DO YOU WANT TO CONTINUE?": empty is yes
  std::string xyz = "N\n";
  std::string disk = "PLOT.HPG\n0,0,10000,8000\n";
  std::string braces = "N\n";
  std::string ticks = "N\n";
  std::string after = "";

  std::string text() const {
    return projection + "\n" + device + "\n" + control + "\n" + proceed + xyz + disk + braces + ticks + after;
  }
};

// A Mercator projection on the ellipsoid of the tests: its meridians and parallels are
// straight lines across and up, so a map of whole minutes has nodes on its corners.
inline constexpr const char* kMercatorProjection = "4\r\n6378.2064\r\n6356.5838\r\n104,48,45,W\r\n";

// A circle of the HP-GL: the pen position it is drawn about, and its radius.
struct HpglCircle {
  int x = 0;
  int y = 0;
  int radius = 0;
};

inline std::vector<HpglCircle> hpglCircles(const std::string& text) {
  std::vector<HpglCircle> out;
  std::istringstream in(text);
  std::string line;
  int x = 0, y = 0;
  while (std::getline(in, line)) {
    int a = 0, b = 0;
    char end = 0;
    if (std::sscanf(line.c_str(), "PA%d,%d%c", &a, &b, &end) == 3 && end == ';') {
      x = a;
      y = b;
    } else if (std::sscanf(line.c_str(), "CI%d ,5%c", &a, &end) == 2 && end == ';') {
      out.push_back({x, y, a});
    }
  }
  return out;
}

// The fields of a line of comma-separated values: a field in double quotes may hold
// commas, and two double quotes stand for one; blanks around a field are kept.
inline std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The lines of a text file written with CR LF ends, the ends taken off.
inline std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF: " << text.substr(start);
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

class PlanFolder : public SectionFolder {
 protected:
  static void preparePlan(qvbore::SharedState& s) {
    prepare(s);
    borelib::LoadResult symbols = borelib::loadSymbolFile(s.pc, s.qvDir, s.symbols);
    EXPECT_EQ(symbols.status, 0);
  }

  void writeControl(const PlanRows& rows, const std::string& name = "C.PLN") { writeText(name, rows.text()); }

  // Option 11 on the data base DB; after it, inspect sees the state it left.
  int planView(const std::string& keys, const std::function<void(qvbore::SharedState&)>& inspect = {},
               const std::function<void(qvbore::SharedState&)>& before = {}) {
    return run(keys, [&](qvbore::SharedState& s) {
      preparePlan(s);
      if (before) before(s);
      qvbore::plotPlanView(s, "DB");
      if (inspect) inspect(s);
    });
  }

  // The map of the control rows, as the option makes it, with the projection file.
  qvbore::PlanMap planMapOf(const PlanRows& rows) {
    writeText("MAP.PLN", rows.text());
    qvbore::PlanMap map;
    run("", [&](qvbore::SharedState& s) {
      s.projectionFileName = "T.PRJ";
      qvbore::openProjectionFile(s);
      qvbore::PlanControl control;
      s.pc.files.open(1, "MAP.PLN", platform::FileMode::Input);
      EXPECT_FALSE(qvbore::readPlanMap(s, "MAP.PLN", false, control, [](const std::string&) {}));
      EXPECT_EQ(qvbore::makePlanMap(s, control, map), qvbore::MapOutcome::Ready);
    });
    return map;
  }

  // The device point of a point in feet on the disk file: plotter units, 50 in.
  static std::array<int, 2> diskPoint(const qvbore::PlanMap& map, double xFeet, double yFeet) {
    qvcommon::PlotUnits units{1016, 50, 12};
    return {qvcommon::toPlotUnits(units, static_cast<float>(map.inchesX(xFeet)) + map.xOffset, 0),
            qvcommon::toPlotUnits(units, static_cast<float>(map.inchesY(yFeet)) + map.yOffset, 0)};
  }

  // The feet of a latitude and longitude on the test projection.
  std::array<double, 2> feetAt(double latitude, double longitude) {
    std::array<double, 2> feet{};
    run("", [&](qvbore::SharedState& s) {
      s.projectionFileName = "T.PRJ";
      qvbore::openProjectionFile(s);
      projlib::GeoPoint geo{longitude, latitude};
      int err = 0;
      s.projector.projectPoint(geo, s.mapPoint, s.setupCode, s.projectionCode, projlib::kForward,
                               s.projectionParameters, err);
      EXPECT_EQ(err, 0);
      feet = {qvcommon::kmToFeet(s.mapPoint[0]), qvcommon::kmToFeet(s.mapPoint[1])};
    });
    return feet;
  }

  std::string xyzText() const { return exists("P.XYZ") ? readText("P.XYZ") : std::string(); }
};

}  // namespace qvtest
