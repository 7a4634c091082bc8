// The section well page: its screens, its hot keys, the wells it refuses, and the bytes
// it leaves in the two files when a well is stepped from or left.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "biolib/testing/record_bytes.h"
#include "biolib/well_updates.h"
#include "platform/testing/file_limits.h"
#include "qvamend/section_well_page.h"
#include "qvamend/tests/editor_fixture.h"
#include "qvcommon/console.h"

namespace qvamend {
namespace {

namespace fs = std::filesystem;
using qvtest::Bed;
using qvtest::RecordBytes;
using qvtest::recordBytes;
using qvtest::Well;

const char kHotKeyLine[] = "NEXT WLL, PRV.WLL., CHG.BED, DEL.BED, MORE, INS.AFTER, EXIT  USE HOT KEYS";

// Bed k of a test well (from 1): SS and SH in turn, 10 feet each, its variables k to 5k.
Bed bed(int k) {
  auto f = static_cast<float>(k);
  return {k % 2 == 1 ? "SS" : "SH", 10 * (f - 1), 10 * f, {f, 2 * f, 3 * f, 4 * f, 5 * f}};
}
std::vector<Bed> beds(int count) {
  std::vector<Bed> out;
  for (int k = 1; k <= count; ++k) out.push_back(bed(k));
  return out;
}

// A well at 40 N (unless told), 105 W, 1000 feet high, vertical, 10 feet deep a bed.
Well well(const std::string& id, int bedCount, double latitude = 40) {
  return {.id = id,
          .latitude = latitude,
          .longitude = -105,
          .topElevation = 1000,
          .totalDepth = 10 * static_cast<float>(bedCount),
          .beds = beds(bedCount)};
}

// A section entry: the identifier and the ordinal of the well in the index file.
struct Entry {
  std::string id;
  float ordinal;
};

class SectionWellPage : public qvtest::EditorFolder {
 protected:
  void makeDataBase(const std::vector<Well>& wells, float variableCount = 2) {
    qvtest::writeDataBase("DB", {.title = "PAGE TESTS", .variableCount = variableCount, .wells = wells});
  }
  // The two wells most tests edit: W-1 with three beds, W-2 with two; beds 6-8 and 9-10.
  // Their records differ in bytes 29-52, where the header keeps what the record image
  // held: a well written back leaves its own there.
  void makeTwoWells() { makeDataBase({well("W-1", 3), well("W-2", 2, 41)}); }

  // Runs the page from entry `first` of a section of the entries on DB; the section
  // as the page left it is kept in `section`.
  int page(const std::string& keys, const std::vector<Entry>& entries, int first = 1) {
    return run(keys, [&](EditorState& s) {
      s.dataBaseName = "DB";
      s.bedIds = table;
      s.screen.screenMode = screenMode;
      s.dataBase.emplace(s.pc.files);
      s.dataBase->openDataBase("DB");
      s.header = s.dataBase->readHeader();
      s.section.wellCount = static_cast<int>(entries.size());
      for (std::size_t i = 0; i < entries.size(); ++i) {
        s.section.wellIds[i] = qvcommon::fixWidth(entries[i].id, 12);
        s.section.wellDistances[i] = static_cast<float>(i);
        s.section.wellRecords[i] = entries[i].ordinal;
      }
      struct KeepSection {
        EditorState& s;
        EditorSection& out;
        ~KeepSection() { out = s.section; }
      } keep{s, section};
      editWellPage(s, first);
      if (inspect) inspect(s);
      closeEditorDataBase(s);
    });
  }

