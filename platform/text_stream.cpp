/*
 * Reads a text held in memory one character at a time, with peek() and get() agreeing on how a
 * line end looks.
 */
#include "platform/text_stream.h"

namespace platform {
namespace {
constexpr char kDosEof = 26;
}

StringTextStream::StringTextStream(std::string text) : text_(std::move(text)) {
  // Everything from a DOS end-of-file byte on is not part of the text.
  if (auto cut = text_.find(kDosEof); cut != std::string::npos) text_.resize(cut);
}

int StringTextStream::peek() {
  if (pos_ >= text_.size()) return kEnd;
  char c = text_[pos_];
  if (c == '\r') return '\n';
  // Without the cast a byte of 255 could come out as -1, which is kEnd.
  return static_cast<unsigned char>(c);
}

int StringTextStream::get() {
  if (pos_ >= text_.size()) return kEnd;
  char c = text_[pos_++];
  if (c == '\r') {
    // Takes the LF of a CR LF pair too, so the pair counts as one line end.
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return '\n';
  }
  return static_cast<unsigned char>(c);
}

bool StringTextStream::atEnd() {
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    if (text_[i] != '\r' && text_[i] != '\n') return false;
  }
  return true;
}

}  // namespace platform
