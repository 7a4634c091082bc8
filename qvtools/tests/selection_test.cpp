// The options that copy wells into a new data base, driven through the menu: which
// wells and beds each one writes, and the header it gives the output.
#include <gtest/gtest.h>

#include <map>

#include "qvcommon/console.h"
#include "qvtools/tests/data_base_fixture.h"

namespace qvtest {
namespace {

using Corners = std::array<biolib::LatLon, 4>;
// Runs the copying options from the menu against the data bases FIX and SMALL, and compares the
// output with the wells they were made from. A case names the source well and its expected bed
// identifiers; positions, depths and variables are looked up in the fixture, and the bed record
// numbers are worked out while walking through the output. Expected wells therefore have to be
// listed in output order. These corners are those of the input, which an option passes on unless
// it is given others.
const Corners kInputCorners = {{{39.0, -105.0}, {38.5, -105.0}, {38.5, -104.5}, {39.0, -104.5}}};

struct ExpectedWell {
  std::string dataBase;  // where it comes from
  int record;            // its well number there, from 1
  std::vector<std::string> bedIds;
};

// The keys run up to the end of the option, and the test adds the 12 that leaves the menu. Corners
// may be omitted where the input's are expected.
struct SelectionCase {
  const char* name;
  std::map<std::string, std::string> files;
  std::string keys;
  std::vector<ExpectedWell> wells;
  const char* title;
  float variableCount;
  Corners corners = kInputCorners;
};

// The lists are built on the first call and kept, so references to their wells stay valid for the
// whole run. A name other than FIX gives the wells of SMALL.
const std::vector<Well>& wellsOf(const std::string& dataBase) {
  static const std::vector<Well> fix = fixtureWells();
  static const std::vector<Well> small = smallWells();
  return dataBase == "FIX" ? fix : small;
}

// The border's extent goes through single precision on its way to the header. 38.945 as a double
// is not equal to the single nearest to it, so the expected corners have to be narrowed in the
// same way.
float f(double value) { return static_cast<float>(value); }

// A rectangle, in decimals from 38.88 to 38.945 north and from 104.785 to 104.83 west: 52 minutes
// 48 seconds are 0.88 degrees, and 47 minutes 6 seconds are 0.785.
const std::string kBorder =
    "38,52,48,N,104,49,48,W\r\n"
    "38,52,48,N,104,47,6,W\r\n"
    "38,56,42,N,104,47,6,W\r\n"
    "38,56,42,N,104,49,48,W\r\n";

// Option 1 writes in data base order, not list order. F-6 names two wells, records 6 and 7, and
// both are copied; D-4 and K-11 are listed but give no output. Record 3 has an empty run, which
// options 5 and 8 keep and option 11 leaves out. In option 11 SAND takes its first pair and
// ignores SAND,XX, and COAL becomes SHALE without going on to SH, so a replaced identifier is not
// looked up again.
const SelectionCase kCases[] = {
    {"option 1: listed wells, those without beds too, deleted ones never; a listed name twice is one copy",
     {{"WELLS.LST", "A-1\r\nB-2\r\nE-5\r\nF-6\r\nD-4\r\nK-11\r\nE-5\r\n"}},
     "1\nFIX\nWELLS.LST\nOUT\nSUBSET\n\n",
     {{"FIX", 1, {"ALLUV", "SAND", "SHALE"}},
      {"FIX", 2, {}},
      {"FIX", 6, {"SAND", "SHALE"}},
      {"FIX", 7, {"COAL", "SAND"}},
      {"FIX", 12, {"ALLUV", "SAND", "SHALE", "COAL"}}},
     "SUBSET",
     3},
    {"option 4: wells inside the border, input corners",
     {{"BORDER.TXT", kBorder}},
     "4\nFIX\nBORDER.TXT\nN\nOUT\nTRIMMED\n",
     {{"FIX", 1, {"ALLUV", "SAND", "SHALE"}},
      {"FIX", 6, {"SAND", "SHALE"}},
      {"FIX", 12, {"ALLUV", "SAND", "SHALE", "COAL"}}},
     "TRIMMED",
     3},
    {"option 4: a lower-case y takes the border's extent as the corners",
     {{"BORDER.TXT", kBorder}},
     "4\nFIX\nBORDER.TXT\ny\nOUT\nTRIMMED\n",
     {{"FIX", 1, {"ALLUV", "SAND", "SHALE"}},
      {"FIX", 6, {"SAND", "SHALE"}},
      {"FIX", 12, {"ALLUV", "SAND", "SHALE", "COAL"}}},
     "TRIMMED",
     3,
     {{{f(38.945), f(-104.83)}, {f(38.88), f(-104.83)}, {f(38.88), f(-104.785)}, {f(38.945), f(-104.785)}}}},
    {"option 5: every well with a run of each input in turn, typed title, corners and variables",
     {},
     "5\nOUT\nMERGED\n39,0,0,N,105,0,0,W\n38,30,0,n,105,0,0,w\n38,30,0,N,104,30,0,W\n39,0,0,N,104,30,0,W\n4\n"
     "FIX\nSMALL\n\n",
     {{"FIX", 1, {"ALLUV", "SAND", "SHALE"}},
      {"FIX", 3, {}},
      {"FIX", 6, {"SAND", "SHALE"}},
      {"FIX", 7, {"COAL", "SAND"}},
      {"FIX", 8, {"SAND"}},
      {"FIX", 9, {"COAL"}},
      {"FIX", 10, {"SAND"}},
      {"FIX", 11, {"SHALE"}},
      {"FIX", 12, {"ALLUV", "SAND", "SHALE", "COAL"}},
      {"SMALL", 1, {"SAND"}},
      {"SMALL", 2, {"COAL", "SHALE", "COAL"}},
      {"SMALL", 3, {"ALLUV"}}},
     "MERGED",
     4},
    {"option 6: wells holding a listed bed, with all their beds",
     {{"BEDS.LST", "COAL\r\n"}},
     "6\nFIX\nBEDS.LST\nOUT\nWITH COAL\n",
     {{"FIX", 7, {"COAL", "SAND"}}, {"FIX", 9, {"COAL"}}, {"FIX", 12, {"ALLUV", "SAND", "SHALE", "COAL"}}},
     "WITH COAL",
     3},
    {"option 7: the same wells with the listed beds only, in their order",
     {{"BEDS.LST", "COAL\r\nALLUV\r\n"}},
     "7\nFIX\nBEDS.LST\nOUT\nCOAL AND ALLUVIUM\n",
     {{"FIX", 1, {"ALLUV"}}, {"FIX", 7, {"COAL"}}, {"FIX", 9, {"COAL"}}, {"FIX", 12, {"ALLUV", "COAL"}}},
     "COAL AND ALLUVIUM",
     3},
    {"option 7: a listed bed met twice in a well is kept twice, in its order",
     {{"BEDS.LST", "COAL\r\n"}},
     "7\nSMALL\nBEDS.LST\nOUT\nCOAL TWICE\n",
     {{"SMALL", 2, {"COAL", "COAL"}}},
     "COAL TWICE",
     2},
    {"option 8: no well with a zero top elevation, total depth or location",
     {},
     "8\nFIX\nOUT\nCHECKED\n",
     {{"FIX", 1, {"ALLUV", "SAND", "SHALE"}},
      {"FIX", 3, {}},
      {"FIX", 6, {"SAND", "SHALE"}},
      {"FIX", 7, {"COAL", "SAND"}},
      {"FIX", 11, {"SHALE"}},
      {"FIX", 12, {"ALLUV", "SAND", "SHALE", "COAL"}}},
     "CHECKED",
     3},
    {"option 11: identifiers replaced by the first pair that names them, once",
     {{"TRANS.TXT", "SAND,SANDSTON\r\nSHALE,SH\r\nSAND,XX\r\nCOAL,SHALE\r\n"}},
     "11\nTRANS.TXT\n\nFIX\nOUT\nTRANSLATED\n",
     {{"FIX", 1, {"ALLUV", "SANDSTON", "SH"}},
      {"FIX", 6, {"SANDSTON", "SH"}},
      {"FIX", 7, {"SHALE", "SANDSTON"}},
      {"FIX", 8, {"SANDSTON"}},
      {"FIX", 9, {"SHALE"}},
      {"FIX", 10, {"SANDSTON"}},
      {"FIX", 11, {"SH"}},
      {"FIX", 12, {"ALLUV", "SANDSTON", "SH", "SHALE"}}},
     "TRANSLATED",
     3},
};

class Selection : public FixtureFolder {};

TEST_F(Selection, EachOptionWritesItsWellsBedsAndHeader) {
  for (const SelectionCase& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, text] : c.files) writeText(name, text);
    // The cases share one output name, and an existing OUT would bring a question that the keys do
    // not answer.
    std::filesystem::remove("OUT.NDX");
    std::filesystem::remove("OUT.BSF");
    // On failure the last 3000 characters of the screens are shown, which is where the run
    // stopped.
    ASSERT_EQ(runUtility(c.keys + "12\n"), 0) << screens.substr(screens.size() > 3000 ? screens.size() - 3000 : 0);
    StoredDataBase out = readDataBase("OUT");

