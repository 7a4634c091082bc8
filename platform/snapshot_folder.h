#pragma once
// The pictures of the graphics screen saved into a folder as numbered PNG files
// (screen-0001.png, screen-0002.png, ...), each time a back end is told to and the
// picture changed since it was saved last. A run that has no other way to show its
// graphics, or that wants them kept, names the folder with QV_SNAPSHOTS.

#include <cstdint>
#include <string>

namespace platform {

class GraphicsScreen;

class SnapshotFolder {
 public:
  explicit SnapshotFolder(std::string folder) : folder_(std::move(folder)) {}

  // Pictures are saved (a folder is named, and no save has failed).
  bool active() const { return !folder_.empty() && !failed_; }
  const std::string& folder() const { return folder_; }

  // The picture of the graphics mode now on, or nullptr in the text mode.
  void show(const GraphicsScreen* picture);
  // Saves the picture shown if it changed since the last save. False when the file
  // could not be written: no save is tried after that.
  bool saveIfChanged();

 private:
  std::string folder_;
  const GraphicsScreen* picture_ = nullptr;
  const GraphicsScreen* lastSaved_ = nullptr;
  std::uint64_t lastSavedVersion_ = 0;
  int number_ = 0;
  bool failed_ = false;
};

}  // namespace platform
