#pragma once
// Symbols: well symbols, corner braces, graticule marks and other markers that the
// user defines in CONFIG8.SYM, drawn scaled and rotated on any device, with filled
// polygons and an optional two-character label in the stroke font.
//
// CONFIG8.SYM is read item by item: for each symbol a header of five numbers (number,
// instruction count n, label x offset, label y offset, label height), then n
// instructions of an opcode ("PU" move, "PD" draw, "CI" circle of diameter x, "PM"
// polygon mode: x 0 starts a filled polygon, 2 ends and fills it) and two numbers x, y.

#include <cstdint>
#include <string_view>

#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "qvcommon/channels.h"

namespace borelib {

inline constexpr int kSymbolChannel = qvcommon::kControlChannel;

// Load statuses: 1 a table limit is exceeded (2000 instructions, 199 symbols, 50
// instructions in one symbol, 100 vertices in one polygon); 2 an unknown opcode; 3
// the file is not a symbol file: a number item that is not a number, a negative
// instruction count, or an end inside a symbol definition.
inline constexpr int kSymbolTableFull = 1;
inline constexpr int kSymbolBadOpcode = 2;
inline constexpr int kSymbolMalformed = 3;

// Reads configDir + "CONFIG8.SYM" on channel 1 into tables. The file is expected to be
// there (the programs test it at start-up); a refused file leaves tables as they were
// and its message has been shown, with two beeps and a pause of 5 seconds.
LoadResult loadSymbolFile(platform::Pc& pc, std::string_view configDir, SymbolTables& tables);

// Draws symbol number symbol with its reference point at the device point (x, y):
// scale in device units per symbol unit, angle in radians, positive clockwise (circles
// are not turned). Every move, of the reference point too, is made in the colour. A
// label, when the symbol defines one, shows the two characters after the sign of the
// text form of labelValue in font. Returns false, drawing nothing, when the table does
// not hold the number before its terminator or before a symbol without instructions.
// A point beyond 32 bits raises Overflow (6).
bool drawSymbol(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, int symbol,
                const SymbolTables& tables, const FontArray& font, float scale, float angle, int colour,
                float labelValue);

}  // namespace borelib
