#include "qvcommon/console.h"

#include <cmath>

#include "qvcommon/number_format.h"

namespace qvcommon {
namespace {

constexpr ItemKind kOneString[] = {ItemKind::String};

// The rest of the row from a column, blanked, with the cursor put back.
void blankToEndOfRow(platform::Pc& pc, int row, int column) {
  pc.screen.locate(row, column);
  pc.screen.write(std::string(static_cast<std::size_t>(pc.screen.columns() - column + 1), ' '));
  pc.screen.locate(row, column);
}

void redoFromStart(platform::Pc& pc, bool newLine, std::string_view reason = {}) {
  if (!newLine) pc.screen.lineEnd();
  if (!reason.empty()) pc.screen.line(reason);
  pc.screen.line("Redo from start");
}

// Seconds of a coordinate as the number-to-text form shows them, but never in the
// exponent form, whose first five characters would be a wrong number: its digits are
// written out in plain decimals instead (3.6E-03 becomes .0036).
std::string secondsText(float seconds) {
  std::string text = numberText(seconds).substr(1);
  auto e = text.find('E');
  if (e == std::string::npos) return text;
  int exponent = std::stoi(text.substr(e + 1));
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  // The mantissa has one digit before its point: the value is 0.d1d2... * 10^(exponent+1).
  int point = exponent + 1;
  if (point <= 0) return "." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  if (static_cast<std::size_t>(point) >= digits.size())
    return digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  return digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
}

std::string formatCoordinate(double value, char positive, char negative) {
  return degreesMinutesSeconds(value) + ' ' + (value >= 0 ? positive : negative);
}

}  // namespace

std::string degreesMinutesSeconds(double value) {
  double magnitude = std::fabs(value);
  // A value no angle can have (a damaged record) cannot be split into whole degrees
  // and minutes: its degrees show as stars, as a number too wide for its field.
  if (!(magnitude < 1000)) return "***" + std::string(9, ' ');
  int degrees = static_cast<int>(magnitude);
  double fraction = magnitude - degrees;
  int minutes = static_cast<int>(fraction * 60);
  fraction = fraction * 60 - minutes;
  float seconds = static_cast<float>(fraction * 60);
  if (seconds < 0.0001f) seconds = 0;
  if (seconds >= 60) {
    minutes += 1;
    seconds -= 60;
  }
  if (minutes >= 60) {
    degrees += 1;
    minutes -= 60;
  }
  std::string text(12, ' ');
  text.replace(0, 3, fixWidth(std::to_string(degrees), 3));
  text.replace(4, 2, fixWidth(std::to_string(minutes), 2));
  text.replace(7, 5, fixWidth(secondsText(seconds), 5));
  return text;
}

std::vector<Item> inputItems(platform::Pc& pc, std::string_view prompt, std::span<const ItemKind> kinds, bool newLine,
                             bool questionMark) {
  for (;;) {
    pc.screen.write(prompt);
    if (questionMark) pc.screen.write("? ");
    std::string line = pc.keyboard.readLine(pc.screen);
    if (newLine) pc.screen.lineEnd();
    if (auto items = splitAnswer(line, kinds)) return std::move(*items);
    redoFromStart(pc, newLine);
  }
}

std::string promptLine(platform::Pc& pc, int row, int column, std::string_view prompt, bool newLine) {
  if (row != 0 && column != 0) pc.screen.locate(row, column);
  return inputItems(pc, prompt, kOneString, newLine).front().text;
}

std::string inputString(platform::Pc& pc, int row, int column, std::string_view prompt, std::string_view defaultAnswer,
                        bool newLine) {
  std::string reply = promptLine(pc, row, column, prompt, newLine);
  return reply.empty() ? std::string(defaultAnswer) : reply;
}

std::int16_t inputInteger(platform::Pc& pc, int row, int column, std::string_view prompt, std::int16_t defaultValue,
                          bool newLine) {
  for (;;) {
    std::string reply = promptLine(pc, row, column, prompt, newLine);
    if (reply.empty()) return defaultValue;
    double value = roundHalfEven(textToNumber(reply));
    if (value >= -32768 && value <= 32767) return static_cast<std::int16_t>(value);
    // The answer cannot be held by an integer: say so and ask the same question again.
    redoFromStart(pc, newLine, "Overflow");
    if (row != 0 && column != 0) blankToEndOfRow(pc, row, column);
  }
}

float inputSingle(platform::Pc& pc, int row, int column, std::string_view prompt, float defaultValue, bool newLine) {
  for (;;) {
    std::string reply = promptLine(pc, row, column, prompt, newLine);
    if (reply.empty()) return defaultValue;
    float value = textToSingle(reply);
    if (std::isfinite(value)) return value;
    redoFromStart(pc, newLine, "Overflow");
    if (row != 0 && column != 0) blankToEndOfRow(pc, row, column);
  }
}

std::string fixWidth(std::string_view source, int width) {
  std::string out(static_cast<std::size_t>(width), ' ');
  out.replace(0, std::min(source.size(), out.size()), source.substr(0, out.size()));
  return out;
}

std::string formatLatitude(double latitude) { return formatCoordinate(latitude, 'N', 'S'); }
std::string formatLongitude(double longitude) { return formatCoordinate(longitude, 'E', 'W'); }

void waitForKey(platform::Pc& pc, int lastTextRow) {
  int row = std::min(lastTextRow, pc.screen.rows());
  pc.screen.locate(row, 1);
  // The cursor goes to column 50 of this same row at once, so the line end that would
  // follow the text is left out: on the last row it would only scroll the screen and
  // push a message shown above out of sight.
  pc.screen.write("Hit any key to continue.");
  pc.screen.locate(row, 50);
  pc.keyboard.wait();
}

void drawBox(platform::Pc& pc, int left, int right, int top, int bottom) {
  auto& s = pc.screen;
  std::string horizontal(static_cast<std::size_t>(right - left - 1), '\xCD');
  s.locate(top, left);
  s.write("\xC9" + horizontal + "\xBB");
  for (int row = top + 1; row < bottom; ++row) {
    s.locate(row, left);
    s.write("\xBA");
    s.locate(row, right);
    s.write("\xBA");
  }
  s.locate(bottom, left);
  s.write("\xC8" + horizontal + "\xBC");
}

void clearArea(platform::Pc& pc, int top, int left, int bottom, int right) {
  std::string blanks(static_cast<std::size_t>(right - left + 1), ' ');
  for (int row = top; row <= bottom; ++row) {
    pc.screen.locate(row, left);
    pc.screen.write(blanks);
  }
  pc.screen.locate(top, left);
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace qvcommon
