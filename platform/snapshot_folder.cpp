#include "platform/snapshot_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/graphics_screen.h"
#include "platform/png_file.h"

namespace platform {

void SnapshotFolder::show(const GraphicsScreen* picture) {
  picture_ = picture;
  lastSaved_ = nullptr;
}

bool SnapshotFolder::saveIfChanged() {
  if (!picture_ || !active()) return true;
  if (lastSaved_ == picture_ && lastSavedVersion_ == picture_->version()) return true;
  // A folder that is not there yet is made, as a user naming a new one expects.
  if (number_ == 0) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
  }
  char name[32];
  std::snprintf(name, sizeof name, "/screen-%04d.png", ++number_);
  if (!writePng(*picture_, folder_ + name)) {
    failed_ = true;
    return false;
  }
  lastSaved_ = picture_;
  lastSavedVersion_ = picture_->version();
  return true;
}

}  // namespace platform
