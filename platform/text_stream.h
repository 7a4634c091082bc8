#pragma once
// Characters of a text source as the item reader sees them. A line end of any form
// (CR LF, LF, or a lone CR) arrives as '\n'; the end of the text as kEnd. A DOS
// end-of-file byte (26) is the end of the text.

#include <string>
#include <string_view>

namespace platform {

class TextStream {
 public:
  static constexpr int kEnd = -1;
  virtual ~TextStream() = default;
  virtual int peek() = 0;
  virtual int get() = 0;
  // True when nothing but line ends is left: the end-of-file test of readers that
  // take records until the end, so trailing empty lines do not count as a record.
  virtual bool atEnd() = 0;
};

// A text held in memory: a keyboard answer, or a whole file read at open.
class StringTextStream : public TextStream {
 public:
  explicit StringTextStream(std::string text);
  int peek() override;
  int get() override;
  bool atEnd() override;

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace platform
