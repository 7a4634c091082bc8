// Both programs, run as a user runs them on scripted keys, on damaged copies of the
// demonstration data base: qvbore lists every well with its beds on the printer and
// qvtools checks every bed against the bed file's identifiers. Each damaged well is
// reported, every other well is listed, the program goes on to its menu and ends
// there, the sanitizers of the build (if any) say nothing, and not a byte of the data
// base is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/run_program.h"
#include "platform/testing/scratch_files.h"

namespace qvtest {
namespace {

using platform::testing::ProgramOptions;
using platform::testing::ProgramRun;
using platform::testing::runProgramBinary;

const std::string kSource = QV_SOURCE_DIR;
const std::string kBinary = QV_BINARY_DIR;
const std::vector<std::string> kWells = {"CF-01", "CF-02", "CF-03", "CF-04", "CF-05",  "CF-06",
                                         "CF-07", "CF-08", "CF-09", "CF-10", "MW-11A", "RANCH-12"};

// The two files of a data base as bytes, with the fields the damages change.
struct Pair {
  std::string index;
  std::string beds;

  static constexpr std::size_t kWellLength = 52, kBedLength = 36;
  // Well i from 1 is record i + 1 of the index.
  std::size_t well(int i) const { return static_cast<std::size_t>(i) * kWellLength; }
  float single(std::size_t at) const {
    float v;
    std::memcpy(&v, index.data() + at, 4);
    return v;
  }
  void setSingle(std::size_t at, float v) { std::memcpy(index.data() + at, &v, 4); }
  float firstBed(int i) const { return single(well(i) + 20); }
  float lastBed(int i) const { return single(well(i) + 24); }
  void setRun(int i, float first, float last) {
    setSingle(well(i) + 20, first);
    setSingle(well(i) + 24, last);
  }
  long bedRecords() const { return static_cast<long>(beds.size() / kBedLength); }
  // count more bed records after the last, copies of the well's own first bed, and
  // the well pointed at them.
  void longRun(int i, int count) {
    std::string bed = beds.substr(static_cast<std::size_t>(firstBed(i) - 1) * kBedLength, kBedLength);
    long first = bedRecords() + 1;
    for (int k = 0; k < count; ++k) beds += bed;
    setRun(i, static_cast<float>(first), static_cast<float>(first + count - 1));
  }
};

// Bytes from a fixed seed, so every run damages the same way.
void randomBytes(std::string& bytes, std::size_t from, std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  for (std::size_t k = 0; k < count; ++k) bytes[from + k] = static_cast<char>(random() & 0xFF);
}

// The keys of the two runs: for qvbore the bed file named by default, option 8 on the
// printer for all wells, the end; for qvtools option 9 against the list, the end. A
// report that waits for a key takes one more.
const std::string kListingKeys = "\n8\nP\nALL\n\n13\n";
const std::string kCheckKeys = "9\nVALID.LST\nDEMO\n12\n";

struct Damage {
  const char* name;
  std::function<void(Pair&)> apply;
  // The wells whose own lines may not show (their identifiers are damaged).
  std::vector<std::string> unnamed;
  // Lines the listing of qvbore must hold, and the screens or printer of qvtools.
  std::vector<std::string> listed;
  std::vector<std::string> checked;
  std::string listingKeys = kListingKeys;
  std::string checkKeys = kCheckKeys;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamages[] = {
    {"a bed run longer than the main program holds",
     [](Pair& p) { p.longRun(3, 300); },
     {},
     {"WELL CF-03 HAS 300 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ"},
     {}},
    {"a bed run longer than the utility holds",
     [](Pair& p) { p.longRun(3, 450); },
     {},
     {"WELL CF-03 HAS 450 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ"},
     {"WELL CF-03 HAS 450 BED RECORDS, MORE THAN THE 400 THAT CAN BE READ", "NOTHING HAS BEEN PRINTED"},
     kListingKeys,
     "9\nVALID.LST\nDEMO\n\n12\n"},
    {"random bytes over the title and the corners", [](Pair& p) { randomBytes(p.beds, 0, 5 * 36, 1); }, {}, {}, {}},
    // Everything of CF-04's record but its bed run.
    {"random bytes over a well's identifier, position, elevation and depth",
     [](Pair& p) {
       randomBytes(p.index, p.well(4), 20, 2);
       randomBytes(p.index, p.well(4) + 28, 24, 3);
     },
     {"CF-04"},
     {},
     {}},
    // CF-02's beds: identifiers, depths and values; each bed is then unknown.
    {"random bytes over the beds of a well",
     [](Pair& p) {
       auto first = static_cast<std::size_t>(p.firstBed(2) - 1), last = static_cast<std::size_t>(p.lastBed(2));
       for (std::size_t r = first; r < last; ++r) randomBytes(p.beds, r * 36, 8, 4 + static_cast<unsigned>(r));
       randomBytes(p.beds, first * 36 + 8, (last - first) * 36 - 8, 5);
     },
     {},
     {},
     {"CF-02        BED "}},
    {"numbers no single can be read as",
     [](Pair& p) {
       for (std::size_t at : {12, 16, 44, 48}) p.setSingle(p.well(5) + at, at % 8 ? NAN : INFINITY);
       std::memset(p.index.data() + p.well(5) + 28, 0xFF, 16);  // latitude and longitude NaN
     },
     {},
     {"CF-05         ***          S  ***          W    %NAN    %INF    %NAN    %INF"},
     {}},
    {"a number of variables beyond the five a bed holds", [](Pair& p) { p.setSingle(12, 1e9f); }, {}, {}, {}},
    {"bed pointers past the end of the bed file",
     [](Pair& p) { p.setRun(5, 500, 505); },
     {},
     {"WELL CF-05 HAS BED RECORDS 500 TO 505, BUT DEMO.BSF ENDS AT RECORD 74"},
     {"WELL CF-05 HAS BED RECORDS 500 TO 505, BUT DEMO.BSF ENDS AT RECORD 74", "NOTHING HAS BEEN PRINTED"},
     kListingKeys,
     "9\nVALID.LST\nDEMO\n\n12\n"},
    {"bed pointers beyond any record",
     [](Pair& p) { p.setRun(6, 3e7f, 3e7f + 4); },
     {},
     {"WELL CF-06 HAS BED RECORDS 30000000 TO 30000004, BUT DEMO.BSF ENDS AT RECORD 74"},
     {"WELL CF-06 HAS BED RECORDS 30000000 TO 30000004, BUT DEMO.BSF ENDS AT RECORD 74", "NOTHING HAS BEEN PRINTED"},
     kListingKeys,
     "9\nVALID.LST\nDEMO\n\n12\n"},
    {"a bed pointer below any record",
     [](Pair& p) { p.setRun(5, 0.4f, 3); },
     {},
     {"WELL CF-05 HAS BED RECORDS .4 TO 3, BUT THE BEDS OF DEMO.BSF START AT RECORD 6"},
     {"WELL CF-05 HAS BED RECORDS .4 TO 3, BUT THE BEDS OF DEMO.BSF START AT RECORD 6", "NOTHING HAS BEEN PRINTED"},
     kListingKeys,
     "9\nVALID.LST\nDEMO\n\n12\n"},
    {"a bed file cut short",
     [](Pair& p) { p.beds.resize(p.beds.size() - 100); },
     {},
     {"WELL RANCH-12 HAS BED RECORDS 71 TO 74, BUT DEMO.BSF ENDS AT RECORD 71"},
     {"DEMO.BSF ENDS AT RECORD 71, ITS HEADER SAYS 74",
      "WELL RANCH-12 HAS BED RECORDS 71 TO 74, BUT DEMO.BSF ENDS AT RECORD 71", "NOTHING HAS BEEN PRINTED"},
     "\n\n8\n\nP\nALL\n\n13\n",
     "9\nVALID.LST\nDEMO\n\n\n12\n"},
    {"an index cut short",
     [](Pair& p) { p.index.resize(p.well(7) + 30); },
     {"CF-07", "CF-08", "CF-09", "CF-10", "MW-11A", "RANCH-12"},
     {},
     {"DEMO.NDX HOLDS 6 WELL RECORDS, ITS HEADER SAYS 12"},
     "\n\n8\n\nP\nALL\n\n13\n",
     "9\nVALID.LST\nDEMO\n\n12\n"},
    {"a well count beyond the records",
     [](Pair& p) { p.setSingle(0, 786432); },
     {},
     {},
     {"DEMO.NDX HOLDS 12 WELL RECORDS, ITS HEADER SAYS 786432"},
     "\n\n8\n\nP\nALL\n\n13\n",
     "9\nVALID.LST\nDEMO\n\n12\n"},
};

class DamagedDataBase : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    dir_ = scratchDirForTest().string();
    ProgramOptions make;
    make.args = {kSource + "/scripts/make-examples", kBinary + "/qvtools/qvtools", dir_};
    make.environment = {"PATH=/usr/bin:/bin"};
    ASSERT_EQ(runProgramBinary("/bin/bash", "", make).status, 0);
  }

