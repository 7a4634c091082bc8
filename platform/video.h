#pragma once
// The display adapter: switches between the text mode and the graphics modes. In a
// graphics mode the text screen stays the record of the text rows (what the scripted
// back end writes out), and everything printed is drawn into the picture as well.

#include <memory>

#include "platform/graphics_screen.h"

namespace platform {

class Backend;
class TextScreen;

class Video {
 public:
  Video(TextScreen& text, Backend& backend);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // Screen mode 0 is the text mode; 2, 9 and 12 are the graphics modes. Any mode,
  // even the one already on, starts with a clear screen, the default colours (7 on 0
  // in text, 15 on 0 in graphics) and, in graphics, a full-screen viewport without a
  // world window. Another number raises Illegal function call.
  void setMode(int mode);
  int mode() const { return mode_; }
  bool graphicsOn() const { return picture_ != nullptr; }
  // The picture of the graphics mode; raises Illegal function call in text mode.
  GraphicsScreen& picture();
  const GraphicsScreen* pictureIfAny() const { return picture_.get(); }

  // Rows of the text mode (25 unless the screen configuration asks for more); applied
  // now when the text mode is on, else at the next switch to it.
  void setTextRows(int rows);
  int textRows() const { return textRows_; }

 private:
  TextScreen& text_;
  Backend& backend_;
  int mode_ = 0;
  int textRows_ = 25;
  std::unique_ptr<GraphicsScreen> picture_;
};

}  // namespace platform
