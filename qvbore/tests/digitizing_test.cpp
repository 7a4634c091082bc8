// Option 3 through the menu with a simulated tablet: settings, projection, sheet, mask,
// registration and the wells written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "projlib/projection.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/tablet_fixture.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

using Strings = std::vector<std::string>;
using Km = projlib::MapPoint;

constexpr double kPi = 3.14159265358979323846;
// The data base corners of the fixture: a 7 1/2 minute sheet.
constexpr double kNorth = 37.125, kSouth = 37.0, kWest = -122.25, kEast = -122.125;

const char* const kTransverseMercator = "1\r\n6378.2064\r\n6356.5838\r\n122,0,0,W\r\n0.9996\r\n";
const char* const kMercator = "4\r\n6371\r\n6371\r\n122,0,0,W\r\n";
const char* const kPolyconic = "5\r\n6371\r\n6371\r\n122,0,0,W\r\n";

// A map sheet laid on the tablet: where a point of the map lies, in tablet counts.
class LaidSheet {
 public:
  LaidSheet(int code, projlib::ProjectionParameters p, double degrees, double kmPerCount, long ox, long oy)
      : pc_(platform::makeScriptedPc("")),
        projector_(projlib::kQvboreProjections, pc_->screen),
        code_(code),
        p_(p),
        degrees_(degrees),
        kmPerCount_(kmPerCount),
        ox_(ox),
        oy_(oy) {
    sw_ = km(kSouth, kWest);
  }

  Km km(double lat, double lon) {
    projlib::GeoPoint g{lon, lat};
    Km m{};
    int err = 0;
    projector_.projectPoint(g, m, setup_, code_, projlib::kForward, p_, err);
    EXPECT_EQ(err, 0);
    return m;
  }

  // The counts of a point; yStretch lengthens the sheet's north-south direction.
  std::pair<long, long> counts(double lat, double lon, double yStretch = 1) { return countsOf(km(lat, lon), yStretch); }
  std::pair<long, long> countsOf(Km m, double yStretch = 1) const {
    double a = degrees_ * kPi / 180;
    double dx = (m[0] - sw_[0]) / kmPerCount_, dy = (m[1] - sw_[1]) / kmPerCount_ * yStretch;
    return {ox_ + std::lround(dx * std::cos(a) - dy * std::sin(a)),
            oy_ + std::lround(dx * std::sin(a) + dy * std::cos(a))};
  }

 private:
  std::unique_ptr<platform::Pc> pc_;
  projlib::Projector projector_;
  int code_;
  projlib::ProjectionParameters p_;
  int setup_ = 0;
  double degrees_, kmPerCount_;
  long ox_, oy_;
  Km sw_{};
};

class Digitizing : public qvtest::TabletFolder {
 protected:
  void SetUp() override {
    TabletFolder::SetUp();
    ASSERT_FALSE(tablet.devicePath().empty()) << "no pseudo-terminal";
    qvtest::writeDataBase("area", {.title = "AREA MAP"});
    writeText("area.bed", "");
  }

  // Adds a well to the data base as option 6 would have left it.
  void addWell(const std::string& id, float top, float depth, float first, float last, float bearing, float plunge) {
    qvtest::appendWells("area", {{.id = id,
                                  .latitude = 1,
                                  .longitude = 2,
                                  .topElevation = top,
                                  .totalDepth = depth,
                                  .bearing = bearing,
                                  .plunge = plunge,
                                  .pointers = {{first, last}}}});
  }

  biolib::DataBaseHeader header() { return qvtest::readDataBase("area").header; }
  // The well of an index record (from 2).
  biolib::WellRecord well(int record) {
    return qvtest::readDataBase("area").wells.at(static_cast<std::size_t>(record - 2)).record;
  }
  std::string indexRecordBytes(int record) {
    std::string all = platform::readWholeFile("area.NDX");
    return all.substr(static_cast<std::size_t>(record - 1) * biolib::kIndexRecordLength, biolib::kIndexRecordLength);
  }

