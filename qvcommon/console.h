#pragma once
// The keyboard dialogue and the few screen decorations that all programs share:
// prompts with a default at a place on the text screen, fixed-width identifiers,
// degrees-minutes-seconds texts, a wait for any key, a double-line box and the
// clearing of a rectangle. Rows and columns count from 1.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"
#include "qvcommon/text_items.h"

namespace qvcommon {

// One keyboard answer of the items asked for: the prompt is written at the cursor, then
// "? " (unless questionMark is false); an answer that does not fit the items shows
// "Redo from start" and the prompt is written again on the next line. After Enter the
// cursor goes to the start of the next line, or stays after the answer when newLine is
// false.
std::vector<Item> inputItems(platform::Pc& pc, std::string_view prompt, std::span<const ItemKind> kinds, bool newLine,
                             bool questionMark = true);

// The prompt at (row, column) (at the cursor when either is 0), then one string item
// typed after "? ". Returns the reply as read.
std::string promptLine(platform::Pc& pc, int row, int column, std::string_view prompt, bool newLine);

// promptLine; an empty reply gives the default.
std::string inputString(platform::Pc& pc, int row, int column, std::string_view prompt, std::string_view defaultAnswer,
                        bool newLine);
// promptLine; a reply is converted to a number and rounded to an integer, an empty one
// gives the default. A number outside -32768..32767 is asked again.
std::int16_t inputInteger(platform::Pc& pc, int row, int column, std::string_view prompt, std::int16_t defaultValue,
                          bool newLine);
// promptLine; a reply is converted to a single, an empty one gives the default. A
// number beyond the range of a single is asked again.
float inputSingle(platform::Pc& pc, int row, int column, std::string_view prompt, float defaultValue, bool newLine);

// width blanks with the first characters of source (at most width) copied in.
std::string fixWidth(std::string_view source, int width);

// The 14-character text of a latitude or longitude in signed decimal degrees:
// degrees from column 1, minutes from 5, seconds from 8, hemisphere letter in 14.
std::string formatLatitude(double latitude);
std::string formatLongitude(double longitude);
// Their first 12 columns, the same for either: the degrees, minutes and seconds of
// the value, its sign left out.
std::string degreesMinutesSeconds(double value);

// "Hit any key to continue." at column 1 of the last text row, then one key (not
// shown, not kept) with the cursor at column 50 of that row. The screen does not move.
void waitForKey(platform::Pc& pc, int lastTextRow);

// A double-line frame from (top, left) to (bottom, right); the inside is untouched.
void drawBox(platform::Pc& pc, int left, int right, int top, int bottom);

// Blank the rectangle and put the cursor at its top left corner.
void clearArea(platform::Pc& pc, int top, int left, int bottom, int right);

// Upper case of the letters a-z only, as the PC does it.
std::string upperCase(std::string_view text);

}  // namespace qvcommon