    EXPECT_EQ(out.header.wellCount, static_cast<float>(c.wells.size()));
    EXPECT_EQ(out.header.headerWord2, 5.0f);
    EXPECT_EQ(out.header.variableCount, c.variableCount);
    EXPECT_EQ(out.header.title, qvcommon::fixWidth(c.title, 36));
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(out.header.corners[i].latitude, c.corners[i].latitude) << i;
      EXPECT_EQ(out.header.corners[i].longitude, c.corners[i].longitude) << i;
    }

    // The loop below indexes both lists together, so a different number of wells has to end the
    // test here.
    ASSERT_EQ(out.wells.size(), c.wells.size());
    // The value that stands for no beds yet; the first run starts one record after it.
    float lastBed = biolib::kNoBedsLastRecord;
    for (std::size_t i = 0; i < c.wells.size(); ++i) {
      SCOPED_TRACE("output well " + std::to_string(i + 1));
      // Well numbers in the table count from 1, the fixture's list from 0.
      const Well& from = wellsOf(c.wells[i].dataBase)[static_cast<std::size_t>(c.wells[i].record - 1)];
      // Runs follow each other from record 6 on; a well without beds has an empty run.
      float lastOfRun = lastBed + static_cast<float>(c.wells[i].bedIds.size());
      EXPECT_EQ(out.wells[i].record, (biolib::WellRecord{.wellId = qvcommon::fixWidth(from.id, 12),
                                                         .topElevation = from.topElevation,
                                                         .totalDepth = from.totalDepth,
                                                         .firstBedRecord = lastBed + 1,
                                                         .lastBedRecord = lastOfRun,
                                                         .latitude = from.latitude,
                                                         .longitude = from.longitude,
                                                         .bearing = from.bearing,
                                                         .plunge = from.plunge}));
      lastBed = out.wells[i].record.lastBedRecord;

      std::vector<std::string> ids;
      for (const Bed& b : out.wells[i].beds) {
        ids.push_back(trimmed(b.id));
        // Each bed keeps its depths and variables (tops are unique within a well).
        bool found = false;
        // Beds are matched by their top because option 11 changes the identifiers and option 7
        // leaves beds out, so neither the name nor the position leads back to the source.
        for (const Bed& source : from.beds) {
          if (source.top != b.top) continue;
          found = true;
          EXPECT_EQ(b.bottom, source.bottom);
          EXPECT_EQ(b.values, source.values);
        }
        EXPECT_TRUE(found) << b.id;
      }
      // The comparison includes the order, so a bed that was moved or doubled fails even if its
      // depths are right.
      EXPECT_EQ(ids, c.wells[i].bedIds);
    }
    // The header must end where the last run ends. For option 1 that is 5 + 3 + 0 + 2 + 2 + 4 =
    // 16.
    EXPECT_EQ(out.header.lastBedRecord, lastBed);
    // The inputs are untouched.
    EXPECT_EQ(readDataBase("FIX").wells.size(), fixtureWells().size());
  }
}

