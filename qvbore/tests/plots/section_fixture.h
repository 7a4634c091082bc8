#pragma once
// The fixture of the section plot tests: a scratch folder with a projection file and
// the data bases and control files of a test, wells placed at chosen distances along
// and off a section line, option 9 run on a scripted Pc with the stroke fonts of the
// build, and what it drew read back from its HP-GL file.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "biolib/testing/data_base_builder.h"
#include "borelib/screen_config.h"
#include "borelib/testing/hpgl_check.h"
#include "platform/scripted_backend.h"
#include "projlib/projection_file.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/data_base_fixture.h"

namespace qvtest {

// A transverse Mercator on the Clarke 1866 ellipsoid, central meridian 104 48 45 W.
inline constexpr const char* kTestProjection = "1\r\n6378.2064\r\n6356.5838\r\n104,48,45,W\r\n0.9996\r\n";

// The section of the tests: from 39 N 104 50 W to 39 N 104 45 W, about 23,600 feet.
inline constexpr const char* kStartPoint = "39,0,0,N,104,50,0,W";
inline constexpr const char* kEndPoint = "39,0,0,N,104,45,0,W";

// The rows of a section plot control file, each row one line; a test changes the rows
// it is about.
struct ControlRows {
  std::string type = "1";
  std::string elevations = "5000,6000,100,50,0.2";  // end, base, vertical scale, ticks, column width
  std::string horizontal = "12000";
  std::string offsets = "1,1";
  std::string rotate = "N";
  std::string pen = "4,4";
  std::string labels = "0.1,0.15";
  std::string datum = "NOSTRAT,,0";
  std::string legend = "N,0,0";
  std::vector<std::string> rest = {kStartPoint, kEndPoint, "500"};

  std::string text() const {
    std::string out;
    for (const auto* row : {&type, &elevations, &horizontal, &offsets, &rotate, &pen, &labels, &datum, &legend})
      out += *row + "\r\n";
    for (const auto& row : rest) out += row + "\r\n";
    return out;
  }
};

// The bed identifiers of the tests: A hatched once, B twice, C not at all, each in its
// own pen.
inline qvcommon::BedIdTable sectionBedTable() {
  qvcommon::BedIdTable table;
  table.entries = {{"A       ", 2, 0, 1, 0.05f, 45}, {"B       ", 3, 1, 2, 0.1f, 0}, {"C       ", 4, 0, 0, 0, 0}};
  return table;
}

// A scripted back end that counts, at every wait for a key, the pixels of each colour
// of the graphics screen shown.
class WatchedScreen : public platform::ScriptedBackend {
 public:
  using ScriptedBackend::ScriptedBackend;
  void showGraphics(const platform::GraphicsScreen* picture) override {
    picture_ = picture;
    ScriptedBackend::showGraphics(picture);
  }
  platform::Key waitKey() override {
    look();
    return ScriptedBackend::waitKey();
  }
  void showBeforeWait() override {
    look();
    ScriptedBackend::showBeforeWait();
  }
  std::vector<std::map<int, int>> seen;

 private:
  void look() {
    if (!picture_) return;
    std::map<int, int> counts;
    for (int y = 0; y < picture_->height(); ++y)
      for (int x = 0; x < picture_->width(); ++x) ++counts[picture_->pixel(x, y)];
    seen.push_back(counts);
  }
  const platform::GraphicsScreen* picture_ = nullptr;
};

class SectionFolder : public DataBaseFolder {
 protected:
  void SetUp() override {
    DataBaseFolder::SetUp();
    writeText("T.PRJ", kTestProjection);
    locator_ = platform::makeScriptedPc("");
    locator_->files.open(5, "T.PRJ", platform::FileMode::Input);
    projlib::DmsSignMemory sign;
    int err = 0;
    projlib::readProjectionFile(*locator_, sign, projlib::kQvboreProjections, code_, parameters_, centre_, err);
    ASSERT_EQ(err, 0);
    start_ = feetOf(39, -(104 + 50.0 / 60));
    end_ = feetOf(39, -(104 + 45.0 / 60));
  }

  // What every run of the tests has: the fonts and configuration of the build, the
  // VGA screen, line types 1 to 18, the bed table, the F9 trap bound as the menu does.
  static void prepare(qvbore::SharedState& s) {
    s.qvDir = std::string(QV_BINARY_DIR) + "/qvfiles/";
    borelib::screenConfigFor("VGAC", s.screen);
    for (std::size_t k = 0; k < s.lineTypes.size(); ++k)
      s.lineTypes[k] = {static_cast<std::int16_t>(k % 6 + 1), static_cast<float>(k / 6 + 1), 0};
    s.bedIds = sectionBedTable();
    s.pc.keyboard.bindTrap([&s] { qvbore::onAbortKey(s); });
  }

