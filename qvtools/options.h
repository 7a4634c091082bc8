#pragma once
// The operations of the utility's menu. Each opens the files it needs, works, and
// closes every file it opened before it returns; none changes an input.

#include "qvtools/utility_state.h"

namespace qvtools {

// Capacities of the tables the operations fill from files and data bases.
inline constexpr int kMaxWellIds = 2000;
inline constexpr int kMaxSelectedBeds = 100;
inline constexpr int kMaxPolygonVertices = 1000;
inline constexpr int kMaxValidBedIds = 1000;
inline constexpr int kMaxStatisticsRows = 400;
inline constexpr int kMaxTranslationPairs = 1000;

void selectWellsById(UtilityState& state);    // 1
void exportAscii(UtilityState& state);        // 2
void importAscii(UtilityState& state);        // 3
void trimOnPolygon(UtilityState& state);      // 4
void mergeDataBases(UtilityState& state);     // 5
void selectWellsByBeds(UtilityState& state);  // 6
void selectBeds(UtilityState& state);         // 7
void dropFaultyWells(UtilityState& state);    // 8
void checkBedIds(UtilityState& state);        // 9
void listBedIds(UtilityState& state);         // 10
void translateBedIds(UtilityState& state);    // 11

}  // namespace qvtools
