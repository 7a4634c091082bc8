// The section well list file: its lines as written, the identifiers that need quotes
// or cannot be written at all, the reading back with its limits, and the sort.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing/scratch_files.h"
#include "qvbore/plots/section_well_list.h"

namespace qvbore {
namespace {

// Fixture for the list tests that go through a real file: each text is written into the scratch
// folder and read back by the code under test, on a scripted PC that lives as long as one test.
class WellListFile : public qvtest::ScratchFolder {
 protected:
  WellListFile() : pc_(platform::makeScriptedPc("")) {}

  // Returns the refusal's message lines; an empty vector means the list was accepted. Since the
  // channel check sits here, every list read this way must leave its channel closed, whether
  // accepted or refused.
  std::vector<std::string> read(const std::string& text, SectionWellList& list) {
    writeText("W.LST", text);
    auto refusal = readSectionWellList(*pc_, kSectionListInputChannel, "W.LST", list);
    EXPECT_FALSE(pc_->files.isOpen(kSectionListInputChannel));
    return refusal;
  }

  // Wells W-1, W-2 and so on, half an inch apart and already in ascending order: lines(100) ends
  // with W-100 at 50.000. No closing line is added, so callers append their own or test its
  // absence.
  static std::string lines(int wells) {
    std::string text;
    for (int k = 1; k <= wells; ++k) text += *sectionWellLine("W-" + std::to_string(k), 0.5f * k) + "\r\n";
    return text;
  }

  std::unique_ptr<platform::Pc> pc_;
};

// The identifier is padded to 12 characters, with any quotes counted: "W,5" in quotes takes 5 and
// gets 7 blanks. Twelve characters plus quotes make 14 and push the comma along. After the comma
// come two blanks and an eight-column number with three decimals; 12345.678 needs nine columns, so
// the line grows by one.
TEST(SectionWellLine, IsTheTemplateOfIdentifierAndDistance) {
  struct Case {
    const char* id;
    float distance;
    const char* line;
  } cases[] = {
      {"W1", 12.345f, "W1          ,    12.345"},
      {"W1          ", 0, "W1          ,     0.000"},
      {"TWELVE-CHARS", 3.5f, "TWELVE-CHARS,     3.500"},
      // Behind the start of the section.
      {"W2", -1.5f, "W2          ,    -1.500"},
      // Too wide for the field: written whole, without the percent sign.
      {"W3", 12345.678f, "W3          ,  12345.678"},
      {"W4", -1234.5f, "W4          ,  -1234.500"},
      // A comma or a leading blank needs quotes; a quote inside does not.
      {"W,5", 1, "\"W,5\"       ,     1.000"},
      {" W6", 1, "\" W6\"       ,     1.000"},
      {"AB,CDEFGHIJK", 1, "\"AB,CDEFGHIJK\",     1.000"},
      {"W\"7", 1, "W\"7         ,     1.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(sectionWellLine(c.id, c.distance), std::optional<std::string>(c.line)) << c.id;
  EXPECT_EQ(sectionClosingLine(16.322f), "\"          \",    16.322");
}

// Blank identifiers would read as the closing line. A quote in front would open a quoted field,
// one inside an identifier that needs quotes would end it early, and a carriage return would end
// the line.
TEST(SectionWellLine, AnIdentifierThatCannotBeReadBackIsNotWritten) {
  for (const char* id : {"", "            ", "\"W8", "W\"9,X", " W\"10", "W\r11"}) {
    EXPECT_EQ(sectionWellLine(id, 1), std::nullopt) << id;
  }
}

TEST_F(WellListFile, EveryWrittenLineReadsBackAsItWasWritten) {
  const std::vector<std::pair<std::string, float>> wells = {
      {"W1          ", 0.0004f}, {"W,5         ", 1.25f},    {" W6         ", 2.0005f}, {"W\"7         ", 3.9996f},
      {"TWELVE-CHARS", 4.5f},    {"W3          ", 9876.54f}, {"BEHIND      ", -0.75f},
  };
  std::string text;
  for (const auto& [id, distance] : wells) text += *sectionWellLine(id, distance) + "\r\n";
  text += sectionClosingLine(12345.6789f) + "\r\n";
  SectionWellList list;
  ASSERT_TRUE(read(text, list).empty());
  ASSERT_EQ(list.entries.size(), wells.size());
  // Sorted by distance; each at its distance to the three decimals written.
  std::vector<std::pair<std::string, float>> sorted = wells;
  // No two distances are equal, even after rounding to three decimals, so the order expected here
  // does not depend on how ties are sorted.
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second < b.second; });
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(list.entries[i].id, sorted[i].first);
    // Half of the last written decimal, plus a little for single precision: 0.0004 is written as
    // 0.000 and comes back as 0.
    EXPECT_NEAR(list.entries[i].distance, sorted[i].second, 0.0005 + 1e-6) << sorted[i].first;
  }
  EXPECT_NEAR(list.sectionLength, 12345.679, 0.001);
}

TEST_F(WellListFile, AHundredWellsAreReadAndOneMoreIsRefused) {
  SectionWellList list;
  ASSERT_TRUE(read(lines(100) + sectionClosingLine(60) + "\r\n", list).empty());
  EXPECT_EQ(list.entries.size(), 100u);
  EXPECT_EQ(list.sectionLength, 60);

  SectionWellList untouched;
  untouched.sectionLength = 7;
  EXPECT_EQ(read(lines(101) + sectionClosingLine(60) + "\r\n", untouched),
            std::vector<std::string>{"TOO MANY WELLS IN SECTION - LIMIT 100"});
  // The refused list has a valid closing line of 60, yet the caller's 7 must survive.
  EXPECT_EQ(untouched.sectionLength, 7);
}

TEST_F(WellListFile, ReadingEndsAtTheClosingLine) {
  SectionWellList list;
  // The line after the closing one would be refused as text for a distance if it were read.
  ASSERT_TRUE(read(lines(2) + sectionClosingLine(3) + "\r\n" + "AFTER,X\r\n", list).empty());
  EXPECT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.sectionLength, 3);
  // An empty identifier closes the list too.
  ASSERT_TRUE(read(lines(1) + ",8\r\n", list).empty());
  // The same list held two wells before, so one entry shows that reading replaces the old entries
  // instead of adding to them.
  EXPECT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.sectionLength, 8);
}

