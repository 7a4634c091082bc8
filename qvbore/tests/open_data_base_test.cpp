/*
 * Checks how a data base becomes current, from the command line or through option 2, and how its
 * bed identifier file is read, refused and asked for again. The tests put real files in a scratch
 * folder, run the menu or one of the two loading functions on scripted keys, then look at the
 * screens and at values copied out of the state during the run. The keys must match the prompts
 * one for one: an x answers a pause, a line answers a question.
 */
#include <gtest/gtest.h>

#include "qvbore/bed_identifiers.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/data_base_fixture.h"

namespace qvbore {
namespace {

using qvtest::DataBaseFolder;
using qvtest::writeDataBase;

// Whether this text turns up tells if a data base was current when option 3 was chosen.
const char* kRefusal = "You must start or open a DATA BASE before using options 3-11";

class OpenDataBase : public DataBaseFolder {};

TEST_F(OpenDataBase, TheCommandLineNameIsOpenedWithoutAskingAndTheBedFileIsAsked) {
  // The files are written in lower case while the command line name shows up as MYDATA, so they
  // must be found whatever the case. A name typed at the prompt keeps its case, as the tests with
  // half and area show.
  writeDataBase("mydata", {.title = "MY MAP"});
  writeText("mydata.bed", "SS,1,0,0,0,0\r\n");
  // The bed file prompt offers MYDATA.BED; then option 3 is no longer refused.
  int status = run("\n3\nx13\n", mainMenu, "  mydata");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(screens.find("ENTER MAP DATA BASE NAME"), std::string::npos);
  EXPECT_NE(screens.find("Enter Filename for Valid Bed Identifiers: ?\n"), std::string::npos);
  EXPECT_NE(screens.find("DATA BASE: MYDATA "), std::string::npos);
  EXPECT_NE(screens.find("BED FILE : MYDATA.BED "), std::string::npos);
  // Option 3 ran: it looked for its tablet settings, which this folder lacks.
  EXPECT_NE(screens.find("(CONFIG7.DIG)\nHIT ANY KEY TO RETURN TO MAIN MENU"), std::string::npos);
  EXPECT_EQ(screens.find(kRefusal), std::string::npos);
}

TEST_F(OpenDataBase, ACommandLineNameThatCannotBeOpenedLeavesNoDataBaseCurrent) {
  // After the x that ends the error pause, the 3 already goes to the menu: a bad command line name
  // does not lead to the question for another one.
  int status = run("x3\nx13\n", mainMenu, " nosuch");
  EXPECT_EQ(status, 0);
  EXPECT_NE(screens.find("AN ERROR HAS OCCURRED OPENING DATA BASE NOSUCH\n"
                         "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY\n"),
            std::string::npos);
  EXPECT_NE(screens.find(kRefusal), std::string::npos);
}

TEST_F(OpenDataBase, AMissingBedFileBesideTheIndexIsReportedNotCreated) {
  writeDataBase("half", {.title = "HALF"});
  std::filesystem::remove("half.BSF");
  int status = run("half\nx\n", [](SharedState& s) {
    std::string name;
    openExistingDataBase(s, name, 0);
  });
  EXPECT_EQ(status, 0);  // asked again for a name: the empty one returns
  EXPECT_NE(screens.find("AN ERROR HAS OCCURRED OPENING DATA BASE half\nFILE half.BSF IS MISSING\n"),
            std::string::npos);
  // An empty file created by the attempt would hide the loss the next time the data base is
  // opened.
  EXPECT_FALSE(exists("half.BSF"));
}

TEST_F(OpenDataBase, ABedFileThatCannotBeReadIsNotCalledMissing) {
  writeDataBase("odd", {.title = "ODD"});
  std::filesystem::remove("odd.BSF");
  // A directory of that name exists but cannot be read as a file, which tells this case apart from
  // an absent file.
  std::filesystem::create_directory("odd.BSF");
  int status = run("odd\nx\n", [](SharedState& s) {
    std::string name;
    openExistingDataBase(s, name, 0);
  });
  EXPECT_EQ(status, 0);
  EXPECT_NE(screens.find("AN ERROR HAS OCCURRED OPENING DATA BASE odd\nFILE odd.BSF CANNOT BE READ\n"),
            std::string::npos)
      << screens;
}

TEST_F(OpenDataBase, OptionTwoReadsTheCornersAndAnEmptyNameLeavesNoneCurrent) {
  writeDataBase("area", {.title = "AREA"});
  writeText("area.bed", "");
  // The bare return after area takes the bed file offered. The second option 2 gets an empty name,
  // which drops area again, so the 3 that follows is refused.
  int status = run("2\narea\n\n2\n\n3\nx13\n", mainMenu);
  EXPECT_EQ(status, 0);
  EXPECT_NE(screens.find("DATA BASE: area "), std::string::npos);
  EXPECT_NE(screens.find(kRefusal), std::string::npos);  // after the empty name
  double nwLatitude = 0;
  // The menu run gives no look at the state, so the data base is opened once more directly to read
  // the corner.
  status = run("area\n\n", [&](SharedState& s) {
    openExistingDataBase(s, s.dataBaseName, 0);
    nwLatitude = s.mapCorners[kNorthWest].latitude;
  });
  EXPECT_EQ(status, 0) << screens;
  EXPECT_EQ(nwLatitude, 37.125);
}

class BedIdentifierFile : public DataBaseFolder {};

TEST_F(BedIdentifierFile, EntriesThePlotsCannotUseAreRefusedAndTheFileAskedAgain) {
  std::string tooMany;
  // Entries B1 to B99 fill the table, so the message must name B100, the first one too many.
  for (int i = 1; i <= 100; ++i) tooMany += "B" + std::to_string(i) + ",1,0,0,0,0\r\n";
  struct Case {
    std::string text;
    std::string message;
  };
  // The identifier in each message is padded to eight characters. One bad entry refuses the whole
  // file, even after a good one, as with SS before LS.
  const Case cases[] = {
      {"SS,1,19,0,0,0\r\n", "ENTRY SS      : LINE TYPE MUST BE 0 TO 18"},
      {"SS,1,-1,0,0,0\r\n", "ENTRY SS      : LINE TYPE MUST BE 0 TO 18"},
      {"SH,1,0,1,-0.1,45\r\n", "ENTRY SH      : HATCH SPACING MUST NOT BE NEGATIVE"},
      {"SH,1,X,1,0.1,45\r\n", "ENTRY SH       HAS TEXT WHERE A NUMBER BELONGS"},
      {"SS,1,0,0,0,0\r\nLS,1,2\r\n", "ENTRY LS       HAS FEWER THAN SIX ITEMS"},
      {tooMany, "ENTRY B100    : ONE MORE THAN THE 99 BED IDENTIFIERS A FILE CAN HOLD"},
  };
  for (const auto& c : cases) {
    writeText("bad.bed", c.text);
    // Line ends without a carriage return are taken, and the blank lines at the end add no
    // entries. SANDSTONE1 is cut to eight characters.
    writeText("good.bed", "SANDSTONE1,2,3,1,0.1,45\nSS,1,0,0,0,0\n\n\n");
    int count = -1;
    std::string firstId, fileName;
    int status = run("bad.bed\nxgood.bed\n", [&](SharedState& s) {
      loadBedIdentifiers(s, s.bedFileName);
      count = s.bedIds.count();
      firstId = s.bedIds.entries.front().id;
      fileName = s.bedFileName;
    });
    EXPECT_EQ(status, 0) << c.message;
    EXPECT_NE(screens.find("INVALID ENTRY IN UNIT IDENTIFIERS FILE bad.bed\n" + c.message + "\n"), std::string::npos)
        << c.message << screens;
    // A count of 2 also shows that nothing is left of the refused file, not even the 99 good
    // entries of the last case.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(firstId, "SANDSTON");
    EXPECT_EQ(fileName, "good.bed");
  }
}

TEST_F(BedIdentifierFile, NinetyNineEntriesAndQuotedIdentifiersAreTaken) {
  // Quotes let an identifier hold a comma, and blanks outside them are dropped. These two lines
  // and B3 to B99 make 99 entries, exactly the limit, with 18 as the highest line type allowed.
  std::string text = "\"A,B\",1,0,0,0,0\r\n \"LONG NAME X\" ,2,0,0,0,0\r\n";
  for (int i = 3; i <= 99; ++i) text += "B" + std::to_string(i) + ",1,18,2,0,90\r\n";
  writeText("full.bed", text);
  int status = run("full.bed\n", [&](SharedState& s) {
    loadBedIdentifiers(s, s.bedFileName);
    // A failing ASSERT leaves only the lambda, which is enough to keep index 98 from being used on
    // a shorter table.
    ASSERT_EQ(s.bedIds.count(), 99);
    EXPECT_EQ(s.bedIds.entries[0].id, "A,B     ");
    EXPECT_EQ(s.bedIds.entries[1].id, "LONG NAM");
    EXPECT_EQ(s.bedIds.entries[1].pen, 2);
    EXPECT_EQ(s.bedIds.entries[98].id, "B99     ");
    EXPECT_EQ(s.bedIds.entries[98].lineType, 18);
  });
  EXPECT_EQ(status, 0) << screens;
}

TEST_F(BedIdentifierFile, AFileThatCannotBeOpenedIsAskedAgainAndAnEmptyOneIsAccepted) {
  writeText("empty.bed", "");
  int count = -1;
  int status = run("none.bed\nxempty.bed\n", [&](SharedState& s) {
    loadBedIdentifiers(s, s.bedFileName);
    count = s.bedIds.count();
    // With an empty table even a common identifier is unknown, and the result 1 says so.
    EXPECT_EQ(qvcommon::validateBedId(s.pc, "SS      ", s.bedIds), 1);
  });
  EXPECT_EQ(status, 0);
  EXPECT_NE(screens.find("AN ERROR HAS OCCURRED OPENING UNIT IDENTIFIERS FILE none.bed\n"
                         "CHECK FILENAME. HIT ANY KEY TO RETRY\n"),
            std::string::npos);
  EXPECT_EQ(count, 0);
}

TEST_F(BedIdentifierFile, ValidationComparesAllEightCharacters) {
  writeText("b.bed", "SS,1,0,0,0,0\r\nSS1,1,0,0,0,0\r\n");
  run("b.bed\n", [&](SharedState& s) {
    loadBedIdentifiers(s, s.bedFileName);
    EXPECT_EQ(qvcommon::validateBedId(s.pc, "SS      ", s.bedIds), 0);
    EXPECT_EQ(qvcommon::validateBedId(s.pc, "SS1     ", s.bedIds), 0);
    EXPECT_EQ(qvcommon::validateBedId(s.pc, "SS2     ", s.bedIds), 1);
    // Three identifiers were checked and one sound was made, so the two found ones stay silent.
    // SS, SS1 and SS2 share their first two letters, so comparing by the length of the shorter
    // name would wrongly accept SS2.
    EXPECT_EQ(s.pc.speaker.log().size(), 1u);
    EXPECT_NE(s.pc.screen.snapshot().find("INVALID BED IDENTIFIER - RE-ENTER"), std::string::npos);
  });
}

}  // namespace
}  // namespace qvbore