  void pressAt(std::pair<long, long> at, const std::string& button) { press(at.first, at.second, button); }
  void pressKeys(const std::string& buttons) {
    for (char b : buttons) press(500, 500, std::string(1, b));
  }

  // The menu: open the data base (its bed file asked with the default), run option 3,
  // then whatever the option asks, then leave.
  int runMenu(const std::string& optionKeys) { return runOnTablet("2\narea\n\n3\n" + optionKeys + "13\n", mainMenu); }
};

std::string bytesOf(float f) {
  char b[4];
  std::memcpy(b, &f, 4);
  return std::string(b, 4);
}

TEST_F(Digitizing, NewWellsADuplicateRedigitizedAndASkippedWell) {
  addWell("W0001", 1234.5f, 99, 6, 7, 45, 80);
  addWell("W0009", 10, 20, -8, -8, 0, 90);  // deleted
  writeText("CONFIG7.DIG", qvtest::bundledSettings());
  writeText("tm.prj", kTransverseMercator);
  LaidSheet sheet(1, {6378.2064, 6356.5838, -122, 0.9996, 0, 0, 0, 0, 0}, 25, 0.0005, 3000, 2000);

  press(0, 0, "0");  // synchronisation
  pressAt(sheet.counts(kNorth, kWest), "1");
  pressAt(sheet.counts(kSouth, kWest), "0");
  pressAt(sheet.counts(kSouth, kEast), "0");
  pressAt(sheet.counts(kNorth, kEast), "0");
  pressKeys("42A");
  pressAt(sheet.counts(37.05, -122.2), "0");
  pressKeys("0001");  // W0001 is there: its location is digitized again
  pressAt(sheet.counts(37.1, -122.15), "0");
  pressKeys("7E7A");  // E starts the number again; E at the location skips W0007
  pressAt(sheet.counts(37.01, -122.24), "E");
  pressKeys("9A");  // a deleted well is a duplicate too, and stays deleted
  pressAt(sheet.counts(37.02, -122.23), "0");
  pressKeys("42A");  // now a duplicate, and left alone
  pressKeys("C");    // a mask of nothing ends the option

  int status = runMenu("tm.prj\nY\nW\n4\n\nY\nY\nY\nN\n\n0\n\n");
  EXPECT_EQ(status, 0) << screens;

  biolib::DataBaseHeader h = header();
  EXPECT_EQ(h.wellCount, 3);
  EXPECT_EQ(h.title, qvcommon::fixWidth("AREA MAP", 36));
  EXPECT_EQ(h.corners[kNorthWest].latitude, kNorth);

  biolib::WellRecord added = well(4);
  EXPECT_EQ(added.wellId, "W0042       ");
  EXPECT_NEAR(added.latitude, 37.05, 1e-5);
  EXPECT_NEAR(added.longitude, -122.2, 1e-5);
  // Identifier, top, depth and bed pointers, then after the location bearing 0 and plunge 90.
  std::string bytes = indexRecordBytes(4);
  EXPECT_EQ(bytes.substr(0, 28), "W0042       " + std::string(16, '\0'));
  EXPECT_EQ(bytes.substr(44, 8), bytesOf(0) + bytesOf(90));

  biolib::WellRecord redone = well(2);
  EXPECT_EQ(redone.wellId, "W0001       ");
  EXPECT_NEAR(redone.latitude, 37.1, 1e-5);
  EXPECT_NEAR(redone.longitude, -122.15, 1e-5);
  EXPECT_EQ(redone.topElevation, 1234.5f);
  EXPECT_EQ(redone.totalDepth, 99);
  EXPECT_EQ(redone.firstBedRecord, 6);
  EXPECT_EQ(redone.lastBedRecord, 7);
  EXPECT_EQ(redone.bearing, 45);
  EXPECT_EQ(redone.plunge, 80);

  biolib::WellRecord deleted = well(3);
  EXPECT_NEAR(deleted.latitude, 37.02, 1e-5);
  EXPECT_EQ(deleted.firstBedRecord, -8);
  EXPECT_EQ(deleted.lastBedRecord, -8);
  EXPECT_EQ(header().wellCount, 3);  // nothing after W0042: W0007 was skipped

  EXPECT_EQ(sounds(), Strings({"TONE 880 2",                           // synchronised
                               "BEEP", "BEEP", "BEEP", "BEEP",         // the corners
                               "TONE 1760 9.1",                        // the wells begin
                               "TONE 261 6.5", "BEEP",                 // W0042
                               "TONE 261 6.5", "TONE 110 20", "BEEP",  // W0001 again
                               "TONE 261 6.5", "BEEP",                 // W0007 skipped
                               "TONE 261 6.5", "TONE 110 20", "BEEP",  // W0009 again
                               "TONE 261 6.5", "TONE 110 20",          // W0042 left
                               "TONE 261 6.5"}));                      // no digits left

  EXPECT_NE(screens.find("\n\nX SCALE=       19,685.   Y SCALE=       19,685.\n\nCONTINUE? (Y/N) ?"), std::string::npos)
      << screens;
  EXPECT_NE(screens.find("ENTER WELL ID W0042          ENTER LOCATION ON DIGITIZER\n"), std::string::npos);
  EXPECT_NE(screens.find("ENTER WELL ID W0001\nDUPLICATE WELL NUMBER W0001\n"
                         "DID YOU WANT TO REDIGITIZE THE LOCATION FOR THIS WELL?(Y/N): ?"),
            std::string::npos);
  EXPECT_EQ(screens.find("SCALE DIFFERS"), std::string::npos);
}

