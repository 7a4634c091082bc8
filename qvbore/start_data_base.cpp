// Option 1: a new, empty data base with its title, map corners and number of numeric
// variables, and the bed identifier list for it.
#include <cmath>

#include "biolib/data_base.h"
#include "platform/error.h"
#include "projlib/angles.h"
#include "qvbore/bed_identifiers.h"
#include "qvbore/common/console.h"
#include "qvbore/common/guarded.h"
#include "qvbore/common/number_format.h"
#include "qvbore/map_grid.h"
#include "qvbore/options.h"

namespace qvbore {
namespace {

constexpr int kIndexChannel = biolib::kInputIndexChannel;
constexpr int kMaxVariables = biolib::kVariableSlots;

// What the test for an existing data base of the name found.
enum class NameCheck { Exists, Free, Unusable };

NameCheck checkName(SharedState& state, const std::string& name) {
  auto& pc = state.pc;
  qv::guarded(
      state.errorFlag,
      [&] {
        pc.files.open(kIndexChannel, name + ".NDX", platform::FileMode::Input);
        pc.files.close(kIndexChannel);
      },
      [&](int number) {
        if (number == platform::err::FileNotFound) return 1;
        auto& s = pc.screen;
        s.write("AN ERROR ");
        s.zone();
        s.write(qv::freeForm(number));
        s.zone();
        s.line(" HAS OCCURRED(SEE BASICA MANUAL");
        s.line("HIT ANY KEY TO RETRY");
        pc.keyboard.wait();
        return 2;
      });
  if (state.errorFlag == 2) return NameCheck::Unusable;
  return state.errorFlag == 1 ? NameCheck::Free : NameCheck::Exists;
}

// The name of the new data base: empty when the user gives none. A data base that
// exists already is only reused on the answer Y.
std::string askName(SharedState& state) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.clear();
    std::string name = qv::inputString(pc, 1, 1, "ENTER MAP DATA BASE NAME: ", "", true);
    if (name.empty()) return name;
    switch (checkName(state, name)) {
      case NameCheck::Unusable: continue;
      case NameCheck::Free: return name;
      case NameCheck::Exists: break;
    }
    pc.screen.line("A DATA BASE WITH THE NAME OF " + name + " ALREADY EXISTS");
    std::string answer = qv::upperCase(qv::inputString(pc, 0, 0, "DO YOU WANT TO CONTINUE(Y/N)? ", "", true));
    if (answer == "Y") return name;
  }
}

int askMapType(SharedState& state) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.line("TYPES OF MAPS");
    pc.screen.lineEnd();
    for (int i = 1; i <= kMapTypes; ++i) pc.screen.line(qv::numberText(i) + " - " + mapType(i).menuText);
    pc.screen.lineEnd();
    int type = qv::inputInteger(pc, 0, 0, "ENTER TYPE: ", 0, true);
    if (type >= 1 && type <= kMapTypes) return type;
    pc.screen.locate(25, 1);
    pc.screen.line("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    pc.keyboard.wait();
  }
}

// A corner typed as degrees, minutes, seconds and a hemisphere letter each.
biolib::LatLon readCorner(SharedState& state) {
  biolib::LatLon corner;
  projlib::readLatLonDms(state.pc, state.dmsSign, 0, "N", corner.latitude, corner.longitude);
  return corner;
}

// The corners of the map into the shared corners: for a grid type the northwest one,
// until it lies on the grid; for any other map all four.
void askCorners(SharedState& state, int type) {
  auto& pc = state.pc;
  auto& corners = state.mapCorners;
  if (type == kOtherMapType) {
    const char* headings[] = {"ENTER LAT/LON OF NORTHWEST CORNER", "ENTER LAT/LON OF SOUTHWEST CORNER",
                              "ENTER LAT/LON OF SOUTHEAST CORNER", "ENTER LAT/LON OF NORTHEAST CORNER"};
    for (std::size_t i = 0; i < 4; ++i) {
      pc.screen.line(headings[i]);
      corners[i] = readCorner(state);
    }
    return;
  }
  const MapType& t = mapType(type);
  for (;;) {
    pc.screen.line("ENTER LAT/LON OF NORTHWEST CORNER");
    biolib::LatLon northWest = readCorner(state);
    if (auto grid = gridCorners(type, northWest)) {
      for (std::size_t i = 0; i < 4; ++i) corners[i] = (*grid)[i];
      return;
    }
    pc.screen.line("INVALID COORDINATE FOR THIS TYPE OF MAP");
    pc.screen.line("NOT MULTIPLE OF " + qv::freeForm(t.latitudeExtent) + " BY " + qv::freeForm(t.longitudeExtent) +
                   "DEGREES");
    pc.screen.line("CHECK AND RE-ENTER");
  }
}

// The readers of bed values hold at most five variables a bed, so the count must be a
// whole number from 0 to 5.
float askVariableCount(SharedState& state) {
  auto& pc = state.pc;
  for (;;) {
    float count = qv::inputSingle(pc, 0, 0, "ENTER NO. OF NUMERIC VARIABLES: ", 0, true);
    if (count >= 0 && count <= kMaxVariables && count == std::floor(count)) return count;
    pc.screen.line("THE NUMBER OF NUMERIC VARIABLES MUST BE A WHOLE NUMBER FROM 0 TO 5");
  }
}

}  // namespace

void startDataBase(SharedState& state, std::string& dataBaseName) {
  auto& pc = state.pc;
  dataBaseName = askName(state);
  if (dataBaseName.empty()) return;

  // An existing pair is reused as it stands: the new header counts no wells and no
  // beds, so the old records are no longer reached and later appends overwrite them.
  biolib::DataBase db(pc.files);
  db.openDataBase(dataBaseName);
  biolib::DataBaseHeader header;
  header.title = qv::fixWidth(qv::inputString(pc, 0, 0, "ENTER MAP TITLE(36 CHARACTERS): ", "", true),
                              biolib::kTitleWidth);
  int type = askMapType(state);
  askCorners(state, type);
  header.variableCount = askVariableCount(state);

  header.wellCount = 0;
  header.headerWord2 = 1;
  header.lastBedRecord = biolib::kNoBedsLastRecord;
  for (std::size_t i = 0; i < 4; ++i) header.corners[i] = state.mapCorners[i];
  db.writeHeader(header);
  db.close();

  loadBedIdentifiers(state, state.bedFileName);
}

}  // namespace qvbore
