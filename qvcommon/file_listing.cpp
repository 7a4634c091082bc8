/*
 * Prints a directory listing in columns of 18 characters. listFiles writes the directory line
 * before it raises an error for no match; listFilesAsHelp runs it under guarded and ignores the
 * flag, so a runtime error just cuts the listing short.
 */
#include "qvcommon/file_listing.h"

#include "platform/cp437.h"
#include "platform/directory.h"
#include "platform/error.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/number_format.h"

namespace qvcommon {
namespace {

constexpr std::size_t kEntryWidth = 18;

std::string entryText(const std::string& name) {
  auto dot = name.rfind('.');
  std::string base = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  std::string ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot + 1);
  std::string text = base.size() < 8 ? fixWidth(base, 8) : base;
  text += ext.empty() ? "    " : "." + (ext.size() < 3 ? fixWidth(ext, 3) : ext);
  // Entries take whole columns of the listing.
  std::size_t width = (text.size() / kEntryWidth + 1) * kEntryWidth;
  // A 12-character text fills 18 columns and one of exactly 18 fills 36, so a blank always
  // separates entries.
  return fixWidth(text, static_cast<int>(width));
}

}  // namespace

void listFiles(platform::Pc& pc, std::string_view pattern) {
  platform::DirectoryListing listing = platform::listDirectory(pattern);
  auto& s = pc.screen;
  s.line(platform::utf8ToCp437(listing.directory));
  if (listing.names.empty()) platform::raise(platform::err::FileNotFound, std::string(pattern));
  for (const auto& name : listing.names) {
    // Converted before padding, because code page 437 has one byte per character and the widths
    // count bytes.
    std::string entry = entryText(platform::utf8ToCp437(name));
    // On 80 columns a fifth 18-column entry would run from 73 to 90, so it starts a new line. At
    // column 1 no line end is written, which would leave an empty row above an overlong entry.
    if (s.column() > 1 && s.column() + static_cast<int>(entry.size()) - 1 > s.width()) s.lineEnd();
    s.write(entry);
  }
  if (s.column() > 1) s.lineEnd();
  s.line(freeForm(static_cast<double>(listing.freeBytes)) + "Bytes free");
}

void listFilesAsHelp(platform::Pc& pc, std::string_view pattern) {
  int ignored = 0;
  guarded(
      ignored, [&] { listFiles(pc, pattern); }, [](int) { return 1; });
}

}  // namespace qvcommon