TEST_F(Digitizing, AMenuTabletAPointThatCannotBeProjectedAndCornersOnTopOfEachOther) {
  // Counts are half units; the menu's cells are 0.5 units, one count.
  writeText("CONFIG7.DIG", qvtest::menuSettings("2", ".5"));
  writeText("poly.prj", kPolyconic);
  LaidSheet sheet(5, {6371, 6371, -122, 0, 0, 0, 0, 0, 0}, 70, 0.5, 200, 200);
  press(0, 0, "0");
  press(4, 4, "0");  // the menu: 2 by 2 units
  for (int i = 0; i < 4; ++i) pressAt(sheet.counts(kSouth, kWest), "0");
  // The NW corner lies 5 % too far: the scales differ.
  pressAt(sheet.counts(kNorth, kWest, 1.05), "0");
  pressAt(sheet.counts(kSouth, kWest), "0");
  pressAt(sheet.counts(kSouth, kEast), "0");
  pressAt(sheet.counts(kNorth, kEast), "0");
  const std::pair<long, long> one{1, 3}, two{2, 3}, accept{2, 1}, change{0, 0};
  pressAt(one, "0");
  pressAt(accept, "0");
  pressAt(sheet.counts(37.06, -122.19), "0");
  pressAt(two, "0");
  pressAt(accept, "0");
  // South-east of the sheet, as the stretched registration takes it: a point whose
  // latitude would lie beyond the south pole.
  pressAt(sheet.countsOf({7500, -15000}, 1.05), "0");
  pressAt(change, "0");

  int status = runMenu("poly.prj\nY\nW\n3\n\nY\n\n0\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_EQ(header().wellCount, 1);
  biolib::WellRecord w = well(2);
  EXPECT_EQ(w.wellId, "W001        ");
  EXPECT_NEAR(w.latitude, 37.06, 0.01);
  EXPECT_NEAR(w.longitude, -122.19, 0.01);
  EXPECT_NE(screens.find("ENTER NORTHEAST CORNER ON DIGITIZER\n"
                         "CORNERS DIGITIZED ON TOP OF EACH OTHER - ENTER THEM AGAIN\n"
                         "ENTER NORTHWEST CORNER ON DIGITIZER\n"),
            std::string::npos)
      << screens;
  EXPECT_NE(screens.find("SCALE DIFFERS BY MORE THAN 2 % IN X AND Y.\n\nX SCALE="), std::string::npos);
  EXPECT_NE(screens.find("ENTER WELL ID W002          ENTER LOCATION ON DIGITIZER\n"
                         "POINT LIES OUTSIDE THE PROJECTION\nLOCATION REFUSED - WELL NOT WRITTEN\nENTER WELL ID"),
            std::string::npos)
      << screens;
  EXPECT_EQ(sounds(), Strings({"TONE 880 2", "TONE 880 2",                      // the menu
                               "BEEP", "BEEP", "BEEP", "BEEP", "BEEP",          // corners on top of each other
                               "BEEP", "BEEP", "BEEP", "BEEP", "BEEP", "BEEP",  // the corners, the scales
                               "TONE 1760 9.1",                                 //
                               "TONE 261 6.5", "BEEP",                          // W001
                               "TONE 261 6.5", "BEEP",                          // W002 refused
                               "TONE 261 6.5"}));
}

// With no digits in the mask no key is read: every well gets the prefix and suffix
// alone, and from the second on it is that duplicate. The option is then left by Esc
// while the tablet is waited for.
TEST_F(Digitizing, AMaskWithoutDigitsGivesOneIdentifierForEveryWell) {
  writeText("CONFIG7.DIG", qvtest::bundledSettings());
  writeText("tm.prj", kTransverseMercator);
  LaidSheet sheet(1, {6378.2064, 6356.5838, -122, 0.9996, 0, 0, 0, 0, 0}, 0, 0.0005, 3000, 2000);
  press(0, 0, "0");
  pressAt(sheet.counts(kNorth, kWest), "0");
  pressAt(sheet.counts(kSouth, kWest), "0");
  pressAt(sheet.counts(kSouth, kEast), "0");
  pressAt(sheet.counts(kNorth, kEast), "0");
  pressAt(sheet.counts(37.05, -122.2), "0");  // the first well's location
  pressAt(sheet.counts(37.1, -122.15), "0");  // the duplicate's, redigitized
  int status = runMenu("tm.prj\nY\nAB\n0\nX\nY\nN\nY\nY\n\x1b");
  EXPECT_EQ(status, 0) << screens;

  EXPECT_EQ(header().wellCount, 1);
  biolib::WellRecord w = well(2);
  EXPECT_EQ(w.wellId, "ABX         ");
  EXPECT_NEAR(w.latitude, 37.1, 1e-5);
  EXPECT_NEAR(w.longitude, -122.15, 1e-5);
  const std::string duplicate =
      "ENTER WELL ID ABX\nDUPLICATE WELL NUMBER ABX\nDID YOU WANT TO REDIGITIZE THE LOCATION FOR THIS WELL?(Y/N): ?";
  EXPECT_NE(screens.find("ENTER WELL ID ABX          ENTER LOCATION ON DIGITIZER\n" + duplicate + " N\n" + duplicate +
                         " Y\n          ENTER LOCATION ON DIGITIZER\n" + duplicate + " Y\n"),
            std::string::npos)
      << screens;
  EXPECT_EQ(sounds(), Strings({"TONE 880 2", "BEEP", "BEEP", "BEEP", "BEEP", "TONE 1760 9.1",  //
                               "TONE 261 6.5", "BEEP",                                         // ABX
                               "TONE 261 6.5", "TONE 110 20",                                  // left
                               "TONE 261 6.5", "TONE 110 20", "BEEP",                          // redigitized
                               "TONE 261 6.5", "TONE 110 20"}));                               // Esc
}

TEST_F(Digitizing, ATypeOneSheetAndAnEmptyAnswerToContinue) {
  writeText("CONFIG7.DIG", qvtest::bundledSettings());
  writeText("tm.prj", kTransverseMercator);
  press(0, 0, "0");
  for (int i = 0; i < 4; ++i) press(1000 * (i + 1), 1000 * (i % 2 ? 1 : 3), "0");
  bool closed = false;
  // An invalid type and a corner off the grid are asked again.
  int status =
      runOnTablet("tm.prj\nn\n6\nx1\n37,31,0,N,122,0,0,W\n37,30,0,N,122,0,0,W\nW\n4\n\n\n", [&](SharedState& state) {
        digitizeWellLocations(state, "area");
        closed = !state.pc.files.isOpen(1) && !state.pc.files.isOpen(2) && !state.pc.files.isOpen(3);
      });
  EXPECT_EQ(status, 0) << screens;
  EXPECT_TRUE(closed);
  EXPECT_NE(screens.find("CONTINUE? (Y/N) ?"), std::string::npos);
  EXPECT_NE(screens.find("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE\n"), std::string::npos);
  EXPECT_NE(
      screens.find("NOT MULTIPLE OF  .125  BY  .125 DEGREES\nCHECK AND RE-ENTER\nENTER LAT/LON OF NORTHWEST CORNER\n"),
      std::string::npos);
  EXPECT_EQ(header().wellCount, 0);
  EXPECT_EQ(header().corners[kSouthEast].longitude, kEast);  // the data base keeps its corners
  EXPECT_EQ(sounds().back(), "BEEP");                        // no well loop
}

TEST_F(Digitizing, ASheetCornerThatCannotBeProjectedLeadsBackToTheMenu) {
  writeText("CONFIG7.DIG", qvtest::bundledSettings());
  writeText("merc.prj", kMercator);
  int status = runMenu(
      "merc.prj\nN\n5\n90,0,0,N,122,0,0,W\n37,0,0,N,122,0,0,W\n37,0,0,N,121,0,0,W\n"
      "38,0,0,N,121,0,0,W\nW\n4\n\nx");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("TRANSFORMATION CANNOT BE COMPUTED AT THE POLES\nHIT ANY KEY TO RETURN TO MAIN MENU\n"),
            std::string::npos)
      << screens;
  EXPECT_EQ(screens.find("SYNCHRONIZE"), std::string::npos);  // the tablet is not opened
  EXPECT_NE(screens.find("ENTER CHOICE BY NUMBER: ? 13"), std::string::npos);
}

