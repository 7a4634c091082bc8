#pragma once
// The picture of the graphics screen as a PNG file: one image pixel per screen pixel,
// in the colours of the mode, with the pixel aspect of a 4:3 display recorded in the
// file for viewers that honour it.

#include <string>

namespace platform {

class GraphicsScreen;

// Writes the picture; false when the file cannot be written.
bool writePng(const GraphicsScreen& picture, const std::string& path);

}  // namespace platform
