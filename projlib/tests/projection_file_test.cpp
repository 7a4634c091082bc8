// Reading the projection parameter file: the items of every code, the codes each
// program accepts, and the files it cannot use, which are reported and never stop the
// program or leave channel 5 open.

#include "projlib/projection_file.h"

#include <gtest/gtest.h>

#include "platform/pc.h"
#include "projlib/tests/projection_test_support.h"

namespace projtest {
namespace {

// A sentinel that no case expects as a value read from a file. The test fills every parameter and
// the centre with it beforehand, so finding 99 afterwards proves that the reader left that slot
// alone.
constexpr double kUntouched = 99;

struct FileCase {
  const char* name;
  // Chooses the list of accepted codes: kQvamendProjections when true, kQvboreProjections when
  // false. Code 9 stands in the table both ways, read with the first and refused with err 1 by the
  // second.
  bool editor;
  // Commas and line ends both separate items, as the one-line code 6 case shows. An angle takes
  // four items, degrees, minutes, seconds and a hemisphere letter of either case: 29,30,0,N gives
  // 29.5, and S or W makes the value negative, so 117,0,0,W gives -117.
  const char* text;
  // 0 when the file is read, 1 for a code the program does not accept, 2 when the items run out or
  // text stands for a number, 3 when all items were read but an axis or scale is out of range.
  int err;
  // Has no effect in rows with err 2, where the test does not compare it.
  int code;
  // The first eight slots are 0 unless read, even for an empty file; the ninth is written only by
  // code 7. Items read before a failure stay: when the file ends inside the second angle, 29.5 is
  // kept and the unfinished 45,30 leaves 0.
  ProjectionParameters p;  // as read (kUntouched where nothing is written)
  // The central longitude, which sits in a different slot of p from code to code: p[2] for code 4,
  // p[3] for code 10, p[4] for codes 2 and 7. Any nonzero err leaves it untouched.
  double centre;
  const char* message;  // on row 25 before the key, "" when the file is read
};

// The rows are positional, so their order must follow the fields of FileCase. A minor axis of 0 is
// accepted (code 13), while a negative one, or one larger than the semi-major axis, gives err 3.
const FileCase kFiles[] = {
    {"code 1",
     false,
     "1\r\n6378.2064\r\n6356.5838\r\n117,0,0,W\r\n0.9996\r\n",
     0,
     1,
     {6378.2064, 6356.5838, -117, 0.9996, 0, 0, 0, 0, kUntouched},
     -117,
     ""},
    {"code 6", false, "6,6371,6371,9,30,0,e,1", 0, 6, {6371, 6371, 9.5, 1, 0, 0, 0, 0, kUntouched}, 9.5, ""},
    {"code 2",
     false,
     "2\n6378.137\n6356.7523\n29,30,0,N\n45,30,0,N\n96,0,0,W\n",
     0,
     2,
     {6378.137, 6356.7523, 29.5, 45.5, -96, 0, 0, 0, kUntouched},
     -96,
     ""},
    {"code 3",
     false,
     "3\n6371\n6371\n33,0,0,S\n45,0,0,S\n70,0,0,E\n",
     0,
     3,
     {6371, 6371, -33, -45, 70, 0, 0, 0, kUntouched},
     70,
     ""},
    {"code 8",
     false,
     "8\n6371\n6371\n20,0,0,N\n60,0,0,N\n0,0,0,E\n",
     0,
     8,
     {6371, 6371, 20, 60, 0, 0, 0, 0, kUntouched},
     0,
     ""},
    {"code 4",
     false,
     "4\n6378.137\n6356.7523\n96,0,0,W\n",
     0,
     4,
     {6378.137, 6356.7523, -96, 0, 0, 0, 0, 0, kUntouched},
     -96,
     ""},
    {"code 5",
     false,
     "5\n6378.137\n6356.7523\n90,0,0,W\n",
     0,
     5,
     {6378.137, 6356.7523, -90, 0, 0, 0, 0, 0, kUntouched},
     -90,
     ""},
    {"code 7",
     false,
     "7\n6378.137\n6356.7523\n0.9996\n40,0,0,N\n115,0,0,W\n47,0,0,N\n122,0,0,W\n35,0,0,N\n110,0,0,W\n",
     0,
     7,
     {6378.137, 6356.7523, 0.9996, 40, -115, 47, -122, 35, -110},
     -115,
     ""},
    {"code 9 in the editor",
     true,
     "9\n6371\n6371\n96,0,0,W\n",
     0,
     9,
     {6371, 6371, -96, 0, 0, 0, 0, 0, kUntouched},
     -96,
     ""},
    {"code 9 in the main program",
     false,
     "9\n6371\n6371\n96,0,0,W\n",
     1,
     9,
     {6371, 6371, 0, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION - HIT ANY KEY TO CONTINUE"},
    {"code 10",
     true,
     "10\n6371\n6371\n40,0,0,N\n100,0,0,W\n",
     0,
     10,
     {6371, 6371, 40, -100, 0, 0, 0, 0, kUntouched},
     -100,
     ""},
    {"code 13, no minor axis",
     true,
     "13\n6371\n0\n90,0,0,S\n0,0,0,E\n",
     0,
     13,
     {6371, 0, -90, 0, 0, 0, 0, 0, kUntouched},
     0,
     ""},
    {"code 14",
     true,
     "14\n6371\n6371\n",
     1,
     14,
     {6371, 6371, 0, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION - HIT ANY KEY TO CONTINUE"},
    {"code far beyond an integer",
     true,
     "1E9\n6371\n6371\n",
     1,
     0,
     {6371, 6371, 0, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION - HIT ANY KEY TO CONTINUE"},
    {"ends in an angle group",
     false,
     "2\n6371\n6371\n29,30,0,N\n45,30\n",
     2,
     2,
     {6371, 6371, 29.5, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "PROJECTION FILE ENDS TOO SOON - HIT ANY KEY TO CONTINUE"},
    {"ends before the axes",
     false,
     "4\n6371\n",
     2,
     0,
     {6371, 0, 0, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "PROJECTION FILE ENDS TOO SOON - HIT ANY KEY TO CONTINUE"},
    {"empty",
     false,
     "",
     2,
     0,
     {0, 0, 0, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "PROJECTION FILE ENDS TOO SOON - HIT ANY KEY TO CONTINUE"},
    {"text for an axis",
     false,
     "3\n6371\nSPHERE\n",
     2,
     0,
     {6371, 0, 0, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "TEXT WHERE A NUMBER BELONGS IN PROJECTION FILE - HIT ANY KEY"},
    {"text for minutes",
     false,
     "4\n6371\n6371\n96,W,0,0\n",
     2,
     4,
     {6371, 6371, 0, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "TEXT WHERE A NUMBER BELONGS IN PROJECTION FILE - HIT ANY KEY"},
    {"semi-major axis 0",
     false,
     "4\n0\n0\n96,0,0,W\n",
     3,
     4,
     {0, 0, -96, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE"},
    {"minor axis larger",
     false,
     "2\n6356\n6378\n29,30,0,N\n45,30,0,N\n96,0,0,W\n",
     3,
     2,
     {6356, 6378, 29.5, 45.5, -96, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE"},
    {"minor axis negative",
     false,
     "5\n6378\n-6356\n90,0,0,W\n",
     3,
     5,
     {6378, -6356, -90, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE"},
    {"transverse scale 0",
     false,
     "1\n6378\n6356\n117,0,0,W\n0\n",
     3,
     1,
     {6378, 6356, -117, 0, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE"},
    {"oblique scale 0",
     false,
     "7\n6371\n6371\n0\n40,0,0,N\n115,0,0,W\n47,0,0,N\n122,0,0,W\n35,0,0,N\n110,0,0,W\n",
     3,
     7,
     {6371, 6371, 0, 40, -115, 47, -122, 35, -110},
     kUntouched,
     "INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE"},
    {"sphere radius 0",
     true,
     "11\n0\n0\n40,0,0,N\n100,0,0,W\n",
     3,
     11,
     {0, 0, 40, -100, 0, 0, 0, 0, kUntouched},
     kUntouched,
     "INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE"},
};

// The case by its name in the test list, not as the bytes of its fields.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// ScratchFolder is already the gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ProjectionFileTest : public ScratchFolder, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ProjectionFileTest, ReadsOrReportsAndClosesChannel5) {
  const FileCase& c = GetParam();
  writeText("TEST.PRJ", c.text);
  std::string screens;
  // One key is enough, since a failing case shows a single message and waits once.
  auto pc = platform::makeScriptedPc("x", &screens);
  projlib::DmsSignMemory memory;
  // No row expects -1, so a reader that never sets err fails the comparison below.
  int code = -1, err = -1;
  ProjectionParameters p;
  p.fill(kUntouched);
  double centre = kUntouched;
  int status = pc->run([&](platform::Pc& m) {
    // The test opens the channel but the reader has to close it, on success and on every error
    // alike.
    m.files.open(5, "TEST.PRJ", platform::FileMode::Input);
    projlib::readProjectionFile(m, memory, c.editor ? projlib::kQvamendProjections : projlib::kQvboreProjections, code,
                                p, centre, err);
    // Checked while the program is still running, so that it sees what the reader itself left
    // open.
    EXPECT_FALSE(m.files.isOpen(5));
  });
  // A file that cannot be used must still let the program end normally.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err, c.err);
  if (c.err != 2) {
    EXPECT_EQ(code, c.code);
  }
  // All nine slots are compared, the untouched ones too; the failure text counts from 1, so p[0]
  // is reported as P(1).
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(p[i], c.p[i]) << "P(" << i + 1 << ")";
  EXPECT_DOUBLE_EQ(centre, c.centre);
  if (*c.message) {
    // Shown on row 25, the key taken at column 78, and the screen cleared after it.
    EXPECT_NE(screens.find(std::string(c.message) + "\n"), std::string::npos) << screens;
    // Holds for a row of blanks as well as for an empty string.
    EXPECT_EQ(pc->screen.rowText(25).find_first_not_of(' '), std::string::npos);
  } else {
    // Every message in the table contains these words, so this one search rules out all of them.
    EXPECT_EQ(screens.find("HIT ANY KEY"), std::string::npos);
  }
}

// gtest allows only letters, digits and underscores in these names and needs them unique, so two
// rows must not differ merely in punctuation or spacing.
INSTANTIATE_TEST_SUITE_P(Files, ProjectionFileTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace projtest