  // The rows of each screen shown, row 1 first.
  std::vector<std::vector<std::string>> pages() const {
    std::vector<std::vector<std::string>> out;
    for (const std::string& screen : screenList()) {
      std::vector<std::string> rows;
      for (std::size_t at = 0; at < screen.size();) {
        std::size_t end = screen.find('\n', at);
        if (end == std::string::npos) end = screen.size();
        rows.push_back(screen.substr(at, end - at));
        at = end + 1;
      }
      rows.resize(25);
      out.push_back(rows);
    }
    return out;
  }
  // The screens that wait for a hot key: the hot-key line, and no prompt above it.
  std::vector<std::vector<std::string>> hotKeyPages() const {
    std::vector<std::vector<std::string>> out;
    for (auto& p : pages()) {
      bool prompting = false;
      for (std::size_t r = 14; r < 23; ++r) prompting = prompting || !p[r].empty();
      if (p[24] == kHotKeyLine && !prompting) out.push_back(p);
    }
    return out;
  }
  // The bed numbers of the bed lines of a page, top down.
  static std::vector<int> bedLines(const std::vector<std::string>& rows) {
    std::vector<int> out;
    for (std::size_t r = 2; r < 23; ++r) {
      const std::string& text = rows[r];
      if (text.size() > 12 && text[3] == ' ' && text.find_first_not_of(" 0123456789") == 4 && text[2] != ' ')
        out.push_back(std::stoi(text.substr(0, 3)));
    }
    return out;
  }

  std::vector<std::uint8_t> indexBytes() const { return qvtest::fileBytes("DB.NDX"); }
  std::vector<std::uint8_t> bedBytes() const { return qvtest::fileBytes("DB.BSF"); }
  qvtest::StoredDataBase stored() const { return qvtest::readDataBase("DB"); }