TEST_F(Selection, OptionOneCountsListedNamesAndCopiedWells) {
  writeText("WELLS.LST", "A-1\r\nE-5\r\nNONE\r\nE-5\r\n");
  ASSERT_EQ(runUtility("1\nFIX\nWELLS.LST\nOUT\nSUBSET\n\n12\n"), 0);
  // The input count is that of the lines in the list, including NONE, which matches no well, and
  // the second E-5. The output count is that of the wells written.
  EXPECT_TRUE(screensHold("INPUT COUNT=  4   OUTPUT COUNT=  2"));
  EXPECT_EQ(readDataBase("OUT").wellIds(), (std::vector<std::string>{"A-1", "E-5"}));
}

// Option 8 leaves B-2 out when it reads FIX, where the well has no run. The copy made by option 1
// has an empty run instead, so option 8 accepts it from SUB, and the result again has the run 6 to
// 5.
TEST_F(Selection, AWellWithoutBedsCopiedByOptionOneIsCopiedAgainWithNoBeds) {
  writeText("WELLS.LST", "B-2\r\n");
  ASSERT_EQ(runUtility("1\nFIX\nWELLS.LST\nSUB\nSUBSET\n\n8\nSUB\nOUT\nCHECKED\n12\n"), 0);
  StoredDataBase out = readDataBase("OUT");
  ASSERT_EQ(out.wellIds(), std::vector<std::string>{"B-2"});
  EXPECT_EQ(out.wells[0].record.firstBedRecord, 6);
  EXPECT_EQ(out.wells[0].record.lastBedRecord, 5);
}