// The length of an earlier list is never taken for a list without its closing line.
TEST_F(WellListFile, AListThatCannotBeUsedIsRefused) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> refusal;
  } cases[] = {
      {"no closing line", lines(3), {"FILE W.LST: NO CLOSING LINE WITH THE SECTION LENGTH"}},
      {"empty", "", {"FILE W.LST: NO CLOSING LINE WITH THE SECTION LENGTH"}},
      {"a section of length 0",
       lines(2) + sectionClosingLine(0) + "\r\n",
       {"FILE W.LST: THE SECTION LENGTH IS 0 OR LESS"}},
      {"a negative length",
       lines(2) + sectionClosingLine(-3) + "\r\n",
       {"FILE W.LST: THE SECTION LENGTH IS 0 OR LESS"}},
      {"text for a distance", "W-1,1\r\nW-2,FAR\r\n", {"FILE W.LST: WELL 2 HOLDS TEXT WHERE A NUMBER BELONGS"}},
      {"an identifier without its distance", "W-1,1\r\nW-2\r\n", {"FILE W.LST: ENDS IN THE MIDDLE OF WELL 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SectionWellList list;
    // A marker that none of the texts contains, so a length stored before the refusal would show.
    list.sectionLength = 42;
    EXPECT_EQ(read(c.text, list), c.refusal);
    EXPECT_EQ(list.sectionLength, 42);
  }
  SectionWellList list;
  EXPECT_EQ(readSectionWellList(*pc_, kSectionListInputChannel, "MISSING.LST", list),
            (std::vector<std::string>{"AN ERROR HAS OCCURRED OPENING FILE CONTAINING",
                                      "LIST OF OF WELL IDENTIFICATIONS - TERMINATING PLOT"}));
}

// Entries of equal distance end in reverse file order.
TEST(SortSectionWells, ExchangesEveryLaterEntryThatIsNotFarther) {
  // Traced: B changes places with A, then C with B because equal counts as not farther, giving C,
  // A, B; the next round exchanges A and B.
  std::vector<SectionWellEntry> entries = {{"A", 5}, {"B", 3}, {"C", 3}};
  sortSectionWells(entries);
  EXPECT_EQ(entries[0].id, "C");
  EXPECT_EQ(entries[1].id, "B");
  EXPECT_EQ(entries[2].id, "A");
  std::vector<SectionWellEntry> one = {{"ONLY", 2}};
  sortSectionWells(one);
  EXPECT_EQ(one[0].id, "ONLY");
}

}  // namespace
}  // namespace qvbore