  qvcommon::BedIdTable table = [] {
    qvcommon::BedIdTable t;
    for (const char* id : {"SS      ", "SH      ", "LS      "}) t.entries.push_back({id});
    return t;
  }();
  int screenMode = 9;
  std::function<void(EditorState&)> inspect;
  EditorSection section;
};

const std::vector<Entry> kTwoEntries = {{"W-1", 1}, {"W-2", 2}};

TEST_F(SectionWellPage, ThePageShowsTheWellItsBedsAndTheHotKeys) {
  struct Case {
    const char* name;
    float variableCount;
    const char* firstBedLine;
  };
  // Without variables a bed line ends with the bed's thickness.
  const Case cases[] = {
      {"two variables", 2, "  1 SS           0.00    10.00    1.00   2.00   3.00   4.00   5.00"},
      {"no variables", 0, "  1 SS           0.00    10.00   10.00"},
  };
  for (const auto& c : cases) {
    makeDataBase({well("W-1", 3), well("W-2", 2)}, c.variableCount);
    EXPECT_EQ(page("X", kTwoEntries), 0) << c.name;
    auto shown = hotKeyPages();
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_EQ(shown[0][0], "W-1         40  0  0     N   105 0  0     W 1000  30  0  90  1 of  2") << c.name;
    EXPECT_EQ(shown[0][2], c.firstBedLine) << c.name;
    EXPECT_EQ(bedLines(shown[0]), (std::vector<int>{1, 2, 3})) << c.name;
  }
}

TEST_F(SectionWellPage, TheHotLettersStandOutInTheirColour) {
  struct Piece {
    const char* text;
    bool hot;
  };
  const std::vector<Piece> line = {{"N", true},  {"EXT WLL, ", false}, {"P", true},     {"RV.WLL., ", false},
                                   {"C", true},  {"HG.BED, ", false},  {"D", true},     {"EL.BED, ", false},
                                   {"M", true},  {"ORE, ", false},     {"I", true},     {"NS.AFTER, ", false},
                                   {"E", false}, {"X", true},          {"IT  ", false}, {"USE ", false}};
  struct Case {
    int screenMode;
    bool hotLastWords;  // HOT KEYS at the end of the line
  };
  // On the two-colour screen mode 2 the last words are in one colour.
  for (const Case& c : {Case{9, true}, Case{2, false}}) {
    makeTwoWells();
    screenMode = c.screenMode;
    std::vector<Piece> pieces = line;
    pieces.push_back({"HOT KEYS", c.hotLastWords});
    std::vector<int> expected;
    for (const Piece& p : pieces) expected.insert(expected.end(), std::string(p.text).size(), p.hot ? 15 : 9);
    std::vector<int> colours;
    inspect = [&](EditorState& s) {
      for (std::size_t column = 1; column <= expected.size(); ++column)
        colours.push_back(s.pc.screen.cell(25, static_cast<int>(column)).attr & 0x0F);
    };
    EXPECT_EQ(page("X", kTwoEntries), 0);
    EXPECT_EQ(colours, expected) << c.screenMode;
  }
}

TEST_F(SectionWellPage, NAndPStepThroughTheSectionAndBeepAtItsEnds) {
  struct Case {
    const char* name;
    int first;
    const char* keys;
    std::vector<int> entriesShown;
    int beeps;
  };
  const Case cases[] = {
      {"forward", 1, "NNX", {1, 2, 3}, 0},
      {"back", 3, "PPX", {3, 2, 1}, 0},
      // The same page again (a screen that did not change is not written again).
      {"past the last", 3, "NX", {3}, 1},
      {"before the first", 1, "PX", {1}, 1},
      // Any other key: two beeps, and the page again.
      {"not a hot key", 2, "QX", {2}, 2},
  };
  for (const auto& c : cases) {
    makeDataBase({well("W-1", 3), well("W-2", 2), well("W-3", 1, 41)});
    const auto index = indexBytes();
    const auto bedsBefore = bedBytes();
    EXPECT_EQ(page(c.keys, {{"W-1", 1}, {"W-2", 2}, {"W-3", 3}}, c.first), 0) << c.name;
    auto shown = hotKeyPages();
    ASSERT_EQ(shown.size(), c.entriesShown.size()) << c.name;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const std::string k = std::to_string(c.entriesShown[i]);
      EXPECT_EQ(shown[i][0].substr(0, 4), "W-" + k + " ") << c.name << " page " << i;
      EXPECT_EQ(shown[i][0].substr(shown[i][0].size() - 8), " " + k + " of  3") << c.name << " page " << i;
    }
    EXPECT_EQ(static_cast<int>(beeps.size()), c.beeps) << c.name;
    // Only looked at, no well is written.
    EXPECT_EQ(indexBytes(), index) << c.name;
    EXPECT_EQ(bedBytes(), bedsBefore) << c.name;
  }
}

TEST_F(SectionWellPage, MShowsTheNextTenBedsAndAtMostTenAPage) {
  std::string threeInserts;
  for (int k = 10; k < 13; ++k) threeInserts += "I" + std::to_string(k) + "\nLS\n\n\n0,0\n";
  struct Case {
    const char* name;
    std::string keys;
    std::vector<std::vector<int>> shown;  // the bed lines of the pages after the first
  };
  const std::vector<int> firstTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Case cases[] = {
      {"25 beds", "MMMX", {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}, firstTen}},
      // Three inserts after bed 10 widen the range to 1-13: the page keeps to ten lines,
      // and M goes on from bed 11 with nothing left out.
      {"inserts",
       threeInserts + "MMX",
       {firstTen, firstTen, firstTen, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {21, 22, 23, 24, 25, 26, 27, 28}}},
  };
  for (const auto& c : cases) {
    makeDataBase({well("W-1", 25)});
    EXPECT_EQ(page(c.keys, {{"W-1", 1}}), 0) << c.name;
    auto shown = hotKeyPages();
    ASSERT_EQ(shown.size(), c.shown.size() + 1) << c.name;
    EXPECT_EQ(bedLines(shown[0]), firstTen) << c.name;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(bedLines(shown[i + 1]), c.shown[i]) << c.name << " page " << i + 1;
      EXPECT_EQ(shown[i + 1][12], "") << c.name << " page " << i + 1;
    }
  }
}

