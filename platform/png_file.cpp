#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/graphics_screen.h"

namespace platform {

bool writePng(const GraphicsScreen& picture, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  const int w = picture.width(), h = picture.height();
  std::vector<png_byte> row(static_cast<std::size_t>(w) * 3);
  // libpng reports errors by a long jump back here; nothing with a destructor is
  // created between this point and the end of the writing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A screen pixel is 480 / height times as tall as wide: pixels per unit in x and y.
  png_set_pHYs(png, info, static_cast<png_uint_32>(480), static_cast<png_uint_32>(h), PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgb c = picture.rgb(picture.pixel(x, y));
      std::size_t at = static_cast<std::size_t>(x) * 3;
      row[at] = c[0];
      row[at + 1] = c[1];
      row[at + 2] = c[2];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace platform
