/*
 * Switches modes by building or dropping the picture and tying the text screen and the back end to
 * it. Both hold a plain pointer to the picture, so they are always detached before it goes.
 */
#include "platform/video.h"

#include "platform/backend.h"
#include "platform/bitmap_font.h"
#include "platform/error.h"
#include "platform/text_screen.h"

namespace platform {

Video::Video(TextScreen& text, Backend& backend) : text_(text), backend_(backend) {}

Video::~Video() {
  if (picture_) {
    text_.setTextHooks({});
    backend_.showGraphics(nullptr);
  }
}

void Video::setMode(int mode) {
  const GraphicsMode* g = mode == 0 ? nullptr : graphicsMode(mode);
  // Raised before anything changes, so a refused mode leaves the current one on.
  if (mode != 0 && !g) raise(err::IllegalFunctionCall);
  // The back end lets go of the old picture before it is replaced.
  if (picture_) {
    text_.setTextHooks({});
    backend_.showGraphics(nullptr);
    picture_.reset();
  }
  mode_ = mode;
  if (!g) {
    text_.setScrollOnLastRow(true);
    text_.setColor(7, 0);
    text_.setRows(textRows_);
    return;
  }
  picture_ = std::make_unique<GraphicsScreen>(*g, consoleFont(g->cellHeight));
  GraphicsScreen* p = picture_.get();
  text_.setScrollOnLastRow(false);
  text_.setColor(15, 0);
  // The rows are set before the hooks, so cells and picture both start blank.
  text_.setRows(g->textRows);
  text_.setTextHooks(
      {[p](int row, int column, std::uint8_t ch, std::uint8_t attr) { p->drawCell(row, column, ch, attr); },
       [p](int top, int bottom) { p->scrollText(top, bottom); }, [p] { p->clear(); }});
  backend_.showGraphics(p);
}

GraphicsScreen& Video::picture() {
  if (!picture_) raise(err::IllegalFunctionCall);
  return *picture_;
}

void Video::setTextRows(int rows) {
  if (rows < 1 || rows > 60) raise(err::IllegalFunctionCall);
  textRows_ = rows;
  // setRows() clears the screen, so it is skipped when the count is already right.
  if (!picture_ && text_.rows() != rows) text_.setRows(rows);
}

}  // namespace platform
