// The demonstration data set: scripts/make-examples builds its data base from the
// exchange file with the built qvtools, and the data base opens and lists its wells.
#include <gtest/gtest.h>

#include <set>

#include "platform/testing/run_program.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/text_items.h"
#include "qvtools/tests/utility_fixture.h"

namespace qvtest {
namespace {

class Examples : public UtilityFolder {};

TEST_F(Examples, MakeExamplesBuildsADataBaseThatOpensAndListsItsWells) {
  const std::string root = QV_SOURCE_DIR;
  platform::testing::ProgramOptions options;
  options.args = {root + "/scripts/make-examples", std::string(QV_BINARY_DIR) + "/qvtools/qvtools", dir_.string()};
  options.environment = {"PATH=/usr/bin:/bin"};
  auto run = platform::testing::runProgramBinary("/bin/bash", "", options);
  ASSERT_EQ(run.status, 0) << run.screens << run.errors;

  StoredDataBase demo = readDataBase("DEMO");
  EXPECT_EQ(demo.header.title, "CEDAR FLATS 7.5 MINUTE QUADRANGLE   ");
  EXPECT_EQ(demo.header.variableCount, 3);
  EXPECT_EQ(demo.wellIds(), (std::vector<std::string>{"CF-01", "CF-02", "CF-03", "CF-04", "CF-05", "CF-06", "CF-07",
                                                      "CF-08", "CF-09", "CF-10", "MW-11A", "RANCH-12"}));
  // Every well lies on the map, and every bed is one of the bed file's.
  platform::FileChannels files;
  files.open(5, "DEMO.BED", platform::FileMode::Input);
  qvcommon::BedIdTable table;
  ASSERT_EQ(qvcommon::readBedIdentifiers(files, 5, table), "");
  std::set<std::string> known;
  for (const auto& entry : table.entries) known.insert(trimmed(entry.id));
  const auto& corners = demo.header.corners;
  for (const StoredWell& w : demo.wells) {
    SCOPED_TRACE(w.record.wellId);
    EXPECT_GT(w.record.latitude, corners[1].latitude);
    EXPECT_LT(w.record.latitude, corners[0].latitude);
    EXPECT_GT(w.record.longitude, corners[0].longitude);
    EXPECT_LT(w.record.longitude, corners[3].longitude);
    EXPECT_FALSE(w.beds.empty());
    for (const Bed& b : w.beds) EXPECT_TRUE(known.contains(trimmed(b.id))) << b.id;
  }
  // The projection's central meridian runs through the map.
  files.open(5, "DEMO.PRJ", platform::FileMode::Input);
  qvcommon::ItemReader prj(files.input(5));
  EXPECT_EQ(prj.readInteger(), 1);
  EXPECT_EQ(prj.readNumber(), 6378.2064);
  EXPECT_EQ(prj.readNumber(), 6356.5838);
  double meridian = -(prj.readNumber() + prj.readNumber() / 60 + prj.readNumber() / 3600);
  EXPECT_EQ(prj.readString(), "W");
  EXPECT_GT(meridian, corners[0].longitude);
  EXPECT_LT(meridian, corners[3].longitude);
  files.close(5);

  // Listed through the export, the data base is its exchange file again.
  ASSERT_EQ(runUtility("2\nDEMO\nLISTED.TXT\n12\n"), 0);
  EXPECT_EQ(readText("LISTED.TXT"), readText(root + "/examples/DEMO.TXT"));
}

}  // namespace
}  // namespace qvtest