  ProgramRun run(const std::string& program, const std::string& keys, std::vector<std::string> args = {}) {
    ProgramOptions o;
    o.args = std::move(args);
    o.environment = {"QVFILES=" + kSource + "/qvfiles", "QV_PRINTER=" + printerFile(program), "PATH=/usr/bin:/bin"};
    // The sanitizers of the build say what they find, and the program stops there.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) o.environment.push_back(std::string(name) + "=" + value);
    }
    o.workingDirectory = dir_;
    return runProgramBinary(kBinary + "/" + program + "/" + program, keys, o);
  }
  std::string printerFile(const std::string& program) const { return dir_ + "/" + program + ".PRN"; }
  std::string bytes(const std::string& name) const {
    auto b = fileBytes(dir_ + "/" + name);
    return {b.begin(), b.end()};
  }
  void write(const std::string& name, const std::string& text) const {
    writeFileBytes(dir_ + "/" + name, {text.begin(), text.end()});
  }

  static void expectEndedWell(const ProgramRun& r) {
    EXPECT_EQ(r.status, 0) << r.errors;
    for (const char* fault : {"runtime error", "Sanitizer", "internal error"})
      EXPECT_EQ(r.errors.find(fault), std::string::npos) << r.errors;
  }

  std::string dir_;
};

