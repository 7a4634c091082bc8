// Input data bases whose files are damaged or may only be read, and outputs that a
// full disk cuts short: what the utility tells, what it writes, and that the menu
// comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/testing/file_limits.h"
#include "qvtools/tests/data_base_fixture.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

class DamagedFiles : public FixtureFolder {
 protected:
  // FIX's header with a number changed.
  static void storeHeader(const std::function<void(biolib::DataBaseHeader&)>& change) {
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase("FIX");
    biolib::DataBaseHeader h = db.readHeader();
    change(h);
    db.writeHeader(h);
    db.close();
  }
  // The keys after the names answer what the option tells before it exports.
  std::string exportOf(const std::string& dataBase, const std::string& file = "OUT.TXT",
                       const std::string& keysAfter = "") {
    fs::remove(file);
    EXPECT_EQ(runUtility("2\n" + dataBase + "\n" + file + "\n" + keysAfter + "12\n"), 0);
    return exists(file) ? readText(file) : std::string();
  }
};

// FIX holds 13 wells (14 index records) and 24 bed records; E-5, the last well with
// beds, has records 21 to 24.
TEST_F(DamagedFiles, AHeaderThatClaimsMoreThanTheFilesHoldIsToldAndTheWellsThereAreUsed) {
  const std::string intact = exportOf("FIX");
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::string told;
  } cases[] = {
      {"a flipped bit in WellCount", [] { storeHeader([](biolib::DataBaseHeader& h) { h.wellCount = 786432; }); },
       "FIX.NDX HOLDS 13 WELL RECORDS, ITS HEADER SAYS 786432"},
      {"an index cut inside a well's record, after the last well with beds",
       [] { fs::resize_file("FIX.NDX", 13 * 52 + 30); }, "FIX.NDX HOLDS 12 WELL RECORDS, ITS HEADER SAYS 13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeDataBase("FIX",
                  {.title = "FIXTURE AREA", .corners = kAreaCorners, .variableCount = 3, .wells = fixtureWells()});
    c.damage();
    EXPECT_EQ(exportOf("FIX", "OUT.TXT", " "), intact);
    EXPECT_TRUE(screensHold(c.told + "\nHIT ANY KEY TO CONTINUE"));
  }
}

TEST_F(DamagedFiles, ABedRunPastTheEndOfTheBedFileIsToldBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::string keys;
    std::string told;
  } cases[] = {
      // The header is told of first, when the input is opened.
      {"a bed file cut inside the last run", [] { fs::resize_file("FIX.BSF", 22 * 36); }, "2\nFIX\nOUT.TXT\n ",
       "FIX.BSF ENDS AT RECORD 22, ITS HEADER SAYS 24\nHIT ANY KEY TO CONTINUE\n"
       "WELL E-5 HAS BED RECORDS 21 TO 24, BUT FIX.BSF ENDS AT RECORD 22"},
      {"a pointer beyond any record",
       [] {
         platform::FileChannels files;
         biolib::DataBase db(files);
         db.openDataBase("FIX");
         biolib::WellRecord w = db.readWell(7);
         w.firstBedRecord = w.lastBedRecord = 1e30f;
         db.writeWell(7, w);
       },
       "8\nFIX\n", "WELL F-6 HAS BED RECORDS 1E+30 TO 1E+30, BUT FIX.BSF ENDS AT RECORD 24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeDataBase("FIX",
                  {.title = "FIXTURE AREA", .corners = kAreaCorners, .variableCount = 3, .wells = fixtureWells()});
    c.damage();
    ASSERT_EQ(runUtility(c.keys + " 12\n"), 0);
    EXPECT_TRUE(screensHold(c.told + "\nNOTHING HAS BEEN WRITTEN\nHIT ANY KEY TO CONTINUE"));
    EXPECT_FALSE(exists("OUT.TXT"));
    EXPECT_FALSE(screensHold("ENTER OUTPUT DATA BASE NAME:"));
  }
}

