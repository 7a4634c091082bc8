#pragma once
// Data bases for the tests of the programs, written in one call from wells described
// as data, and read back whole; equality and printing for the records, so a test
// compares what was stored with what it expects in one assertion.
//
//   qvtest::writeDataBase("DB", {.title = "CROSS SECTION", .variableCount = 2,
//                                .wells = {{.id = "W-1", .latitude = 37.1, .longitude = -122.2,
//                                           .topElevation = 1000, .totalDepth = 30,
//                                           .beds = {{"SS", 0, 10, {1, 2}}, {"SH", 10, 30}}},
//                                          {.id = "W-2", .deleted = true}}});
//   qvtest::StoredDataBase db = qvtest::readDataBase("DB");
//
// Wells are written as the main program writes them: the beds of each as a new run
// after the last bed record, then the well record, then the header.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "biolib/data_base.h"

namespace qvtest {

// The text without its trailing blanks, as identifiers and titles are compared.
std::string trimmed(std::string text);

struct Bed {
  std::string id = {};
  float top = 0;
  float bottom = 0;
  std::array<float, biolib::kVariableSlots> values{};

  // The data base stores identifiers blank-padded to 8 characters, so a bed described
  // as "SS" equals the bed read back as "SS      ".
  friend bool operator==(const Bed& a, const Bed& b) {
    return trimmed(a.id) == trimmed(b.id) && a.top == b.top && a.bottom == b.bottom && a.values == b.values;
  }
  friend std::ostream& operator<<(std::ostream& out, const Bed& bed);
};

struct Well {
  std::string id = {};
  double latitude = 0;
  double longitude = 0;
  float topElevation = 0;
  float totalDepth = 0;
  float bearing = 0;
  float plunge = 90;
  // Deleted: its bed pointers are negated once it is written (a well without beds
  // then has -0 and -0).
  bool deleted = false;
  std::vector<Bed> beds = {};
  // Without beds a well gets the pointers 0 and 0 of a new well, or with emptyRun an
  // empty run (FirstBedRecord one above LastBedRecord), as a well whose beds were all
  // taken away is written.
  bool emptyRun = false;
  // Bed pointers stored as given, with no run written (beds and emptyRun unused): a
  // record another writer left, such as the old record of a rewritten well.
  std::optional<std::pair<float, float>> pointers = {};
};

// The corners (NW, SW, SE, NE) of a 7 1/2 minute sheet, 37 N to 37 7 30 N and
// 122 15 W to 122 7 30 W.
inline constexpr std::array<biolib::LatLon, 4> kSheetCorners = {
    {{37.125, -122.25}, {37.0, -122.25}, {37.0, -122.125}, {37.125, -122.125}}};

struct DataBasePlan {
  std::string title = "TEST AREA";
  std::array<biolib::LatLon, 4> corners = kSheetCorners;
  float variableCount = 0;
  float headerWord2 = 1;  // 1 in the data bases the main program starts
  std::vector<Well> wells = {};
};

// Writes the pair name.NDX and name.BSF (a pair of that name there before is
// replaced): the header, then the wells in order. Returns the header as it ends.
biolib::DataBaseHeader writeDataBase(const std::string& name, const DataBasePlan& plan);

// Appends wells to a data base written before. Returns the header as it ends.
biolib::DataBaseHeader appendWells(const std::string& name, const std::vector<Well>& wells);

// A data base read back: the header, and every well record with the beds its
// pointers give (none for a deleted well, nor for pointers past the end of the bed
// file), texts as stored.
struct StoredWell {
  biolib::WellRecord record;
  std::vector<Bed> beds = {};
};

struct StoredDataBase {
  biolib::DataBaseHeader header;
  std::vector<StoredWell> wells;

  // The wells' identifiers without their padding, in record order.
  std::vector<std::string> wellIds() const;
};

StoredDataBase readDataBase(const std::string& name);

}  // namespace qvtest

namespace biolib {

// Two records are equal when they store the same well: identifiers apart from their
// padding, numbers by value, and the bed pointers by their sign too, since -0 marks a
// deleted well without beds.
bool operator==(const WellRecord& a, const WellRecord& b);
std::ostream& operator<<(std::ostream& out, const WellRecord& well);

}  // namespace biolib
