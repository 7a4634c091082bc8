// Option 3: new wells located on a map sheet laid on the digitizing tablet. The sheet
// is registered by its corners; each well number is keyed on the tablet, its location
// digitized and turned into latitude and longitude by the inverse projection, and the
// well is appended to the data base at once (or, for an identifier already there, its
// location is replaced).
#include <cmath>
#include <optional>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "qvbore/digitizer.h"
#include "qvbore/digitizer_config.h"
#include "qvbore/map_sheet_prompts.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvbore/projection_file.h"
#include "qvbore/sheet_registration.h"
#include "qvbore/well_id_mask.h"
#include "qvcommon/console.h"
#include "qvcommon/print_using.h"

namespace qvbore {
namespace {

constexpr float kInchesPerKilometre = 39370.1f;
constexpr float kStartFrequency = 1760;
constexpr float kStartTicks = 9.1f;
constexpr float kDuplicateFrequency = 110;
constexpr float kDuplicateTicks = 20;
// A new well is vertical until its unit records say otherwise.
constexpr float kNewWellBearing = 0;
constexpr float kNewWellPlunge = 90;

// What the option holds while it runs.
struct Digitizing {
  DigitizerSettings settings;
  biolib::DataBaseHeader header;
  std::array<LatLon, 4> sheetCorners{};
  std::array<projlib::MapPoint, 4> sheetCornersKm{};
  std::array<TabletPoint, 4> tabletCorners{};
  TabletRegistration registration;
  KeyedWellNumber keyed;
};

std::string yesNo(SharedState& state, std::string_view prompt, std::string_view defaultAnswer) {
  return qvcommon::upperCase(qvcommon::inputString(state.pc, 0, 0, prompt, defaultAnswer, true));
}

// The projection parameter file, asked for until one opens and reads (a file the reader
// refuses is no longer offered). An empty name gives the option up.
bool readProjection(SharedState& state) {
  for (;;) {
    state.errorFlag = 0;
    state.projectionFileName = qvcommon::inputString(
        state.pc, 1, 1, "ENTER FILENAME OF PROJECTION PARAMETERS: ", state.projectionFileName, true);
    if (state.projectionFileName.empty()) return false;
    ProjectionFileResult result = openProjectionFile(state);
    if (result == ProjectionFileResult::Read) return true;
    if (result == ProjectionFileResult::Refused) state.projectionFileName.clear();
  }
}

// The sheet corners projected for the parameters just read; a corner that cannot be
// projected gives the option up after the projection's message.
bool projectSheet(SharedState& state, Digitizing& d) {
  state.setupCode = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    state.geoPoint = {d.sheetCorners[i].longitude, d.sheetCorners[i].latitude};
    int err = 0;
    state.projector.projectPoint(state.geoPoint, state.mapPoint, state.setupCode, state.projectionCode,
                                 projlib::kForward, state.projectionParameters, err);
    state.errorFlag = err;
    if (err != 0) {
      state.pc.screen.line("HIT ANY KEY TO RETURN TO MAIN MENU");
      state.pc.keyboard.wait();
      return false;
    }
    d.sheetCornersKm[i] = state.mapPoint;
  }
  return true;
}

// The corners of the sheet digitized until they give a registration; false when the
// user does not go on after seeing the scales.
bool registerOnTablet(SharedState& state, Digitizing& d) {
  auto& pc = state.pc;
  static const char* const kPrompts[4] = {"ENTER NORTHWEST CORNER ON DIGITIZER", "ENTER SOUTHWEST CORNER ON DIGITIZER",
                                          "ENTER SOUTHEAST CORNER OF DIGITIZER", "ENTER NORTHEAST CORNER ON DIGITIZER"};
  std::optional<TabletRegistration> registration;
  while (!registration) {
    for (std::size_t i = 0; i < 4; ++i) {
      pc.screen.line(kPrompts[i]);
      std::string key;
      readDigitizer(state, d.settings, d.tabletCorners[i].x, d.tabletCorners[i].y, key);
      pc.speaker.beep();
    }
    registration = registerSheet(d.tabletCorners, d.sheetCornersKm);
    if (!registration) {
      pc.speaker.beep();
      pc.screen.line("CORNERS DIGITIZED ON TOP OF EACH OTHER - ENTER THEM AGAIN");
    }
  }
  d.registration = *registration;
  if (scalesDiffer(d.registration)) {
    pc.speaker.beep();
    pc.speaker.beep();
    pc.screen.line("SCALE DIFFERS BY MORE THAN 2 % IN X AND Y.");
  }
  pc.screen.lineEnd();
  pc.screen.line(qvcommon::formatUsing(
      "X SCALE= ###########,.   Y SCALE= ###########,.",
      {std::fabs(kInchesPerKilometre * d.registration.sx), std::fabs(kInchesPerKilometre * d.registration.sy)}));
  pc.screen.lineEnd();
  if (yesNo(state, "CONTINUE? (Y/N) ", "N") == "N") return false;
  pc.screen.clear();
  pc.speaker.tone(kStartFrequency, kStartTicks);
  return true;
}

// The first well record (from record 2 on) whose identifier is wellId, deleted or not.
std::optional<long> findWell(biolib::DataBase& db, const biolib::DataBaseHeader& header, const std::string& wellId,
                             biolib::WellRecord& well) {
  long last = std::lround(header.wellCount) + 1;
  for (long record = 2; record <= last; ++record) {
    well = db.readWell(static_cast<float>(record));
    if (well.wellId == wellId) return record;
  }
  return std::nullopt;
}

// One well: its number keyed, its identifier built, its location digitized and
// written. False when the mask has no length left, which ends the option.
bool digitizeOneWell(SharedState& state, Digitizing& d, biolib::DataBase& db) {
  auto& pc = state.pc;
  do {
    pc.screen.write("ENTER WELL ID ");
    keyInWellNumber(state, d.settings, d.keyed);
  } while (d.keyed.restartFlag == "Y");
  if (d.keyed.mask.length == 0) return false;

  std::string id = composeWellId(d.keyed.mask, d.keyed.number);
  pc.screen.write(id);
  std::string wellId = qvcommon::fixWidth(id, biolib::kWellIdWidth);

  biolib::WellRecord duplicate;
  std::optional<long> duplicateRecord = findWell(db, d.header, wellId, duplicate);
  if (duplicateRecord) {
    pc.speaker.tone(kDuplicateFrequency, kDuplicateTicks);
    pc.screen.lineEnd();
    pc.screen.line("DUPLICATE WELL NUMBER " + wellId);
    if (yesNo(state, "DID YOU WANT TO REDIGITIZE THE LOCATION FOR THIS WELL?(Y/N): ", "") != "Y") return true;
  }

  state.currentWellId = wellId;
  pc.screen.line("          ENTER LOCATION ON DIGITIZER");
  TabletPoint point;
  std::string key;
  readDigitizer(state, d.settings, point.x, point.y, key);
  pc.speaker.beep();
  if (key != "E") {
    state.mapPoint = tabletToMap(d.registration, point);
    int err = 0;
    state.projector.projectPoint(state.geoPoint, state.mapPoint, state.setupCode, state.projectionCode,
                                 projlib::kInverse, state.projectionParameters, err);
    state.errorFlag = err;
    if (err != 0) {
      // The projection has said why; no well is written at a place it could not compute.
      pc.screen.line("LOCATION REFUSED - WELL NOT WRITTEN");
    } else {
      state.currentLatitude = state.geoPoint[1];
      state.currentLongitude = state.geoPoint[0];
      if (duplicateRecord) {
        duplicate.latitude = state.currentLatitude;
        duplicate.longitude = state.currentLongitude;
        db.writeWell(static_cast<float>(*duplicateRecord), duplicate);
      } else {
        biolib::WellRecord well;
        well.wellId = state.currentWellId;
        well.latitude = state.currentLatitude;
        well.longitude = state.currentLongitude;
        well.bearing = kNewWellBearing;
        well.plunge = kNewWellPlunge;
        biolib::appendWell(db, d.header, well);
      }
    }
  }
  return true;
}

}  // namespace