TEST_F(SectionWellPage, EachCommandChangesTheWellUntilItIsLeftOrSteppedFrom) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<Bed> beds;  // of W-1 as stored afterwards
    bool appended;
  };
  const Case cases[] = {
      // The variables beyond VariableCount (2) keep their values.
      {"change a bed", "C2\nLS\n15\n18\n7,8\nX", {bed(1), {"LS", 15, 18, {7, 8, 6, 8, 10}}, bed(3)}, false},
      {"delete the first", "D1\nX", {bed(2), bed(3)}, false},
      {"delete all", "D1\nD1\nD1\nX", {}, false},
      // A new bed starts with its variables 0 but for those asked.
      {"insert at the beginning", "I0\nLS\n\n5\n9,9\nX", {{"LS", 0, 5, {9, 9}}, bed(1), bed(2), bed(3)}, true},
      // The default top is the bottom of the bed before, the default bottom the top.
      {"insert at the end", "I3\nLS\n\n\n1,1\nX", {bed(1), bed(2), bed(3), {"LS", 30, 30, {1, 1}}}, true},
      {"insert and delete", "I1\nLS\n12\n14\n1,2\nD3\nX", {bed(1), {"LS", 12, 14, {1, 2}}, bed(3)}, false},
      // N and P write the well back before they step; the next well is left as it was.
      {"delete, then the next well", "D3\nNX", {bed(1), bed(2)}, false},
      {"insert, then the first again", "I0\nSS\n\n\n0,0\nPX", {{"SS", 0, 0}, bed(1), bed(2), bed(3)}, true},
      // An empty identifier cancels the insert.
      {"insert cancelled", "I1\n\nX", beds(3), false},
  };
  for (const auto& c : cases) {
    makeTwoWells();
    EXPECT_EQ(page(c.keys, kTwoEntries), 0) << c.name << screens;
    auto db = stored();
    EXPECT_EQ(db.header.wellCount, c.appended ? 3 : 2) << c.name;
    const std::size_t at = c.appended ? 2 : 0;
    EXPECT_EQ(db.wells[at].beds, c.beds) << c.name;
    EXPECT_EQ(biolib::isDeleted(db.wells[0].record), c.appended) << c.name;
    EXPECT_EQ(db.wells[1].beds, beds(2)) << c.name;
    // The section entry follows the well to its new record.
    EXPECT_EQ(section.wellRecords[0], c.appended ? 3 : 1) << c.name;
    EXPECT_EQ(section.wellRecords[1], 2) << c.name;
  }
}

TEST_F(SectionWellPage, ARefusedRequestChangesNothingAndIsShownUntilTheNextCommand) {
  // Record numbers outside their command; the last two then change a bed to what it
  // was, and the header to what it was: nothing differs, so nothing is written.
  const char* cases[] = {"D0\n", "D4\n", "C-1\n", "C4\n", "I-1\n", "I4\n"};
  for (const char* keys : cases) {
    makeTwoWells();
    const auto index = indexBytes();
    const auto bedsBefore = bedBytes();
    EXPECT_EQ(page(std::string(keys) + "MX", kTwoEntries), 0) << keys;
    auto shown = hotKeyPages();
    ASSERT_EQ(shown.size(), 3u) << keys;
    EXPECT_EQ(shown[0][23], "") << keys;
    EXPECT_EQ(shown[1][23], "INVALID REQUEST") << keys;
    EXPECT_EQ(shown[2][23], "") << keys;
    EXPECT_EQ(beeps.size(), 1u) << keys;
    EXPECT_EQ(indexBytes(), index) << keys;
    EXPECT_EQ(bedBytes(), bedsBefore) << keys;
  }
  for (const char* keys : {"C2\nSH\n\n\n2,4\nX", "C0\n\n40,0,0,N\n105,0,0,W\n\n\n\n\nX"}) {
    makeTwoWells();
    const auto index = indexBytes();
    const auto bedsBefore = bedBytes();
    EXPECT_EQ(page(keys, kTwoEntries), 0) << keys;
    EXPECT_EQ(indexBytes(), index) << keys;
    EXPECT_EQ(bedBytes(), bedsBefore) << keys;
  }
}

// The record bytes of a test well at 40 N, 105 W, assembled by hand.
std::vector<std::uint8_t> wellBytes(const std::string& id, float topElevation, float totalDepth, float first,
                                    float last) {
  return qvtest::wellRecordBytes({.wellId = id,
                                  .topElevation = topElevation,
                                  .totalDepth = totalDepth,
                                  .firstBedRecord = first,
                                  .lastBedRecord = last,
                                  .latitude = 40,
                                  .longitude = -105,
                                  .plunge = 90});
}
std::vector<std::uint8_t> bedBytesOf(const Bed& b) {
  RecordBytes r;
  r.text(b.id, 8).single(b.top).single(b.bottom);
  for (float v : b.values) r.single(v);
  return r.get();
}
std::vector<std::uint8_t> headerBytes(float wellCount, float lastBedRecord) {
  return RecordBytes().single(wellCount).single(1).single(lastBedRecord).single(2).single(0).single(0).single(0).get();
}