TEST_F(Digitizing, ProjectionFilesThatCannotBeUsedAreAskedAgainOrTheOptionLeft) {
  writeText("CONFIG7.DIG", qvtest::bundledSettings());
  writeText("vdg.prj", "9\r\n6371\r\n6371\r\n96,0,0,W\r\n");
  int status = runMenu("nosuch.prj\nvdg.prj\nx\n\n");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("ENTER FILENAME OF PROJECTION PARAMETERS: ? nosuch.prj\n"
                         "AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE\nRETURNING TO ALLOW RE-ENTRY.\n"),
            std::string::npos)
      << screens;
  EXPECT_NE(screens.find("\nINVALID PROJECTION - HIT ANY KEY TO CONTINUE\n\f\n"), std::string::npos);
  // After the refused file the name is no longer offered: an empty answer leaves.
  EXPECT_NE(screens.find("ENTER FILENAME OF PROJECTION PARAMETERS: ?\n"), std::string::npos);
  EXPECT_NE(screens.find("ENTER CHOICE BY NUMBER: ? 13"), std::string::npos);
}

TEST_F(Digitizing, ASettingsFileThatCannotBeUsedLeadsBackToTheMenu) {
  writeText("CONFIG7.DIG", "\"COM1:9600,N,8,1\"\r\nPUCK\r\n");
  int status = runMenu("x");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(
      screens.find("ERROR IN CONFIG7.DIG - INVALID DIGITIZER SPECIFICATION\nHIT ANY KEY TO RETURN TO MAIN MENU\n"),
      std::string::npos)
      << screens;
  EXPECT_EQ(screens.find("ENTER FILENAME OF PROJECTION PARAMETERS"), std::string::npos);
}

TEST_F(Digitizing, ATabletThatCannotBeOpenedIsGivenUpFromTheKeyboard) {
  writeText("CONFIG7.DIG", qvtest::bundledSettings());
  writeText("tm.prj", kTransverseMercator);
  int status = runOnTablet(
      "2\narea\n\n3\ntm.prj\nY\nW\n4\n\nx\x1b"
      "13\n",
      mainMenu, "/nonexistent/tty");
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE=  68\nHIT ANY KEY TO RETRY\n"),
            std::string::npos);
  EXPECT_EQ(header().wellCount, 0);
}

}  // namespace
}  // namespace qvbore
