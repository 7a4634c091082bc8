// CONFIG7.DIG and the records of the tablet it describes. The input is the settings
// file, then a form feed, then the bytes the tablet sends: a record is what comes
// before a carriage return, line feeds left out, as the reading of the tablet takes
// it (at most 255 characters). A settings file that cannot be used is refused with a
// message and a key. Each record is decoded into a point and a key, the menu of MENU
// mode first as its calibration leaves it (every point outside), then as a menu of
// four by four cells calibrated at the origin; the tones are played.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "platform/error.h"
#include "platform/serial_port.h"
#include "qvbore/digitizer.h"
#include "qvbore/digitizer_config.h"

namespace {

constexpr std::size_t kMaxRecord = 255;

std::vector<std::string> records(std::string_view bytes) {
  std::vector<std::string> list(1);
  for (char c : bytes) {
    if (c == '\r') {
      list.emplace_back();
    } else if (c != '\n' && list.back().size() < kMaxRecord) {
      list.back() += c;
    }
  }
  list.pop_back();  // what follows the last carriage return is no record yet
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto [file, sent] = fuzz::splitAt(fuzz::asText(data, size), '\f');
  fuzz::writeFile("CONFIG7.DIG", file);
  auto pc = fuzz::scriptedPc("\n");
  qvbore::SharedState state(*pc);
  state.qvDir = fuzz::scratchFolder();
  qvbore::DigitizerSettings settings;
  bool loaded = qvbore::loadDigitizerSettings(state, settings);
  fuzz::expect(!pc->files.isOpen(qvbore::kDigitizerChannel), "the loader closes its channel");
  if (!loaded) return 0;

  try {
    platform::parseSerialDeviceText(settings.deviceSpec);
  } catch (const platform::BasicError& e) {
    if (e.number() != platform::err::BadFileName) throw;
  }
  for (int k = 1; k <= qvbore::kDigitizerTones; ++k) qvbore::playTone(state, settings, k);
  for (const std::string& record : records(sent)) {
    settings.menuMinX = settings.menuMinY = settings.menuMaxX = settings.menuMaxY = 1e23f;
    qvbore::decodeDigitizerRecord(settings, record);
    settings.menuMinX = settings.menuMinY = 0;
    settings.menuMaxX = settings.menuMaxY = qvbore::kMenuCells * qvbore::kMenuCellSize;
    qvbore::decodeDigitizerRecord(settings, record);
  }
  return 0;
}
