#include "borelib/screen_config.h"

#include "platform/error.h"
#include "qvcommon/text_items.h"

namespace borelib {
namespace {

struct ScreenTypeValues {
  const char* type;
  int mode;
  int maxX;
  int maxY;
  float aspect;  // 480 / screen height: pixel height over width on a 4:3 display
  int lastTextRow;
};

constexpr ScreenTypeValues kScreenTypes[] = {
    {"CGAC", 2, 639, 190, 2.4f, 25},
    {"EGAC", 9, 639, 330, 1.3714286f, 25},
    {"VGAC", 12, 639, 460, 1.0f, 30},
};

}  // namespace

bool screenConfigFor(std::string_view screenType, ScreenConfig& config) {
  for (const auto& t : kScreenTypes) {
    if (screenType != t.type) continue;
    config.screenMode = t.mode;
    config.screenMaxX = t.maxX;
    config.screenMaxY = t.maxY;
    config.screenAspect = t.aspect;
    config.lastTextRow = t.lastTextRow;
    return true;
  }
  return false;
}

int readScreenConfig(platform::Pc& pc, ScreenConfig& config) {
  auto& files = pc.files;
  std::string type;
  // An empty file has no type: it is refused like a wrong one, with the same message
  // from the caller, rather than ending the program with a read error.
  try {
    qvcommon::ItemReader reader(files.input(kScreenConfigChannel));
    type = reader.readString();
  } catch (const platform::BasicError& e) {
    if (e.number() != platform::err::InputPastEnd) {
      files.close(kScreenConfigChannel);
      throw;
    }
  }
  files.close(kScreenConfigChannel);
  config.screenType = type;
  return screenConfigFor(type, config) ? 0 : 1;
}

}  // namespace borelib
