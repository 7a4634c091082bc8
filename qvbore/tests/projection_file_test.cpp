// The plots' projection file prompt and the map extent.

#include <gtest/gtest.h>

#include <algorithm>

#include "qvbore/projection_file.h"
#include "qvbore/tests/data_base_fixture.h"

namespace qvtest {
namespace {

// The last record is an angle in degrees, minutes, seconds and hemisphere. W makes it negative, so
// 96,0,0,W loads as a centre longitude of -96.
constexpr const char* kMercatorFile = "4\r\n6378.137\r\n6356.752314245\r\n96,0,0,W\r\n";
// The name in brackets is the default, formed from the data base name WELLS that load() sets.
constexpr const char* kPrompt = "ENTER FILENAME OF PROJECTION PARAMETERS (WELLS.PRJ)?";

class LoadProjectionFile : public DataBaseFolder {
 protected:
  // Runs the dialogue for the data base WELLS; the state as it ends.
  int load(const std::string& keys) {
    // The state is reachable only inside the lambda, so what the tests check is copied into the
    // fixture there.
    return run(keys, [&](qvbore::SharedState& s) {
      s.dataBaseName = "WELLS";
      // A nonzero start value, so that a 0 afterwards proves the load reset it.
      s.setupCode = 4;
      qvbore::loadProjectionFile(s);
      // A snapshot of 25 bare line ends is a screen with nothing left on it.
      cleared = s.pc.screen.snapshot() == std::string(25, '\n');
      code = s.projectionCode;
      name = s.projectionFileName;
      setup = s.setupCode;
      error = s.errorFlag;
      centre = s.centreLongitude;
      channelOpen = s.pc.files.isOpen(5);
    });
  }
  // The start values differ from what a successful load gives, so a check cannot pass on a field
  // that was never filled.
  int code = -1, setup = -1, error = -1;
  double centre = 0;
  bool channelOpen = true;
  bool cleared = false;
  std::string name;
};

TEST_F(LoadProjectionFile, NoProjectionFilesListsNothingAndAsksForTheName) {
  // The default WELLS.PRJ does not exist: its open is reported and the name asked again.
  writeText("AREA.TXT", kMercatorFile);
  // The empty line takes the default WELLS.PRJ, which fails to open; the second answer shows that
  // a name with another extension is accepted.
  ASSERT_EQ(load("\nAREA.TXT\n"), 0);
  // A form feed parts one screen from the next in the transcript, so this is what was shown before
  // the first clearing.
  std::string first = screens.substr(0, screens.find("\f"));
  EXPECT_NE(first.find(kPrompt), std::string::npos);
  // With no .PRJ file in the folder the listing must stay silent, and AREA.TXT must not appear in
  // it.
  EXPECT_EQ(first.find("File not found"), std::string::npos);
  EXPECT_EQ(first.find("AREA"), std::string::npos);
  EXPECT_NE(screens.find("AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE\n"
                         "RETURNING TO ALLOW RE-ENTRY.\n" +
                         std::string(kPrompt)),
            std::string::npos);
  EXPECT_EQ(name, "AREA.TXT");
  EXPECT_EQ(code, 4);
  EXPECT_EQ(centre, -96);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(setup, 0);
  EXPECT_FALSE(channelOpen);
}

TEST_F(LoadProjectionFile, ListsTheProjectionFilesAndTakesTheDefault) {
  writeText("WELLS.PRJ", kMercatorFile);
  writeText("OTHER.PRJ", kMercatorFile);
  ASSERT_EQ(load("\n"), 0);
  std::string first = screens.substr(0, screens.find("\f"));
  // Listed names are padded to eight characters before the extension, hence the three blanks after
  // OTHER.
  EXPECT_NE(first.find("OTHER   .PRJ"), std::string::npos);
  EXPECT_NE(first.find("WELLS   .PRJ"), std::string::npos);
  EXPECT_NE(first.find("Bytes free"), std::string::npos);
  EXPECT_EQ(name, "WELLS.PRJ");
  EXPECT_EQ(code, 4);
  EXPECT_TRUE(cleared);
}

TEST_F(LoadProjectionFile, MainProgramRefusesCode9AndAsksAgain) {
  writeText("WORLD.PRJ", "9\r\n6371\r\n6371\r\n0,0,0,E\r\n");
  writeText("WELLS.PRJ", kMercatorFile);
  // The lower-case name must find WORLD.PRJ. The x answers the key prompt after the refusal, and
  // the empty line then takes WELLS.PRJ.
  ASSERT_EQ(load("world.prj\nx\n"), 0);
  EXPECT_NE(screens.find("INVALID PROJECTION - HIT ANY KEY TO CONTINUE"), std::string::npos);
  EXPECT_EQ(name, "WELLS.PRJ");
  EXPECT_EQ(code, 4);
  EXPECT_EQ(error, 0);
  EXPECT_FALSE(channelOpen);
}

TEST_F(LoadProjectionFile, FaultyFilesAreReportedAndAskedAgain) {
  // Code 2 needs more records than the single angle given here.
  writeText("SHORT.PRJ", "2\r\n6378.137\r\n6356.75\r\n29,30,0,N\r\n");
  writeText("WORDS.PRJ", "3\r\n6378.137\r\nSIX\r\n");
  // The first radius is smaller than the second, 6356 against 6378, which is refused although each
  // number reads well.
  writeText("FLAT.PRJ", "4\r\n6356\r\n6378\r\n96,0,0,W\r\n");
  writeText("WELLS.PRJ", kMercatorFile);
  // Each x dismisses a message without Enter, so the next file name follows it directly. The last
  // empty line takes the good WELLS.PRJ.
  ASSERT_EQ(load("SHORT.PRJ\nxWORDS.PRJ\nxFLAT.PRJ\nx\n"), 0);
  EXPECT_NE(screens.find("PROJECTION FILE ENDS TOO SOON - HIT ANY KEY TO CONTINUE"), std::string::npos);
  EXPECT_NE(screens.find("TEXT WHERE A NUMBER BELONGS IN PROJECTION FILE - HIT ANY KEY"), std::string::npos);
  EXPECT_NE(screens.find("INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE"), std::string::npos);
  EXPECT_EQ(name, "WELLS.PRJ");
  EXPECT_EQ(code, 4);
  EXPECT_FALSE(channelOpen);
}

// A Lambert conformal conic of the northern hemisphere: every parallel is an arc whose
// lowest point lies on the central meridian.
class ComputeMapExtent : public DataBaseFolder {
 protected:
  // Four corners go in and computeMapExtent adds points 4 and 5. Each entry of feet is x, y;
  // extent[0] holds the minima and extent[1] the maxima.
  struct Result {
    std::array<qvbore::LatLon, 6> corners;
    qvbore::CornerFeet feet{};
    qvbore::MapExtent extent{};
    int error = -1;
  };
  Result compute(int code, projlib::ProjectionParameters p, double centre, const std::string& keys = "") {
    Result r;
    // The order is northwest, southwest, southeast, northeast, each as latitude and longitude.
    r.corners = {{{50, -110}, {30, -110}, {30, -80}, {50, -80}}};
    r.extent = {{{-1, -1}, {-1, -1}}};
    run(keys, [&](qvbore::SharedState& s) {
      s.projectionCode = code;
      s.projectionParameters = p;
      s.centreLongitude = centre;
      qvbore::computeMapExtent(s, r.corners, r.feet, r.extent);
      r.error = s.errorFlag;
    });
    return r;
  }
  static constexpr projlib::ProjectionParameters kConic{6378.137, 6356.752314245, 33, 45, -96};
};

TEST_F(ComputeMapExtent, CentralMeridianInsideWidensTheExtent) {
  // -96 lies between the sheet's edges at -110 and -80, so points 4 and 5, on that meridian at
  // latitudes 30 and 50, count towards the extent.
  Result r = compute(3, kConic, -96);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(r.corners[4].latitude, 30);
  EXPECT_EQ(r.corners[5].latitude, 50);
  EXPECT_EQ(r.corners[4].longitude, -96);
  double cornerMinY = std::min({r.feet[0][1], r.feet[1][1], r.feet[2][1], r.feet[3][1]});
  double cornerMaxY = std::max({r.feet[0][1], r.feet[1][1], r.feet[2][1], r.feet[3][1]});
  // The southern edge dips below its corners on the central meridian.
  EXPECT_LT(r.feet[4][1], cornerMinY);
  EXPECT_EQ(r.extent[0][1], r.feet[4][1]);
  // The northern edge dips in the middle as well, so the highest y still comes from a corner and
  // not from point 5.
  EXPECT_EQ(r.extent[1][1], cornerMaxY);
  EXPECT_EQ(r.extent[0][0], std::min({r.feet[0][0], r.feet[1][0], r.feet[2][0], r.feet[3][0]}));
  EXPECT_EQ(r.extent[1][0], std::max({r.feet[0][0], r.feet[1][0], r.feet[2][0], r.feet[3][0]}));
  // Kilometres to feet.
  EXPECT_EQ(r.feet[4][0], 0);
}

TEST_F(ComputeMapExtent, CentralMeridianOutsideLeavesTheCorners) {
  // The meridian -60 lies east of the sheet's eastern edge at -80, so the added points are off the
  // sheet.
  Result r = compute(3, {6378.137, 6356.752314245, 33, 45, -60}, -60);
  ASSERT_EQ(r.error, 0);
  EXPECT_GT(r.feet[4][0], std::max({r.feet[0][0], r.feet[1][0], r.feet[2][0], r.feet[3][0]}));
  // Point 4 is lower than every corner, so counting it by mistake would show in the extent's
  // smallest y.
  EXPECT_LT(r.feet[4][1], std::min({r.feet[0][1], r.feet[1][1], r.feet[2][1], r.feet[3][1]}));
  EXPECT_EQ(r.extent[0][1], std::min({r.feet[0][1], r.feet[1][1], r.feet[2][1], r.feet[3][1]}));
  EXPECT_EQ(r.extent[1][1], std::max({r.feet[0][1], r.feet[1][1], r.feet[2][1], r.feet[3][1]}));
}

TEST_F(ComputeMapExtent, ProjectionErrorWaitsAndLeavesTheExtent) {
  // Mercator cannot take the pole of a corner.
  Result r;
  r.corners = {{{90, -110}, {30, -110}, {30, -80}, {90, -80}}};
  r.extent = {{{-1, -1}, {-1, -1}}};
  run("x", [&](qvbore::SharedState& s) {
    s.pc.screen.locate(10, 1);  // below the top row, which the key prompt's line end scrolls away
    s.projectionCode = 4;
    s.projectionParameters = {6378.137, 6356.752314245, -96};
    qvbore::computeMapExtent(s, r.corners, r.feet, r.extent);
    r.error = s.errorFlag;
  });
  EXPECT_EQ(r.error, 501);
  EXPECT_NE(screens.find("TRANSFORMATION CANNOT BE COMPUTED AT THE POLES\n"), std::string::npos);
  EXPECT_NE(screens.find("Hit any key to continue."), std::string::npos);
  // The -1 values set before the call are still there, so a failed projection has not touched the
  // extent.
  EXPECT_EQ(r.extent[0][0], -1);
  EXPECT_EQ(r.extent[1][1], -1);
}

}  // namespace
}  // namespace qvtest