TEST_F(SectionWellPage, AWellThatDidNotGrowIsRewrittenInPlace) {
  struct Case {
    const char* name;
    const char* keys;
    float topElevation;
    std::vector<Bed> beds;  // in records 6 on
    float last;
  };
  const Case cases[] = {
      {"delete", "D2\nX", 1000, {bed(1), bed(3), bed(3)}, 7},
      {"delete and insert", "D1\nI2\nLS\n25\n30\n7,8\nX", 1000, {bed(2), bed(3), {"LS", 25, 30, {7, 8}}}, 8},
      {"header", "C0\n\n40,0,0,N\n105,0,0,W\n900\n\n\n\nX", 900, beds(3), 8},
  };
  for (const auto& c : cases) {
    makeTwoWells();
    const auto index = indexBytes();
    const auto bedsBefore = bedBytes();
    EXPECT_EQ(page(c.keys, kTwoEntries), 0) << c.name;
    const auto newIndex = indexBytes();
    const auto newBeds = bedBytes();
    ASSERT_EQ(newIndex.size(), index.size()) << c.name;
    ASSERT_EQ(newBeds.size(), bedsBefore.size()) << c.name;
    EXPECT_EQ(recordBytes(newIndex, 52, 1, 1, 28), headerBytes(2, 10)) << c.name;
    EXPECT_EQ(recordBytes(newIndex, 52, 2, 1, 52), wellBytes("W-1", c.topElevation, 30, 6, c.last)) << c.name;
    EXPECT_EQ(recordBytes(newIndex, 52, 3, 1, 52), recordBytes(index, 52, 3, 1, 52)) << c.name;
    for (int r = 6; r <= 8; ++r)
      EXPECT_EQ(recordBytes(newBeds, 36, r, 1, 36), bedBytesOf(c.beds[static_cast<std::size_t>(r - 6)]))
          << c.name << " record " << r;
    EXPECT_EQ(recordBytes(newBeds, 36, 1, 1, 36 * 5), recordBytes(bedsBefore, 36, 1, 1, 36 * 5)) << c.name;
    EXPECT_EQ(recordBytes(newBeds, 36, 9, 1, 72), recordBytes(bedsBefore, 36, 9, 1, 72)) << c.name;
    EXPECT_EQ(section.wellRecords[0], 1) << c.name;
  }
}

TEST_F(SectionWellPage, AWellThatGrewIsAppendedAfterItsNewRunAndItsOldRecordMarked) {
  makeTwoWells();
  const auto index = indexBytes();
  const auto bedsBefore = bedBytes();
  EXPECT_EQ(page("I3\nLS\n\n40\n1,2\nX", kTwoEntries), 0);
  const auto newIndex = indexBytes();
  const auto newBeds = bedBytes();
  ASSERT_EQ(newIndex.size(), index.size() + 52);
  ASSERT_EQ(newBeds.size(), bedsBefore.size() + 4 * 36);
  EXPECT_EQ(recordBytes(newIndex, 52, 1, 1, 28), headerBytes(3, 14));
  EXPECT_EQ(recordBytes(newIndex, 52, 2, 1, 52), wellBytes("", 1000, 30, -6, -8));
  EXPECT_EQ(recordBytes(newIndex, 52, 3, 1, 52), recordBytes(index, 52, 3, 1, 52));
  EXPECT_EQ(recordBytes(newIndex, 52, 4, 1, 52), wellBytes("W-1", 1000, 30, 11, 14));
  EXPECT_EQ(recordBytes(newBeds, 36, 1, 1, 36 * 10), recordBytes(bedsBefore, 36, 1, 1, 36 * 10));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(recordBytes(newBeds, 36, 10 + k, 1, 36), bedBytesOf(bed(k))) << k;
  EXPECT_EQ(recordBytes(newBeds, 36, 14, 1, 36), bedBytesOf({"LS", 30, 40, {1, 2}}));
  EXPECT_EQ(section.wellRecords[0], 3);
  EXPECT_EQ(section.wellRecords[1], 2);
}

