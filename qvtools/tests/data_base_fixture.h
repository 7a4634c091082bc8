#pragma once
// The input data bases of the option tests.
//
// FIX, three numeric variables, wells in this stored order:
//   1 A-1    live, three beds                  8 G-7    faulty: top elevation 0
//   2 B-2    no beds (pointers 0 and 0)        9 H-8    faulty: total depth 0
//   3 C-3    an empty run                     10 I-9    faulty: latitude and longitude 0
//   4 D-4    deleted, two beds                11 J-10   latitude 0, longitude 10: not faulty
//   5 (blank) the old record of E-5, deleted  12 E-5    the rewritten E-5, four beds
//   6 F-6    two beds                         13 K-11   deleted, no beds
//   7 F-6    the same identifier, two beds
// SMALL, two variables: three wells with beds; S-2 holds COAL, SHALE, COAL.

#include <string>
#include <vector>

#include "qvtools/tests/utility_fixture.h"

namespace qvtest {

inline Bed bed(std::string id, float top, float bottom) {
  return {std::move(id), top, bottom, {top / 10, bottom / 10, 1, 0, 0}};
}

inline Well deleted(Well w) {
  w.deleted = true;
  return w;
}

inline std::vector<Well> fixtureWells() {
  Well emptyRun = well("C-3", 6150, 200, 38.92, -104.78, {}, 15, 75);
  emptyRun.emptyRun = true;
  return {
      well("A-1", 6100, 300, 38.90, -104.80, {bed("ALLUV", 0, 10), bed("SAND", 10, 50), bed("SHALE", 50, 120)}, 30, 80),
      well("B-2", 6200, 250, 38.95, -104.85),
      emptyRun,
      deleted(well("D-4", 6120, 400, 38.93, -104.81, {bed("SAND", 0, 40), bed("COAL", 40, 45)})),
      deleted(well("", 6130, 310, 38.94, -104.82, {bed("ALLUV", 0, 12), bed("SAND", 12, 60)})),
      well("F-6", 6180, 350, 38.91, -104.79, {bed("SAND", 0, 30), bed("SHALE", 30, 90)}, 270, 60),
      well("F-6", 6190, 300, 38.96, -104.77, {bed("COAL", 0, 4), bed("SAND", 4, 70)}),
      well("G-7", 0, 300, 38.90, -104.76, {bed("SAND", 0, 20)}),
      well("H-8", 6110, 0, 38.89, -104.84, {bed("COAL", 0, 3)}),
      well("I-9", 6105, 280, 0, 0, {bed("SAND", 0, 25)}),
      well("J-10", 6101, 260, 0, 10, {bed("SHALE", 0, 35)}),
      well("E-5", 6130, 310, 38.94, -104.82,
           {bed("ALLUV", 0, 12), bed("SAND", 12, 60), bed("SHALE", 60, 100), bed("COAL", 100, 104)}, 90, 85),
      deleted(well("K-11", 6140, 220, 38.91, -104.80)),
  };
}

inline std::vector<Well> smallWells() {
  return {
      well("S-1", 5000, 100, 38.6, -104.6, {bed("SAND", 0, 50)}),
      well("S-2", 5100, 120, 38.7, -104.7, {bed("COAL", 0, 5), bed("SHALE", 5, 80), bed("COAL", 80, 84)}),
      well("A-1", 5200, 140, 38.8, -104.8, {bed("ALLUV", 0, 9)}),
  };
}

class FixtureFolder : public UtilityFolder {
 protected:
  void SetUp() override {
    UtilityFolder::SetUp();
    writeDataBase("FIX",
                  {.title = "FIXTURE AREA", .corners = kAreaCorners, .variableCount = 3, .wells = fixtureWells()});
    writeDataBase("SMALL", {.title = "SMALL AREA", .corners = kAreaCorners, .variableCount = 2, .wells = smallWells()});
  }
};

}  // namespace qvtest
