/*
 * Checks how a new data base is begun, from the rounding of a typed northwest corner to its map
 * grid up to the finished header on disk. The dialogue is driven by scripted keys, which must
 * follow the order of its prompts: name, title, map type, corner or corners, number of variables,
 * bed file. start() replays the keys and copies the resulting state into the fixture, while
 * header() reads back the .NDX and .BSF files just written. The tests compare these with each
 * other and with the screens shown. One test goes through the main menu instead, to see that later
 * options find the new data base.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "qvbore/map_grid.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/data_base_fixture.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

using biolib::LatLon;

// Decimal degrees of an angle typed as degrees, minutes and seconds.
double dms(double degrees, double minutes, double seconds) { return degrees + minutes / 60 + seconds / 3600; }

TEST(MapGrid, TheNorthwestCornerMustLieOnTheGridOfTheType) {
  struct Case {
    const char* what;
    int type;
    LatLon northWest;
    bool accepted;
    LatLon southEast;  // when accepted
  };
  // The grid steps in latitude by longitude are 1/8 by 1/8 degree for type 1, 1/4 by 1/4 for type
  // 2, 1/2 by 1 for type 3 and 1 by 2 for type 4. A corner passes if it is a whole number of
  // steps: 37 7 30 is 37.125, or 297 eighths, but 37 8 0 is about 297.07 eighths and is refused.
  const Case cases[] = {
      {"7 1/2 minute sheet", 1, {dms(37, 7, 30), -dms(122, 15, 0)}, true, {37.0, -122.125}},
      {"latitude off the grid", 1, {dms(37, 8, 0), -122.25}, false, {}},
      {"longitude off the grid", 1, {37.125, -dms(122, 14, 0)}, false, {}},
      // 4 37 30 comes out as 4.625000000000001 in double precision.
      {"inexact in double precision", 1, {dms(4, 37, 30), dms(10, 7, 30)}, true, {4.5, 10.25}},
      {"15 minute sheet in the south", 2, {-33.75, 151.25}, true, {-34.0, 151.5}},
      {"30 minute by 1 degree", 3, {37.5, -122.0}, true, {37.0, -121.0}},
      {"30 minute latitude off its grid", 3, {37.25, -122.0}, false, {}},
      {"1 by 2 degrees", 4, {38.0, -122.0}, true, {37.0, -120.0}},
      {"odd longitude for 2 degrees", 4, {38.0, -121.0}, false, {}},
      {"the equator and the meridian", 1, {0.0, 0.0}, true, {-0.125, 0.125}},
  };
  for (const auto& c : cases) {
    auto corners = gridCorners(c.type, c.northWest);
    ASSERT_EQ(corners.has_value(), c.accepted) << c.what;
    if (!corners) continue;
    // The corners come in the order northwest, southwest, southeast, northeast, the same as in the
    // files and in the state.
    const auto& [nw, sw, se, ne] = *corners;
    // The corners are the exact grid points.
    EXPECT_EQ(nw.latitude, std::round(c.northWest.latitude * 8) / 8) << c.what;
    EXPECT_EQ(sw.latitude, se.latitude) << c.what;
    EXPECT_EQ(sw.longitude, nw.longitude) << c.what;
    // South is always one step less and east one step more, also below the equator, where -33.75
    // leads to -34. Comparing without a tolerance works because the steps are multiples of 1/8,
    // which a double holds exactly.
    EXPECT_EQ(se.latitude, c.southEast.latitude) << c.what;
    EXPECT_EQ(se.longitude, c.southEast.longitude) << c.what;
    EXPECT_EQ(ne.latitude, nw.latitude) << c.what;
    EXPECT_EQ(ne.longitude, se.longitude) << c.what;
  }
}

class StartDataBase : public qvtest::DataBaseFolder {
 protected:
  // Starts a data base from the keys; returns the name it gave back.
  std::string start(const std::string& keys, int* status = nullptr) {
    // The old name stands in both places beforehand, so an empty result proves that the dialogue
    // dropped it.
    std::string name = "OLD";
    int s = run(keys, [&](SharedState& state) {
      state.dataBaseName = "OLD";
      // The state's own field serves as the name argument, so the result is read back from the
      // state.
      startDataBase(state, state.dataBaseName);
      name = state.dataBaseName;
      corners = state.mapCorners;
      bedCount = state.bedIds.count();
      bedFile = state.bedFileName;
    });
    if (status) *status = s;
    EXPECT_EQ(s, 0) << screens;
    return name;
  }

  struct Header {
    float numbers[7];
    std::string title;
    LatLon corners[4];
  };
  Header header(const std::string& name) {
    std::string index = platform::readWholeFile(name + ".NDX");
    std::string beds = platform::readWholeFile(name + ".BSF");
    Header h{};
    // Seven floats take 28 bytes, and the title with four corners takes five records of 36.
    // Shorter files give a zeroed header instead of a read past their end.
    if (index.size() < 28 || beds.size() < 5 * 36) return h;
    std::memcpy(h.numbers, index.data(), sizeof h.numbers);
    h.title = beds.substr(0, 36);
    for (std::size_t i = 0; i < 4; ++i) {
      // Corner i sits in record i + 1, after the title, with latitude in the first 8 bytes and
      // longitude in the next 8. Corner 2 thus starts at byte 108 and its longitude at 116.
      std::memcpy(&h.corners[i].latitude, beds.data() + 36 * (i + 1), 8);
      std::memcpy(&h.corners[i].longitude, beds.data() + 36 * (i + 1) + 8, 8);
    }
    return h;
  }

  std::array<LatLon, 6> corners{};
  int bedCount = -1;
  std::string bedFile;
};

TEST_F(StartDataBase, WritesTheHeaderOfAnEmptyDataBaseAndLoadsTheBedFile) {
  writeText("area.bed", "SS,1,0,0,0,0\r\nSH,2,1,1,0.1,45\r\n");
  // The last empty line takes the default bed file, named after the data base.
  std::string name = start("area\nNORTH FIELD\n1\n37,7,30,N,122,15,0,W\n3\n\n");
  EXPECT_EQ(name, "area");
  // One header record and the title and corner records.
  EXPECT_EQ(platform::readWholeFile("area.NDX").size(), 52u);
  EXPECT_EQ(platform::readWholeFile("area.BSF").size(), 5u * 36);
  Header h = header("area");
  // Number 0 is the count of wells and number 3 the count of numeric variables, typed as 3. The 1
  // and 5 agree with the records now in the .NDX and .BSF files.
  const float numbers[7] = {0, 1, 5, 3, 0, 0, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(h.numbers[i], numbers[i]) << i;
  EXPECT_EQ(h.title, qvcommon::fixWidth("NORTH FIELD", 36));
  const LatLon expected[4] = {{37.125, -122.25}, {37.0, -122.25}, {37.0, -122.125}, {37.125, -122.125}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(h.corners[i].latitude, expected[i].latitude) << i;
    EXPECT_EQ(h.corners[i].longitude, expected[i].longitude) << i;
    EXPECT_EQ(corners[i].latitude, expected[i].latitude) << i;
    EXPECT_EQ(corners[i].longitude, expected[i].longitude) << i;
  }
  EXPECT_EQ(bedCount, 2);
  // The default extension is in capitals, yet the file on disk is area.bed, so the lookup does not
  // depend on case.
  EXPECT_EQ(bedFile, "area.BED");
  EXPECT_NE(screens.find("Enter Filename for Valid Bed Identifiers: ?"), std::string::npos);
}

TEST_F(StartDataBase, ACornerOffTheGridIsRefusedWithTheExtentsAndAskedAgain) {
  writeText("g.bed", "");
  // The first corner is off the grid, and the second follows without an extra key because this
  // refusal does not wait. Its small hemisphere letters must be accepted too.
  start("g\n\n1\n37,8,0,N,122,15,0,W\n4,37,30,n,10,7,30,e\n0\n\n");
  EXPECT_NE(screens.find("ENTER LAT/LON OF NORTHWEST CORNER\n"
                         "DD,MM,SS,C,DDD,MM,SS,C: 37,8,0,N,122,15,0,W\n"
                         "INVALID COORDINATE FOR THIS TYPE OF MAP\n"
                         "NOT MULTIPLE OF  .125  BY  .125 DEGREES\n"
                         "CHECK AND RE-ENTER\n"
                         "ENTER LAT/LON OF NORTHWEST CORNER\n"
                         "DD,MM,SS,C,DDD,MM,SS,C: 4,37,30,n,10,7,30,e\n"
                         "ENTER NO. OF NUMERIC VARIABLES: ?"),
            std::string::npos)
      << screens;
  Header h = header("g");
  // The stored value is the rounded grid point 4.625, not the 4.625000000000001 that the typed
  // minutes and seconds add up to.
  EXPECT_EQ(h.corners[0].latitude, 4.625);
  EXPECT_EQ(h.corners[0].longitude, 10.125);
  EXPECT_EQ(h.corners[2].latitude, 4.5);
  EXPECT_EQ(h.corners[2].longitude, 10.25);
  // An empty title is stored as 36 blanks.
  EXPECT_EQ(h.title, std::string(36, ' '));
}

TEST_F(StartDataBase, TheTypeMenuAndItsRefusals) {
  writeText("t.bed", "");
  const char* menu =
      "TYPES OF MAPS\n\n"
      " 1 -  7 1/2 MINUTE\n"
      " 2 -  15 MINUTE\n"
      " 3 -  30 MIN LAT x 1 DEG LONG\n"
      " 4 -  1 DEG LAT x 2 DEG LONG\n"
      " 5 -  OTHER\n\n"
      "ENTER TYPE: ?";
  for (std::string answer : {"6", "0", "", "-1", "X"}) {
    // Without the index file the name is free again. Otherwise the question about an existing data
    // base would come up and take the keys meant for the title.
    std::filesystem::remove("t.NDX");
    // The k dismisses the refusal, and 3 answers the menu when it is shown again.
    start("t\n\n" + answer + "\nk3\n37,30,0,N,122,0,0,W\n\n\n");
    // The refusal waits for a key with the message on the last row.
    std::string refused = firstScreenWith("INVALID TYPE OF MAP");
    // Rows lose their trailing blanks, so the blank after the question mark is expected only when
    // an answer follows it.
    EXPECT_NE(refused.find(menu + std::string(answer.empty() ? "" : " ") + answer + "\n"), std::string::npos)
        << answer << refused;
    EXPECT_NE(refused.find("\nINVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE\n"), std::string::npos) << answer;
    EXPECT_NE(screenBefore("Enter Filename").find(menu + std::string(" 3\n")), std::string::npos) << answer;
    // 37.5 and -121 show that type 3 took effect: the east edge lies one degree from -122.
    EXPECT_EQ(corners[kNorthEast].latitude, 37.5) << answer;
    EXPECT_EQ(corners[kNorthEast].longitude, -121.0) << answer;
  }
}

TEST_F(StartDataBase, AnOtherMapTakesFourCornersUnchecked) {
  writeText("o.bed", "");
  // These corners fit no grid and do not even form a rectangle, with one southern corner at 9 N
  // and the other at 9 S. Type 5 must store them as typed.
  start("o\n\n5\n10,1,1,N,20,2,2,W\n9,0,0,N,20,0,0,W\n9,0,0,s,19,0,0,E\n10,59,59,N,19,0,1,e\n\n\n");
  EXPECT_NE(screens.find("ENTER LAT/LON OF NORTHWEST CORNER\nDD,MM,SS,C,DDD,MM,SS,C: 10,1,1,N,20,2,2,W\n"
                         "ENTER LAT/LON OF SOUTHWEST CORNER\nDD,MM,SS,C,DDD,MM,SS,C: 9,0,0,N,20,0,0,W\n"
                         "ENTER LAT/LON OF SOUTHEAST CORNER\nDD,MM,SS,C,DDD,MM,SS,C: 9,0,0,s,19,0,0,E\n"
                         "ENTER LAT/LON OF NORTHEAST CORNER\nDD,MM,SS,C,DDD,MM,SS,C: 10,59,59,N,19,0,1,e\n"),
            std::string::npos)
      << screens;
  Header h = header("o");
  EXPECT_EQ(h.corners[0].latitude, dms(10, 1, 1));
  EXPECT_EQ(h.corners[0].longitude, -dms(20, 2, 2));
  EXPECT_EQ(h.corners[2].latitude, -9.0);
  EXPECT_EQ(h.corners[3].longitude, dms(19, 0, 1));
}

TEST_F(StartDataBase, TheNumberOfVariablesIsAWholeNumberFromZeroToFive) {
  writeText("v.bed", "");
  // After the four corners come three refused counts, each followed at once by the next answer,
  // and then the valid 5.
  start("v\n\n5\n1,0,0,N,1,0,0,W\n0,0,0,N,1,0,0,W\n0,0,0,N,0,0,0,W\n1,0,0,N,0,0,0,W\n6\n2.5\n-1\n5\n\n");
  const std::string again = "\nTHE NUMBER OF NUMERIC VARIABLES MUST BE A WHOLE NUMBER FROM 0 TO 5\n";
  for (const char* answer : {"6", "2.5", "-1"})
    EXPECT_NE(screens.find("ENTER NO. OF NUMERIC VARIABLES: ? " + std::string(answer) + again), std::string::npos)
        << answer;
  EXPECT_EQ(header("v").numbers[3], 5.0f);
}

TEST_F(StartDataBase, AnExistingDataBaseIsOnlyReusedOnTheAnswerY) {
  // Two wells give the old header a nonzero count, which tells an untouched file from a rewritten
  // one.
  qvtest::writeDataBase("old", {.title = "OLD TITLE", .wells = {{.id = "W1"}, {.id = "W2"}}});
  writeText("old.bed", "");
  const std::string exists = "A DATA BASE WITH THE NAME OF old ALREADY EXISTS\nDO YOU WANT TO CONTINUE(Y/N)? ?";
  // Even yes is refused; only the single letter counts, and the last run below shows that a small
  // y will do.
  for (std::string answer : {"N", "", "X", "yes"}) {
    // Back at the name prompt, the empty name ends the option.
    EXPECT_EQ(start("old\n" + answer + "\n\n"), "") << answer;
    EXPECT_NE(screens.find(exists + (answer.empty() ? "" : " ") + answer + "\n"), std::string::npos) << answer;
    EXPECT_EQ(screens.find("ENTER MAP TITLE"), std::string::npos) << answer;
    EXPECT_EQ(header("old").numbers[0], 2.0f) << answer;
  }
  EXPECT_EQ(start("old\ny\nNEW TITLE\n2\n37,0,0,N,122,0,0,W\n1\n\n"), "old");
  EXPECT_NE(screens.find(exists + " y\nENTER MAP TITLE(36 CHARACTERS): ? NEW TITLE\n"), std::string::npos);
  // The pair is reused as it stands: the new header counts no wells and no beds.
  std::string index = platform::readWholeFile("old.NDX");
  // Three records of 52 bytes remain, the header and the two old wells, although the header now
  // counts none.
  EXPECT_EQ(index.size(), 3u * 52);
  float wellCount = -1;
  std::memcpy(&wellCount, index.data(), 4);
  EXPECT_EQ(wellCount, 0.0f);
}

TEST_F(StartDataBase, ANameThatCannotBeUsedIsReportedWithItsErrorNumberAndAskedAgain) {
  // Only "file not found" means the name is free; a missing folder is error 76.
  EXPECT_EQ(start("nofolder/db\nk\n"), "");
  EXPECT_NE(screens.find("AN ERROR       76            HAS OCCURRED(SEE BASICA MANUAL\nHIT ANY KEY TO RETRY\n"),
            std::string::npos)
      << screens;
  EXPECT_NE(screenBefore("xyz").find("ENTER MAP DATA BASE NAME: ?"), std::string::npos);
  EXPECT_FALSE(exists("nofolder"));
}

TEST_F(StartDataBase, FromTheMenuTheNewDataBaseBecomesCurrent) {
  writeText("menu.bed", "SS,1,0,0,0,0\r\n");
  // Option 1 takes the keys up to the empty bed file name, 8 asks for the listing, and 13 leaves
  // the menu.
  int status = run("1\nmenu\nT\n4\n38,0,0,N,122,0,0,W\n0\n\n8\n\n\n13\n", mainMenu);
  EXPECT_EQ(status, 0) << screens;
  EXPECT_NE(screens.find("DATA BASE: menu "), std::string::npos);
  EXPECT_NE(screens.find("BED FILE : menu.BED "), std::string::npos);
  // Option 8 is no longer refused: the listing shows the new data base's header.
  EXPECT_EQ(screens.find("You must start or open a DATA BASE"), std::string::npos);
  EXPECT_NE(screens.find("T                                            0         1         5\n"
                         "NW:  38  0  0     N   122 0  0     W  NE:  38  0  0     N  120 0  0     W\n"
                         "SW:  37  0  0     N   122 0  0     W  SE:  37  0  0     N  120 0  0     W\n"),
            std::string::npos)
      << screens;
}

TEST_F(StartDataBase, AnEmptyNameReturnsAtOnceWithNoDataBase) {
  EXPECT_EQ(start("\n"), "");
  EXPECT_EQ(screens.find("ENTER MAP TITLE"), std::string::npos);
}

}  // namespace
}  // namespace qvbore