// The empty pair that an interrupted start of a data base leaves is no input.
TEST_F(DamagedFiles, AnIndexWithoutItsHeaderIsNotADataBase) {
  writeText("EMPTY.NDX", "");
  writeText("EMPTY.BSF", "");
  ASSERT_EQ(runUtility("2\nEMPTY\n \n12\n"), 0);
  EXPECT_TRUE(screensHold("FILE EMPTY.NDX HOLDS NO HEADER: IT IS NOT A DATA BASE\nHIT ANY KEY TO RETRY"));
  EXPECT_FALSE(screensHold("ENTER FILENAME FOR OUTPUT ASCII DATA:"));
}

// On read-only media, or without the permission to write it, an input is read as any
// other; only the output needs a place that takes it.
TEST_F(DamagedFiles, AnInputThatMayOnlyBeReadIsRead) {
  const std::string intact = exportOf("FIX");
  fs::create_directory("OUTPUTS");
  fs::permissions("OUTPUTS", fs::perms::all);
  for (const char* file : {"FIX.NDX", "FIX.BSF"}) fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
  platform::testing::ActingAsOrdinaryUser::openToOthers(dir_);
  platform::testing::ActingAsOrdinaryUser ordinaryUser;
  EXPECT_EQ(exportOf("FIX", "OUTPUTS/OUT.TXT"), intact);
  EXPECT_FALSE(screensHold("AN ERROR"));
}

// A write that fails inside an option (a full disk) is told with the file it failed on
// and what the output holds; the menu comes back, and the output opens as a data base
// of the wells it holds.
TEST_F(DamagedFiles, AnOutputCutShortByAFullDiskIsToldWithWhatItHolds) {
  const std::string exported = exportOf("FIX");
  writeText("IN.TXT", exported);
  // The index and the title and corners fit; the beds of the third well kept do not.
  const rlim_t dataBaseLimit = 9 * 36;
  // The exchange file's first six lines and its first two wells (A-1 and C-3) fit.
  std::size_t afterTwoWells = 0;
  for (int lines = 0; lines < 6 + 4 + 1; ++lines) afterTwoWells = exported.find("\r\n", afterTwoWells) + 2;
  struct Case {
    const char* name;
    std::string keys;
    rlim_t limit;
    std::string failedFile;
    std::string held;
    std::vector<std::string> outputWells;
  } cases[] = {
      {"option 8", "8\nFIX\nOUT\nTITLE\n", dataBaseLimit, "OUT.BSF", "OUTPUT OUT HOLDS 2 OF 6 WELLS", {"A-1", "C-3"}},
      {"option 3", "3\nIN.TXT\nOUT\n", dataBaseLimit, "OUT.BSF", "OUTPUT OUT HOLDS 2 OF 9 WELLS", {"A-1", "C-3"}},
      {"option 2", "2\nFIX\nOUT.TXT\n", afterTwoWells + 10, "OUT.TXT", "OUTPUT OUT.TXT HOLDS 2 OF 9 WELLS", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* file : {"OUT.NDX", "OUT.BSF", "OUT.TXT"}) fs::remove(file);
    {
      platform::testing::FileSizeLimit fullDisk(c.limit);
      ASSERT_EQ(runUtility(c.keys + " 12\n"), 0);
    }
    EXPECT_TRUE(screensHold("AN ERROR       61            HAS OCCURRED(SEE BASICA MANUAL\nFILE " + c.failedFile +
                            ": Disk full\n" + c.held + "\nHIT ANY KEY TO CONTINUE"));
    // The menu came back: its choice 12 ended the program.
    EXPECT_TRUE(screensHold("ENTER CHOICE BY NUMBER: 12"));
    if (!c.outputWells.empty()) {
      EXPECT_EQ(readDataBase("OUT").wellIds(), c.outputWells);
    }
  }
  // What the exchange file holds of its wells is whole.
  EXPECT_EQ(readText("OUT.TXT"), exported.substr(0, afterTwoWells + 10));
}

}  // namespace
}  // namespace qvtest