void digitizeWellLocations(SharedState& state, const std::string& dataBaseName) {
  auto& pc = state.pc;
  platform::ChannelCloser tablet(pc.files, kDigitizerChannel);  // however the option ends
  Digitizing d;
  if (!loadDigitizerSettings(state, d.settings)) return;
  pc.screen.clear();
  if (!readProjection(state)) return;

  biolib::DataBase db(pc.files);
  if (!openForOption(state, db, dataBaseName, Access::Write, d.header)) return;
  std::copy(d.header.corners.begin(), d.header.corners.end(), state.mapCorners.begin());

  if (yesNo(state, "ARE THE DATA BASE CORNERS THE CORNERS OF THIS MAP?(Y/N): ", "") == "Y")
    std::copy_n(state.mapCorners.begin(), 4, d.sheetCorners.begin());
  else
    d.sheetCorners = askMapCorners(state, askMapType(state, true));

  enterWellIdMask(state, d.keyed.mask);
  pc.screen.clear();
  if (!projectSheet(state, d)) return;

  try {
    openDigitizer(state, d.settings);
    if (!registerOnTablet(state, d)) return;
    // Each well reaches the disk before the next is keyed: the pair is closed and
    // opened again, and the header read again, after every well.
    while (digitizeOneWell(state, d, db)) {
      db.close();
      d.header = reopenForOption(db, dataBaseName);
    }
  } catch (const DigitizerAbandoned&) {
    return;
  }
  pc.files.close(kDigitizerChannel);
  db.close();
}

}  // namespace qvbore