// The 9 is refused as a variable count and 2 is typed in its place. The names out and NOWHERE are
// each followed by a blank that answers the message, SMALL is merged, and the empty reply ends the
// list of inputs.
TEST_F(Selection, MergeAsksAgainForAnInputThatIsTheOutputOrMissing) {
  ASSERT_EQ(runUtility("5\nOUT\nM\n39,0,0,N,105,0,0,W\n38,30,0,N,105,0,0,W\n38,30,0,N,104,30,0,W\n"
                       "39,0,0,N,104,30,0,W\n9\n2\nout\n NOWHERE\n SMALL\n\n12\n"),
            0);
  EXPECT_TRUE(screensHold("THE NUMBER OF NUMERIC VARIABLES IS 0 TO 5"));
  EXPECT_TRUE(screensHold("DATA BASE out IS THE OUTPUT OF THIS OPTION"));
  EXPECT_TRUE(screensHold("DATA BASE NOWHERE NOT FOUND: FILE NOWHERE.NDX IS MISSING"));
  EXPECT_FALSE(exists("NOWHERE.NDX"));
  StoredDataBase out = readDataBase("OUT");
  EXPECT_EQ(out.header.variableCount, 2);
  // The A-1 here is the third well of SMALL, not the A-1 of FIX, which is not merged in this test.
  EXPECT_EQ(out.wellIds(), (std::vector<std::string>{"S-1", "S-2", "A-1"}));
}

TEST_F(Selection, TrimKeepsWellsOnTheBorderAndLeavesThoseWithoutARunOut) {
  // Wells are given with latitude before longitude, so EDGE lies on the side at longitude 0 and
  // OUTSIDE is half a degree past the side at longitude 1. NORUN has the position of INSIDE, so
  // its missing run is the sole reason for it to be left out.
  writeDataBase(
      "GRID", {.corners = kAreaCorners,
               .wells = {well("INSIDE", 1, 1, 0.5, 0.5, {bed("B", 0, 1)}), well("EDGE", 1, 1, 0.5, 0, {bed("B", 0, 1)}),
                         well("VERTEX", 1, 1, 1, 1, {bed("B", 0, 1)}),
                         well("OUTSIDE", 1, 1, 0.5, 1.5, {bed("B", 0, 1)}), well("NORUN", 1, 1, 0.5, 0.5)}});
  // The unit square, with lower-case hemisphere letters.
  writeText("SQUARE.TXT", "0,0,0,n,0,0,0,e\r\n0,0,0,N,1,0,0,E\r\n1,0,0,N,1,0,0,e\r\n1,0,0,n,0,0,0,E\r\n");
  ASSERT_EQ(runUtility("4\nGRID\nSQUARE.TXT\nN\nOUT\nT\n12\n"), 0);
  EXPECT_EQ(readDataBase("OUT").wellIds(), (std::vector<std::string>{"INSIDE", "EDGE", "VERTEX"}));
}

}  // namespace
}  // namespace qvtest
