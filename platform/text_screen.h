#pragma once
// The PC text screen: 80 columns of cells, each a byte of the PC character set with a
// colour attribute. Rows and columns count from 1. A line end on the row above the last
// scrolls rows 1 to rows - 1 and leaves the last row (the program's instruction or
// prompt line) where it is; a line end on the last row itself scrolls the whole screen,
// so that what is printed after a prompt there comes below it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_sink.h"

namespace platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // background colour in the high nibble, foreground in the low
};

class TextScreen : public PrintSink {
 public:
  static constexpr int kDefaultRows = 25;
  static constexpr int kColumns = 80;

  TextScreen();

  int rows() const { return rows_; }
  int columns() const { return cols_; }
  // The number of text rows follows the screen mode (25, or 30 on the VGA screen);
  // changing it clears the screen.
  void setRows(int rows);

  void locate(int row, int column);
  int row() const { return row_; }
  int column() const override { return col_ > cols_ ? cols_ : col_; }
  int width() const override { return cols_; }

  void setColor(int foreground, int background);
  int foreground() const { return attr_ & 0x0F; }
  int background() const { return (attr_ >> 4) & 0x07; }

  // Blank the whole screen in the current colours and put the cursor home.
  void clear();
  void write(std::string_view text) override;
  void lineEnd() override;
  // Line input editing: step back one column and blank it.
  void backspace();

  const Cell& cell(int row, int column) const;
  // The characters of a row, PC character set.
  std::string rowText(int row) const;
  // Every row in UTF-8 with trailing blanks removed, each followed by '\n'.
  std::string snapshot() const;

  // Called after every change of the screen's content, for back ends that show it.
  void setChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }
  // Called for every character put into a cell and for every scroll, for a graphics
  // mode that draws the text into its picture.
  struct TextHooks {
    std::function<void(int row, int column, std::uint8_t ch, std::uint8_t attr)> put;
    std::function<void(int top, int bottom)> scroll;
    std::function<void()> clear;
  };
  void setTextHooks(TextHooks hooks) { hooks_ = std::move(hooks); }
  // Called with everything printed (a line end as "\n"), for a back end that shows the
  // printing on a host terminal while it has handed the terminal to a command.
  void setTeeHook(std::function<void(std::string_view)> hook) { tee_ = std::move(hook); }
  // In a graphics mode a line end on the last row does not scroll the picture: the
  // cursor goes to the start of that row.
  void setScrollOnLastRow(bool scroll) { scrollLastRow_ = scroll; }

 private:
  Cell& at(int row, int column);
  void put(std::uint8_t ch);
  void scrollUp(int top, int bottom);
  void notify() {
    if (changed_) changed_();
  }

  int rows_ = kDefaultRows;
  int cols_ = kColumns;
  std::vector<Cell> cells_;
  int row_ = 1;
  int col_ = 1;  // cols_ + 1 while a wrap is pending after the last column
  std::uint8_t attr_ = 0x07;
  bool scrollLastRow_ = true;
  std::function<void()> changed_;
  TextHooks hooks_;
  std::function<void(std::string_view)> tee_;
};

}  // namespace platform
