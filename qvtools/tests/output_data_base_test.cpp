// Creating the output data base: the answers that cancel, the names that are refused
// or asked again, the replacement of an existing data base, and the header that is
// true from the start.
#include <gtest/gtest.h>

#include <filesystem>

#include "qvtools/output_data_base.h"
#include "qvtools/tests/data_base_fixture.h"

namespace qvtest {
namespace {

using qvtools::CreateStatus;

// Calls createOutputDataBase() with typed replies and checks its status, the beeps, the screens
// and the files left on disk. A case first sets up which files of OLD exist, and FIX is registered
// as an input so that its name can be refused. The last two tests go through the menu instead: one
// stops an option after its output was created, the other names inputs that lack a file.
enum class Existing { None, Pair, IndexOnly, BedsOnly };

// The keys are the replies in order, including the single key that answers a retry message. In the
// table three beeps go with the warning about an existing data base; refused and failing names
// give none.
struct CreateCase {
  const char* name;
  Existing existing;
  std::string keys;
  std::optional<CreateStatus> status;  // nothing: the keys ran out (asked again)
  bool oldFilesKept;                   // OLD.NDX / OLD.BSF as they were
  std::vector<std::string> shown;
  int beeps = 0;
};

// Shown when the folder in the typed name does not exist. The wide gaps belong to the screen line
// and have to match.
const std::string kErrorLine = "AN ERROR       76            HAS OCCURRED(SEE BASICA MANUAL";

// clang-format off
const CreateCase kCases[] = {
    {"an empty reply cancels", Existing::Pair, "\n", CreateStatus::Cancelled, true, {}},
    {"a free name is created", Existing::None, "NEW\n", CreateStatus::Created, true, {}},
    {"an existing data base is kept on N", Existing::Pair, "OLD\nn\n", CreateStatus::Cancelled, true,
     {"A DATA BASE WITH THE NAME OF OLD ALREADY EXISTS", "IF YOU RESPOND Y TO THE QUESTION THAT FOLLOWS, YOU WILL",
      "LOSE ALL DATA STORED IN THE DATA BASE.  SO BE CAREFUL!!!!", "DO YOU WANT TO CONTINUE(Y/N)? n"},
     3},
    {"any answer but Y cancels", Existing::Pair, "OLD\nYES\n", CreateStatus::Cancelled, true, {}, 3},
    {"a lower-case y replaces it", Existing::Pair, "OLD\ny\n", CreateStatus::Created, false, {}, 3},
    {"a lone index file is replaced", Existing::IndexOnly, "OLD\nY\n", CreateStatus::Created, false, {}, 3},
    {"a lone bed file makes the name taken", Existing::BedsOnly, "OLD\nN\n", CreateStatus::Cancelled, true,
     {"A DATA BASE WITH THE NAME OF OLD ALREADY EXISTS"}, 3},
    {"an input is refused whatever the case of its name", Existing::None, "fix\n \n", CreateStatus::Cancelled, true,
     {"DATA BASE fix IS AN INPUT OF THIS OPTION AND CANNOT BE ITS OUTPUT", "HIT ANY KEY TO RETRY"}},
    {"an input is refused under another path", Existing::None, "./sub/../FIX\n \n", CreateStatus::Cancelled, true,
     {"IS AN INPUT OF THIS OPTION"}},
    {"a name in a missing folder shows its error number and is asked again", Existing::None, "NODIR/NEW\n NEW\n",
     CreateStatus::Created, true, {kErrorLine, "HIT ANY KEY TO RETRY"}},
};
// clang-format on

class CreateOutput : public FixtureFolder {};

TEST_F(CreateOutput, AnswersAndTheirResults) {
  // The path ./sub/../FIX needs a real folder to pass through, so that it leads back to the input
  // FIX.
  std::filesystem::create_directory("sub");
  for (const CreateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Cases run in one folder, and a file left by an earlier case would change whether a name
    // counts as taken.
    for (const char* file : {"OLD.NDX", "OLD.BSF", "NEW.NDX", "NEW.BSF"}) std::filesystem::remove(file);
    // The old files hold plain words and no data base, so an index that was kept can be told from
    // one written anew.
    if (c.existing == Existing::Pair || c.existing == Existing::IndexOnly) writeText("OLD.NDX", "old index");
    if (c.existing == Existing::Pair || c.existing == Existing::BedsOnly) writeText("OLD.BSF", "old beds");
    // Taken before the call, to show afterwards that a refused name left the input's index as it
    // was.
    const std::string fixIndex = readText("FIX.NDX");

    // Stays without a value if the routine is cut off by the end of the keys, which is how a case
    // expresses that the name was asked again.
    std::optional<CreateStatus> status;
    std::string name;
    runRoutine(c.keys, [&](qvtools::UtilityState& state) {
      qvtools::FileSet inputs;
      // The input is entered as FIX, while the cases type fix or a longer path to it; the refusal
      // must recognise them as the same data base.
      inputs.addDataBase("FIX");
      qvtools::OutputDataBase output(state.pc.files);
      status = qvtools::createOutputDataBase(state, output, inputs);
      // Copied out here because output exists just inside this function, and the checks on the
      // created files need the name later.
      name = output.name();
    });
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(beeps, c.beeps);
    for (const std::string& text : c.shown) EXPECT_TRUE(screensHold(text)) << text;
    EXPECT_EQ(readText("FIX.NDX"), fixIndex);
    if (c.oldFilesKept) {
      EXPECT_EQ(exists("OLD.NDX"), c.existing == Existing::Pair || c.existing == Existing::IndexOnly);
      EXPECT_EQ(exists("OLD.BSF"), c.existing == Existing::Pair || c.existing == Existing::BedsOnly);
      if (exists("OLD.NDX")) {
        EXPECT_EQ(readText("OLD.NDX"), "old index");
      }
    }
    // The sizes prove that nothing of the old files remains. The bed file starts with five records
    // of 36 bytes, 180 in total, and the header gives 5 as the last bed record, so the first bed
    // added would go to record 6.
    if (status == CreateStatus::Created) {
      // Both files anew, holding a data base of no wells at once.
      StoredDataBase created = readDataBase(name);
      EXPECT_EQ(std::filesystem::file_size(name + ".NDX"), 52u);
      EXPECT_EQ(std::filesystem::file_size(name + ".BSF"), 5u * 36u);
      EXPECT_EQ(created.header.wellCount, 0);
      EXPECT_EQ(created.header.lastBedRecord, 5);
    } else {
      // A cancelled or refused name must not leave a file behind, not even one half of the pair.
      EXPECT_FALSE(exists("NEW.NDX"));
      EXPECT_FALSE(exists("NEW.BSF"));
    }
  }
}

TEST_F(CreateOutput, AnOptionCutShortLeavesADataBaseThatOpens) {
  // The keys run out at the title prompt, after the output was created.
  EXPECT_EQ(runUtility("8\nFIX\nOUT\n"), 3);
  StoredDataBase out = readDataBase("OUT");
  EXPECT_EQ(out.header.wellCount, 0);
  EXPECT_EQ(out.header.lastBedRecord, 5);
}

// A data base needs both files: HALF has its index but no bed file, and NOTHERE has neither and is
// reported by the index. After a report a blank leads back to the prompt, and the empty reply at
// the end cancels the option. The missing files must still be missing then, so asking for an input
// may not create it.
TEST_F(CreateOutput, AMissingInputIsAskedAgainAndNeverCreated) {
  writeText("HALF.NDX", "");
  ASSERT_EQ(runUtility("8\nHALF\n NOTHERE\n \n12\n"), 0);
  EXPECT_TRUE(screensHold("DATA BASE HALF NOT FOUND: FILE HALF.BSF IS MISSING"));
  EXPECT_TRUE(screensHold("DATA BASE NOTHERE NOT FOUND: FILE NOTHERE.NDX IS MISSING"));
  EXPECT_FALSE(exists("HALF.BSF"));
  EXPECT_FALSE(exists("NOTHERE.NDX"));
  EXPECT_FALSE(exists("NOTHERE.BSF"));
}

}  // namespace
}  // namespace qvtest
