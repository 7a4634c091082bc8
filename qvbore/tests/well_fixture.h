#pragma once
// Data bases of wells with beds for the tests of the options that change wells, the
// wells read back afterwards, and the screens the options showed, page by page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "biolib/testing/data_base_builder.h"
#include "platform/testing/scratch_files.h"
#include "qvbore/tests/data_base_fixture.h"

namespace qvtest {

// A made well, described by its bed count.
struct WellPlan {
  std::string id;
  int beds = 0;  // -1: a run without beds (FirstBedRecord one above LastBedRecord)
  bool deleted = false;
};

// Bed k of a made well (from 1): SS and SH in turn, 10 feet each from the top, its
// variables k, 2k, 3k, 4k and 5k.
inline Bed madeBed(int k) {
  float f = static_cast<float>(k);
  return {k % 2 == 1 ? "SS      " : "SH      ", 10 * (f - 1), 10 * f, {f, 2 * f, 3 * f, 4 * f, 5 * f}};
}

// The valid bed identifiers of the tests.
inline qvcommon::BedIdTable testBedTable() {
  qvcommon::BedIdTable table;
  for (const char* id : {"SS      ", "SH      ", "LS      "}) table.entries.push_back({id});
  return table;
}

class WellFolder : public DataBaseFolder {
 protected:
  static constexpr const char* kName = "DB";

  // A data base DB with the given wells, in record order; each well at 40 N, 105 W,
  // top elevation 1000, total depth 10 per bed, vertical.
  void makeWells(const std::vector<WellPlan>& wells, float variableCount = 2) {
    DataBasePlan plan{.title = "WELL TESTS", .variableCount = variableCount};
    for (const auto& made : wells) {
      Well well{.id = made.id,
                .latitude = 40,
                .longitude = -105,
                .topElevation = 1000,
                .totalDepth = 10 * static_cast<float>(std::max(made.beds, 0)),
                .deleted = made.deleted,
                .emptyRun = made.beds == -1};
      for (int k = 1; k <= made.beds; ++k) well.beds.push_back(madeBed(k));
      plan.wells.push_back(std::move(well));
    }
    writeDataBase(kName, plan);
  }

  std::vector<std::uint8_t> indexBytes() const { return fileBytes(std::string(kName) + ".NDX"); }
  std::vector<std::uint8_t> bedBytes() const { return fileBytes(std::string(kName) + ".BSF"); }

  biolib::DataBaseHeader header() { return readDataBase(kName).header; }
  // Well i (from 1) as stored, and its beds.
  biolib::WellRecord well(int i) { return readDataBase(kName).wells.at(static_cast<std::size_t>(i - 1)).record; }
  std::vector<Bed> storedBeds(int i) { return readDataBase(kName).wells.at(static_cast<std::size_t>(i - 1)).beds; }

  // Runs an option on DB with the test bed table, keeping the beeps sounded.
  int runOption(const std::string& keys, void (*option)(qvbore::SharedState&, const std::string&),
                qvcommon::BedIdTable table = testBedTable()) {
    return run(keys, [&](qvbore::SharedState& s) {
      s.bedIds = table;
      try {
        option(s, kName);
      } catch (...) {
        beeps = static_cast<int>(s.pc.speaker.log().size());
        throw;
      }
      beeps = static_cast<int>(s.pc.speaker.log().size());
    });
  }

  // Every screen shown, each as its 25 rows.
  std::vector<std::vector<std::string>> shownScreens() const {
    std::vector<std::vector<std::string>> out;
    std::size_t at = 0;
    for (std::size_t end; (end = screens.find("\f\n", at)) != std::string::npos; at = end + 2) {
      std::vector<std::string> rows;
      std::size_t r = at;
      for (std::size_t nl; (nl = screens.find('\n', r)) != std::string::npos && nl <= end; r = nl + 1)
        rows.push_back(screens.substr(r, nl - r));
      rows.resize(25);
      out.push_back(rows);
    }
    return out;
  }
  // The screens on which a prompt waits for its first key: its row is the prompt alone.
  std::vector<std::vector<std::string>> screensAsking(int row, const std::string& prompt) const {
    std::vector<std::vector<std::string>> out;
    for (auto& s : shownScreens()) {
      if (s[static_cast<std::size_t>(row - 1)] == prompt) out.push_back(s);
    }
    return out;
  }

  int beeps = 0;
};

}  // namespace qvtest