// A well named in a section definition file may have no run (pointers 0 and 0).
TEST_F(SectionWellPage, AWellWithoutARunKeepsItsRecord) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<std::uint8_t> record;  // of the well afterwards
    float lastBedRecord;               // of the header
  };
  const Case cases[] = {
      // Its first beds: a run after the last bed, in its own record.
      {"a bed inserted", "I0\nSS\n\n5\n1,1\nX", wellBytes("G", 1000, 0, 9, 9), 9},
      // A new top elevation: in place, the pointers kept at 0 and 0.
      {"header changed", "C0\n\n40,0,0,N\n105,0,0,W\n1200\n\n\n\nX", wellBytes("G", 1200, 0, 0, 0), 8},
  };
  for (const auto& c : cases) {
    makeDataBase({well("W-1", 3), well("G", 0)});
    const auto index = indexBytes();
    EXPECT_EQ(page(c.keys, {{"W-1", 1}, {"G", 2}}, 2), 0) << c.name;
    const auto newIndex = indexBytes();
    ASSERT_EQ(newIndex.size(), index.size()) << c.name << ": no record may be appended";
    EXPECT_EQ(recordBytes(newIndex, 52, 1, 1, 28), headerBytes(2, c.lastBedRecord)) << c.name;
    EXPECT_EQ(recordBytes(newIndex, 52, 3, 1, 52), c.record) << c.name;
    EXPECT_EQ(recordBytes(newIndex, 52, 2, 1, 52), recordBytes(index, 52, 2, 1, 52)) << c.name;
    EXPECT_EQ(section.wellRecords[1], 2) << c.name;
  }
  // Opened with the header line alone.
  auto shown = hotKeyPages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(bedLines(shown[0]), std::vector<int>{});
}

TEST_F(SectionWellPage, EveryEntryOfAGrownWellFollowsItToItsNewRecord) {
  struct Case {
    const char* name;
    const char* keys;
    const char* id;  // of the entries afterwards
  };
  const Case cases[] = {
      // The section names W-1 twice; N writes it back, and the second entry shows the
      // new copy with its four beds.
      {"duplicate entry", "I3\nLS\n\n40\n1,2\nNNX", "W-1"},
      // A new identifier as well: the entries take it, and the record.
      {"new identifier", "C0\nW-1A\n40,0,0,N\n105,0,0,W\n\n\n\n\nI3\nLS\n\n40\n1,2\nNNX", "W-1A"},
  };
  for (const auto& c : cases) {
    makeTwoWells();
    EXPECT_EQ(page(c.keys, {{"W-1", 1}, {"W-2", 2}, {"W-1", 1}}), 0) << c.name;
    EXPECT_EQ(stored().header.wellCount, 3) << c.name;
    EXPECT_EQ(section.wellRecords[0], 3) << c.name;
    EXPECT_EQ(section.wellRecords[1], 2) << c.name;
    EXPECT_EQ(section.wellRecords[2], 3) << c.name;
    EXPECT_EQ(section.wellIds[0], qvcommon::fixWidth(c.id, 12)) << c.name;
    EXPECT_EQ(section.wellIds[2], qvcommon::fixWidth(c.id, 12)) << c.name;
    auto shown = hotKeyPages();
    ASSERT_FALSE(shown.empty()) << c.name;
    EXPECT_EQ(shown.back()[0].substr(0, 12), qvcommon::fixWidth(c.id, 12)) << c.name;
    EXPECT_EQ(bedLines(shown.back()), (std::vector<int>{1, 2, 3, 4})) << c.name;
  }
}

