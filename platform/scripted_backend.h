#pragma once
// The back end for runs without a person: every byte of the input is one key (a line
// feed or carriage return is Enter; ESC [ or ESC O begins the escape sequence an
// xterm sends for a function, cursor or editing key; a lone ESC is Esc). The mouse
// speaks as xterm's SGR reports with pixel positions do: ESC [ < b ; x ; y M for a
// press or a motion, ESC [ < b ; x ; y m for a release, where b is 0 for the left
// button and 2 for the right one, with 32 added for a motion, and x and y count the
// pixels of the screen from 1. Each report is one event of the input, in its place
// among the keys. Each time
// the program is about to wait for a key, and once more when it ends, the screen is
// written out if it changed since it was last written: every row as one line without
// trailing blanks, in UTF-8, then a line holding a single form feed. When the keys run
// out while the program waits, EndOfInput is thrown.
//
// While a graphics mode is on, the picture is kept in memory; given a snapshot folder,
// the back end also saves it there at those same moments, when it changed, as
// numbered PNG files (screen-0001.png, screen-0002.png, ...).

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/backend.h"
#include "platform/mouse.h"
#include "platform/snapshot_folder.h"

namespace platform {

class ScriptedBackend : public Backend {
 public:
  // Keys from a file descriptor (standard input for the programs).
  ScriptedBackend(TextScreen& screen, int inputFd, std::function<void(const std::string&)> writeScreen,
                  std::string snapshotFolder = {});
  // Keys from a text held in memory (in-process tests).
  ScriptedBackend(TextScreen& screen, std::string keys, std::function<void(const std::string&)> writeScreen,
                  std::string snapshotFolder = {});

  std::optional<Key> pollKey() override;
  Key waitKey() override;
  void showBeforeWait() override { writeScreenIfChanged(); }
  bool inputEnded() const override { return inputClosed() && pendingKeys_.empty(); }
  bool inputClosed() const override { return ended_ && buffer_.empty(); }
  bool keysAreScripted() const override { return true; }
  bool hasMouse() const override { return true; }
  bool pollMouse() override;
  int runCommand(const std::string& commandLine) override;
  void finish() override;
  void showGraphics(const GraphicsScreen* picture) override;
  bool savesSnapshots() const override { return snapshots_.active(); }

 private:
  // The next byte of input: with wait false only if one is already there.
  std::optional<unsigned char> nextByte(bool wait);
  // The next event of the input: a key or a mouse report.
  using Event = std::variant<Key, MouseReport>;
  std::optional<Event> decode(bool wait);
  // The next key; the mouse reports before it are delivered on the way.
  std::optional<Key> nextKey(bool wait);
  void writeScreenIfChanged();

  TextScreen& screen_;
  int fd_ = -1;
  std::deque<unsigned char> buffer_;
  // Keys taken in while looking for a mouse report, not yet given.
  std::deque<Key> pendingKeys_;
  bool ended_ = false;
  std::function<void(const std::string&)> writeScreen_;
  std::string lastWritten_;
  bool everWritten_ = false;
  SnapshotFolder snapshots_;
};

}  // namespace platform