  // Option 9 on the data base DB; after it, inspect sees the state it left.
  int plot(const std::string& keys, const std::function<void(qvbore::SharedState&)>& inspect = {},
           const std::function<void(qvbore::SharedState&)>& before = {}) {
    return runPlot(qvbore::plotStandardSection, keys, inspect, before);
  }
  // Option 10 the same way.
  int plotSpecial(const std::string& keys, const std::function<void(qvbore::SharedState&)>& inspect = {},
                  const std::function<void(qvbore::SharedState&)>& before = {}) {
    return runPlot(qvbore::plotSpecialSection, keys, inspect, before);
  }
  int runPlot(void (*option)(qvbore::SharedState&, const std::string&), const std::string& keys,
              const std::function<void(qvbore::SharedState&)>& inspect,
              const std::function<void(qvbore::SharedState&)>& before) {
    return run(keys, [&](qvbore::SharedState& s) {
      prepare(s);
      if (before) before(s);
      option(s, "DB");
      if (inspect) inspect(s);
    });
  }

  // The keys of a plot on the disk file PLOT.HPG: projection file, device, numeric
  // variables, the control file, the list file question (types 1 and 2), the file
  // name and P1, P2; then any keys after it.
  static std::string diskKeys(const std::string& control, const std::string& numeric = "N\n",
                              const std::string& listAnswer = "N\n", const std::string& after = "") {
    return "T.PRJ\nD\n" + numeric + control + "\n" + listAnswer + "PLOT.HPG\n0,0,10000,8000\n" + after;
  }
  static std::string diskKeysType3(const std::string& control, const std::string& after = "") {
    return "T.PRJ\nD\nN\n" + control + "\nPLOT.HPG\n0,0,10000,8000\n" + after;
  }
  // Option 10 on PLOT.HPG: the device, the control file, whether the wells are drawn
  // and how beds are joined, the file name and P1, P2.
  static std::string specialDiskKeys(const std::string& control, const std::string& wells, const std::string& connect,
                                     const std::string& after = "") {
    return "D\n" + control + "\n" + wells + "\n" + connect + "\nPLOT.HPG\n0,0,10000,8000\n" + after;
  }

  // A well of a data base lying along feet and off feet from the start of the section
  // (off to the left of its direction).
  Well wellAt(std::string id, float along, float off, std::vector<Bed> beds = {{"A", 0, 100}, {"B", 100, 300}}) {
    double length = std::hypot(end_[0] - start_[0], end_[1] - start_[1]);
    double ux = (end_[0] - start_[0]) / length, uy = (end_[1] - start_[1]) / length;
    projlib::MapPoint map{(start_[0] + along * ux - off * uy) / qvcommon::kFeetPerKilometre,
                          (start_[1] + along * uy + off * ux) / qvcommon::kFeetPerKilometre};
    projlib::GeoPoint geo{};
    int setup = 0, err = 0;
    projlib::Projector projector(projlib::kQvboreProjections, locator_->screen);
    projector.projectPoint(geo, map, setup, code_, projlib::kInverse, parameters_, err);
    EXPECT_EQ(err, 0);
    return {.id = std::move(id),
            .latitude = geo[1],
            .longitude = geo[0],
            .topElevation = 5900,
            .totalDepth = 300,
            .beds = std::move(beds)};
  }
  double sectionFeet() const { return std::hypot(end_[0] - start_[0], end_[1] - start_[1]); }

  void makeDataBase(std::vector<Well> wells, float variableCount = 2) {
    writeDataBase("DB", {.title = "SECTION TESTS", .variableCount = variableCount, .wells = std::move(wells)});
  }

  std::string lastScreen() const {
    auto list = screenList();
    return list.empty() ? std::string() : list.back();
  }

  std::string hpgl() const { return exists("PLOT.HPG") ? readText("PLOT.HPG") : std::string(); }

  // The well outlines of a plot: boxes in the frame pen 1 drawn solid.
  std::vector<borelib::testing::HpglStroke> outlines() const {
    std::vector<borelib::testing::HpglStroke> out;
    for (auto& stroke : borelib::testing::hpglStrokes(hpgl())) {
      if (stroke.isBox() && stroke.pen == 1 && stroke.lineType == "LT;") out.push_back(stroke);
    }
    return out;
  }
  // The centre x of each outline's top edge in device units, in drawing order.
  std::vector<double> columnCentres() const {
    std::vector<double> xs;
    for (auto& o : outlines()) xs.push_back((o.points[0].x + o.points[1].x) / 2.0);
    return xs;
  }

 private:
  std::array<double, 2> feetOf(double latitude, double longitude) {
    projlib::GeoPoint geo{longitude, latitude};
    projlib::MapPoint map{};
    int setup = 0, err = 0;
    projlib::Projector projector(projlib::kQvboreProjections, locator_->screen);
    projector.projectPoint(geo, map, setup, code_, projlib::kForward, parameters_, err);
    EXPECT_EQ(err, 0);
    return {qvcommon::kmToFeet(map[0]), qvcommon::kmToFeet(map[1])};
  }

  std::unique_ptr<platform::Pc> locator_;
  int code_ = 0;
  projlib::ProjectionParameters parameters_{};
  double centre_ = 0;
  std::array<double, 2> start_{};
  std::array<double, 2> end_{};
};

}  // namespace qvtest