TEST_P(DamagedDataBase, EachDamagedWellIsReportedAndTheProgramGoesOnWithoutWriting) {
  const Damage& d = GetParam();
  Pair pair{bytes("DEMO.NDX"), bytes("DEMO.BSF")};
  d.apply(pair);
  write("DEMO.NDX", pair.index);
  write("DEMO.BSF", pair.beds);
  // The valid identifiers are those of the bed file.
  std::string valid;
  for (const char* id : {"ALLUVIUM", "CLAYSTON", "SANDST-A", "SHALE-B", "COAL", "SANDST-C", "LIMESTON", "SHALE-D"})
    valid += std::string(id) + "\r\n";
  write("VALID.LST", valid);

  ProgramRun listing = run("qvbore", d.listingKeys, {"DEMO"});
  expectEndedWell(listing);
  std::string printed = bytes("qvbore.PRN");
  for (const std::string& well : kWells) {
    if (std::find(d.unnamed.begin(), d.unnamed.end(), well) != d.unnamed.end()) continue;
    EXPECT_NE(printed.find("\n" + well + " "), std::string::npos) << well << " is not listed:\n" << printed;
  }
  for (const std::string& line : d.listed) EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;

  ProgramRun check = run("qvtools", d.checkKeys);
  expectEndedWell(check);
  std::string checked = check.screens + bytes("qvtools.PRN");
  for (const std::string& line : d.checked) EXPECT_NE(checked.find(line), std::string::npos) << line << "\n" << checked;
  if (d.checked.empty()) {
    EXPECT_EQ(bytes("qvtools.PRN"), "") << "every bed is valid";
  }

  EXPECT_EQ(bytes("DEMO.NDX"), pair.index);
  EXPECT_EQ(bytes("DEMO.BSF"), pair.beds);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedDataBase, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace qvtest
