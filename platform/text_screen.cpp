/*
 * Keeps the screen as one row-by-row array of cells, with a cursor and a current attribute.
 * Printed text goes from write() through put(), which wraps by way of lineEnd(), and lineEnd()
 * scrolls when it can't move down. Hooks pass on single cells, scrolls and clears as they happen,
 * while the change hook runs once the cells are updated.
 */
#include "platform/text_screen.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/error.h"

namespace platform {

TextScreen::TextScreen() { cells_.assign(static_cast<std::size_t>(rows_ * cols_), Cell{' ', attr_}); }

// Does not call the clear hook, unlike clear(); Video installs its hooks only after this call.
void TextScreen::setRows(int rows) {
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(rows_ * cols_), Cell{' ', attr_});
  row_ = col_ = 1;
  notify();
}

// Does no range check. Row 3, column 78 is cell 2 * 80 + 77 = 237.
Cell& TextScreen::at(int row, int column) { return cells_[static_cast<std::size_t>((row - 1) * cols_ + (column - 1))]; }

const Cell& TextScreen::cell(int row, int column) const {
  return cells_[static_cast<std::size_t>((row - 1) * cols_ + (column - 1))];
}

void TextScreen::locate(int row, int column) {
  // Checked before anything is stored, so a refused position leaves the cursor where it was.
  if (row < 1 || row > rows_ || column < 1 || column > cols_) raise(err::IllegalFunctionCall);
  row_ = row;
  col_ = column;
}

void TextScreen::setColor(int foreground, int background) {
  attr_ = static_cast<std::uint8_t>(((background & 0x07) << 4) | (foreground & 0x0F));
}

void TextScreen::clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  row_ = col_ = 1;
  if (hooks_.clear) hooks_.clear();
  notify();
}

void TextScreen::put(std::uint8_t ch) {
  // A wrap left pending by the last column happens only now, when another character needs the
  // room.
  if (col_ > cols_) lineEnd();
  Cell& c = at(row_, col_);
  c.ch = ch;
  c.attr = attr_;
  if (hooks_.put) hooks_.put(row_, col_, ch, attr_);
  ++col_;
}

void TextScreen::write(std::string_view text) {
  if (text.empty()) return;
  for (char ch : text) put(static_cast<std::uint8_t>(ch));
  if (tee_) tee_(text);
  notify();
}

void TextScreen::scrollUp(int top, int bottom) {
  // Going downwards copies each row before it is overwritten.
  for (int r = top; r < bottom; ++r) std::copy_n(&at(r + 1, 1), cols_, &at(r, 1));
  std::fill_n(&at(bottom, 1), cols_, Cell{' ', attr_});
  if (hooks_.scroll) hooks_.scroll(top, bottom);
}

void TextScreen::lineEnd() {
  // A screen of one row has no separate last row, so that row scrolls itself.
  int scrollBottom = rows_ > 1 ? rows_ - 1 : rows_;
  col_ = 1;
  if (row_ < scrollBottom) {
    ++row_;
  } else if (row_ == scrollBottom) {
    scrollUp(1, scrollBottom);
  } else if (scrollLastRow_) {
    scrollUp(1, rows_);
  }
  if (tee_) tee_("\n");
  notify();
}

void TextScreen::backspace() {
  if (col_ > cols_) col_ = cols_ + 1;
  // Stops at column 1 and never goes back to the row above. With a wrap pending, column 81 steps
  // back to 80.
  if (col_ <= 1) return;
  --col_;
  Cell& c = at(row_, col_);
  c.ch = ' ';
  c.attr = attr_;
  if (hooks_.put) hooks_.put(row_, col_, ' ', attr_);
  notify();
}

std::string TextScreen::rowText(int row) const {
  std::string s;
  s.reserve(static_cast<std::size_t>(cols_));
  for (int c = 1; c <= cols_; ++c) s += static_cast<char>(cell(row, c).ch);
  return s;
}

std::string TextScreen::snapshot() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) {
    std::string text = rowText(r);
    // A cell holding NUL shows as a blank, so it is trimmed like one.
    auto last = text.find_last_not_of(std::string_view(" \0", 2));
    text.resize(last == std::string::npos ? 0 : last + 1);
    out += cp437ToUtf8(text);
    out += '\n';
  }
  return out;
}

}  // namespace platform
