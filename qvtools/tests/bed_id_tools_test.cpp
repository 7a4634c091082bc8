// The bed identifier tools: the check against a list of valid identifiers, the
// statistics listing and the translation's printed table of pairs.
#include <gtest/gtest.h>

#include <filesystem>

#include "qvtools/options.h"
#include "qvtools/tests/data_base_fixture.h"

namespace qvtest {
namespace {

// Every test starts with newly written FIX and SMALL data bases, so the scripted keys can name FIX
// straight away.
class BedIdTools : public FixtureFolder {};

TEST_F(BedIdTools, CheckPrintsEveryBedWhoseIdentifierIsNotListed) {
  // Blanks around an entry do not count, inside quotes neither.
  writeText("VALID.LST", "  SAND  \r\nALLUV\r\n\"  SHALE \"\r\n");
  // The keys are the option, the list, the data base and then 12 for the menu; status 0 shows that
  // the menu was reached again.
  ASSERT_EQ(runUtility("9\nVALID.LST\nFIX\n12\n"), 0);
  // COAL is the one identifier missing from the list. D-4 holds it too but is deleted, so it is
  // not printed, while H-8 is checked in spite of its total depth of 0. The lines follow the
  // stored order of the wells.
  EXPECT_EQ(printed(),
            "F-6          BED COAL     UNKNOWN\r\n"
            "H-8          BED COAL     UNKNOWN\r\n"
            "E-5          BED COAL     UNKNOWN\r\n");
}

TEST_F(BedIdTools, APrinterThatCannotBeWrittenToIsReportedAndTheProgramGoesOn) {
  writeText("VALID.LST", "SAND\r\n");
  screens.clear();
  // The folder NO does not exist, so the printer file cannot be created. The blank before 12
  // answers the wait for a key after the report.
  auto pc = platform::makeScriptedPc("9\nVALID.LST\nFIX\n 12\n", &screens, {}, (dir_ / "NO" / "PRINTER").string());
  int status = pc->run(
      [](platform::Pc& p) {
        qvtools::UtilityState state(p);
        qvtools::utilityMenu(state);
      },
      nullptr);
  EXPECT_EQ(status, 0);
  // The printer file's name is long enough to run over to the next row.
  EXPECT_TRUE(screensHold("THE PRINTER CANNOT BE WRITTEN TO: Device unavailable\nTHE PRINTER FILE /"));
  EXPECT_TRUE(screensHold("THE SETTING QV_PRINTER CHOOSES THE PRINTER\nHIT ANY KEY TO CONTINUE"));
  EXPECT_NE(screens.rfind("ENTER CHOICE BY NUMBER: 12"), std::string::npos);
}

// One line of the listing, field by field.
std::string row(const std::string& bed, const std::string& count, const std::string& mean, const std::string& min,
                const std::string& minWell, const std::string& max, const std::string& maxWell) {
  // The text must not be longer than the width: the subtraction is unsigned and would wrap to a
  // huge count. Beds thus have at most 8 characters and wells 12.
  auto pad = [](std::string s, std::size_t width) { return s + std::string(width - s.size(), ' '); };
  return pad(bed, 8) + "  " + count + "  " + mean + "  " + min + "  " + pad(minWell, 12) + "  " + max + "  " +
         pad(maxWell, 12) + "\r\n";
}

const std::string kHeading = "BED       COUNT    MEAN    MINIMUM               MAXIMUM\r\n";

TEST_F(BedIdTools, StatisticsListingTheSameWhenRunTwiceInOneSession) {
  // Rows come in the order in which identifiers first appear in live wells. SAND is counted six
  // times, but only A-1 (10 to 50, so 40) and E-5 (12 to 60, so 48) have it between two other
  // beds, which gives the mean of 44.
  const std::string expected = kHeading + row("ALLUV", "    2", "    0.00", "    0.00", "", "    0.00", "") +
                               row("SAND", "    6", "   44.00", "   40.00", "A-1", "   48.00", "E-5") +
                               row("SHALE", "    4", "   40.00", "   40.00", "E-5", "   40.00", "E-5") +
                               row("COAL", "    3", "    0.00", "    0.00", "", "    0.00", "");
  // Totals left over from the first run would show in the second file, for example as a SAND count
  // of 12.
  ASSERT_EQ(runUtility("10\nFIX\nFIRST.LST\n10\nFIX\nSECOND.LST\n12\n"), 0);
  EXPECT_EQ(readText("FIRST.LST"), expected);
  EXPECT_EQ(readText("SECOND.LST"), expected);
  // The number of each well record read is shown on the bottom row.
  ASSERT_EQ(runRoutine("FIX\nTHIRD.LST\n", qvtools::listBedIds), 0);
  // The last record, 13, is the deleted K-11, so the number shown covers deleted wells as well.
  EXPECT_TRUE(screens.ends_with("\n   13\n\f\n"));
}

TEST_F(BedIdTools, StatisticsCountOnlyInnerBedsAndKeepTheEarlierWellOnATie) {
  // Every bed adds to the count, but only one with a bed above and below it gives a thickness. X
  // is inner just in T-2, 3 to 15, hence 12. W is 8 thick in both T-3 and T-4, and T-3 stays as
  // minimum and maximum. S is never inner, even where T-6 has it twice.
  writeDataBase("EDGE", {.corners = kAreaCorners,
                         .wells = {
                             well("T-1", 1, 1, 1, 1, {bed("X", 0, 5), bed("Y", 5, 10)}),
                             well("T-2", 1, 1, 1, 1, {bed("Y", 0, 3), bed("X", 3, 15), bed("Z", 15, 20)}),
                             well("T-3", 1, 1, 1, 1, {bed("Z", 0, 1), bed("W", 1, 9), bed("V", 9, 10)}),
                             well("T-4", 1, 1, 1, 1, {bed("Z", 0, 1), bed("W", 1, 9), bed("V", 9, 10)}),
                             well("T-5", 1, 1, 1, 1, {bed("S", 0, 7)}),
                             well("T-6", 1, 1, 1, 1, {bed("S", 0, 7), bed("S", 7, 9)}),
                         }});
  ASSERT_EQ(runUtility("10\nEDGE\nEDGE.LST\n12\n"), 0);
  EXPECT_EQ(readText("EDGE.LST"), kHeading + row("X", "    2", "   12.00", "   12.00", "T-2", "   12.00", "T-2") +
                                      row("Y", "    2", "    0.00", "    0.00", "", "    0.00", "") +
                                      row("Z", "    3", "    0.00", "    0.00", "", "    0.00", "") +
                                      row("W", "    2", "    8.00", "    8.00", "T-3", "    8.00", "T-3") +
                                      row("V", "    2", "    0.00", "    0.00", "", "    0.00", "") +
                                      row("S", "    3", "    0.00", "    0.00", "", "    0.00", ""));
}

TEST_F(BedIdTools, MoreIdentifiersThanTheStatisticsHoldLeaveTheListingAlone) {
  std::vector<Well> wells;
  // B0 to B400 are 401 different identifiers, one more than the limit of 400.
  for (int i = 0; i < 401; ++i) wells.push_back(well("W", 1, 1, 1, 1, {bed("B" + std::to_string(i), 0, 1)}));
  writeDataBase("MANY", {.corners = kAreaCorners, .wells = wells});
  // The old text has to survive, which shows that the output is not overwritten before the limit
  // is found to be exceeded.
  writeText("MANY.LST", "an earlier listing");
  ASSERT_EQ(runUtility("10\nMANY\nMANY.LST\n 12\n"), 0);
  EXPECT_TRUE(screensHold("DATA BASE MANY HOLDS MORE THAN 400 BED IDENTIFIERS"));
  EXPECT_EQ(readText("MANY.LST"), "an earlier listing");
}

TEST_F(BedIdTools, TranslationPrintsItsPairsAndQAtTheReviewWritesNothing) {
  // The second line has blanks outside the quotes and one inside them; the printed table shows
  // SHALE and SH without them.
  writeText("TRANS.TXT", "SAND,SANDSTON\r\n \"SHALE \" , SH\r\n");
  // The q is taken as a single key without a return, so the 12 right after it goes to the menu.
  // Lower case works although the prompt shows Q.
  ASSERT_EQ(runUtility("11\nTRANS.TXT\nq12\n"), 0);
  EXPECT_EQ(printed(), "   1 SAND       SANDSTON\r\n   2 SHALE      SH      \r\n");
  EXPECT_TRUE(
      screensHold("REVIEW LIST OF BED REPLACEMENTS BEFORE CONTINUING\n"
                  "HIT RETURN TO CONTINUE, Q TO RETURN TO MENU"));
  // The input name is asked for only after the review, so its absence shows that the option ended
  // there.
  EXPECT_FALSE(screensHold("ENTER INPUT DATA BASE NAME:"));
  EXPECT_FALSE(exists("OUT.NDX"));
}

}  // namespace
}  // namespace qvtest