TEST_F(SectionWellPage, AWellThatCannotBeChangedIsShownAndRefused) {
  Well deleted = well("W-2", 2);
  deleted.deleted = true;
  struct Case {
    const char* name;
    Entry entry;
    const char* told;
  };
  const Case cases[] = {
      {"deleted record", {"W-2", 2}, "WELL W-2 IS A DELETED RECORD: IT CANNOT BE EDITED"},
      {"no such record", {"W-9", 7}, "WELL W-9 HAS NO RECORD IN DB.NDX"},
      {"too many beds", {"W-3", 3}, "WELL W-3 HAS 300 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ"},
  };
  for (const auto& c : cases) {
    makeDataBase({well("W-1", 3), deleted, well("W-3", 300)});
    const auto index = indexBytes();
    const auto bedsBefore = bedBytes();
    EXPECT_EQ(page("CDIMX", {{"W-1", 1}, c.entry}, 2), 0) << c.name;
    // Each key leaves the page as it was.
    auto shown = hotKeyPages();
    ASSERT_EQ(shown.size(), 1u) << c.name;
    for (const auto& p : shown) {
      EXPECT_EQ(p[23], c.told) << c.name;
      EXPECT_EQ(bedLines(p), std::vector<int>{}) << c.name;
    }
    EXPECT_EQ(screens.find("Enter Record"), std::string::npos) << c.name;
    EXPECT_EQ(beeps.size(), 3u) << c.name;
    EXPECT_EQ(indexBytes(), index) << c.name;
    EXPECT_EQ(bedBytes(), bedsBefore) << c.name;
  }
}

TEST_F(SectionWellPage, ADataBaseThatMayOnlyBeReadIsShownAndNotChanged) {
  makeTwoWells();
  for (const char* file : {"DB.NDX", "DB.BSF"}) fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
  const auto index = indexBytes();
  platform::testing::ActingAsOrdinaryUser::openToOthers(dir_);
  platform::testing::ActingAsOrdinaryUser ordinaryUser;
  EXPECT_EQ(page("DX", kTwoEntries), 0);
  auto shown = hotKeyPages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(bedLines(shown[0]), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(shown[0][23], "DATA BASE DB IS READ-ONLY: THIS PAGE CANNOT CHANGE IT");
  EXPECT_EQ(beeps.size(), 1u);
  EXPECT_EQ(indexBytes(), index);
}

TEST_F(SectionWellPage, AFailedWriteIsToldAndASecondXLeavesTheFilesAsTheyWere) {
  makeTwoWells();
  const auto index = indexBytes();
  const auto bedsBefore = bedBytes();
  {
    platform::testing::FileSizeLimit fullDisk(bedsBefore.size());
    EXPECT_EQ(page("I3\nLS\n\n40\n1,2\nXNX", kTwoEntries), 0);
  }
  // X fails and keeps the page, N tries again and fails, and X after a failed write
  // leaves.
  auto shown = hotKeyPages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2][23], "FILE DB.BSF: Disk full - WELL NOT WRITTEN, X AGAIN LEAVES IT");
  EXPECT_EQ(bedLines(shown[2]), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(shown[2][0].substr(0, 4), "W-1 ");
  EXPECT_EQ(indexBytes(), index);
  EXPECT_EQ(bedBytes(), bedsBefore);
  EXPECT_EQ(section.wellRecords[0], 1);
}

TEST_F(SectionWellPage, AnInvalidHemisphereLetterIsAskedAgain) {
  makeTwoWells();
  EXPECT_EQ(page("C0\n\n40,30,0,X\n40,30,0,\n105,15,0,Q\n105,15,0,e\n\n\n\n\nX", kTwoEntries), 0);
  const biolib::WellRecord w = stored().wells[0].record;
  EXPECT_EQ(w.latitude, 40.5);
  EXPECT_EQ(w.longitude, 105.25);
  EXPECT_EQ(beeps.size(), 2u);
  // The refusal on the message row, the row blanked and asked again.
  EXPECT_TRUE(
      shown("ENTER LATITUDE(DD,MM,SS.SS,C):  ? 40,30,0,\n"
            "ENTER LONGITUDE(DDD,MM,SS.SS,C): ?\n"));
  EXPECT_TRUE(shown("\nINVALID CODE\n"));
}

TEST_F(SectionWellPage, AFullArrayTakesNoInsert) {
  makeDataBase({well("W-1", 250)});
  const auto index = indexBytes();
  EXPECT_EQ(page("I250\nX", {{"W-1", 1}}), 0);
  EXPECT_EQ(screens.find("ENTER BED IDENTIFICATION"), std::string::npos);
  auto shown = hotKeyPages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1][23], "NO ROOM FOR ANOTHER BED: A WELL HOLDS AT MOST 250 BED RECORDS");
  EXPECT_EQ(beeps.size(), 1u);
  EXPECT_EQ(indexBytes(), index);
}

}  // namespace
}  // namespace qvamend
