// Option 4: the wells inside a polygon given in a border file.
#include <string>

#include "qvcommon/number_format.h"
#include "qvtools/dialogue.h"
#include "qvtools/dms.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/point_in_polygon.h"
#include "qvtools/text_file.h"
#include "qvtools/well_copy.h"

namespace qvtools {
namespace {

// Turns the border file into a polygon with its bounding box, then copies the input wells that
// have beds and lie in it. The dialogue opens the input first, because its header supplies the
// default corners, and a border that cannot be used ends the option before any output is created.
// The copying itself is done by copyIntoNewDataBase, which calls back to choose wells and show
// progress.
constexpr int kProgressRow = 25;
constexpr int kMinPolygonVertices = 3;

// The polygon must come in empty, since its size gives both the vertex limit and the numbers in
// messages: with two points stored, trouble in the next entry is reported for VERTEX 3.
bool readBorder(UtilityState& state, const std::string& fileName, Polygon& polygon) {
  bool tooLong = false;
  bool read = readTextFile(state, fileName, [&](TextItems& items) {
    while (!items.atEnd()) {
      if (polygon.size() == kMaxPolygonVertices) {
        tooLong = true;
        return;
      }
      items.entry("VERTEX " + std::to_string(polygon.size() + 1));
      biolib::LatLon vertex = inputLatLonDms(items);
      // x is the longitude and y the latitude, the reverse of the order in LatLon; keeps() passes
      // a well's position the same way round.
      polygon.add(static_cast<float>(vertex.longitude), static_cast<float>(vertex.latitude));
    }
  });
  if (read && tooLong) {
    reportAndWait(state, {"FILE " + fileName + " HOLDS MORE THAN " + std::to_string(kMaxPolygonVertices) + " VERTICES",
                          "NOTHING HAS BEEN WRITTEN"});
    return false;
  }
  // Fewer vertices enclose nothing, and leave the bounding box at its start values.
  if (read && polygon.size() < kMinPolygonVertices) {
    reportAndWait(state, {"FILE " + fileName + " HOLDS " + std::to_string(polygon.size()) +
                              " VERTICES: A POLYGON NEEDS AT LEAST " + std::to_string(kMinPolygonVertices),
                          "NOTHING HAS BEEN WRITTEN"});
    return false;
  }
  return read;
}

// Within the bounding box (bounds included), then by the point test: inside, on an
// edge or on a vertex.
bool keeps(const Polygon& polygon, const biolib::WellRecord& well) {
  // Written as a negated "inside" so that a NaN coordinate, for which every comparison is false,
  // leaves the well out. For a box from -105 to -104.5 and 38.5 to 39, a well at -104.75, 38.75
  // goes on to the point test, one at -104.25 does not.
  if (!(well.longitude >= polygon.minX && well.longitude <= polygon.maxX && well.latitude >= polygon.minY &&
        well.latitude <= polygon.maxY)) {
    return false;
  }
  return pointInPolygon(polygon, well.longitude, well.latitude) >= kOnEdge;
}

void blankProgressRow(UtilityState& state) {
  state.pc.screen.locate(kProgressRow, 1);
  state.pc.screen.write(std::string(39, ' '));
}

void showProgress(UtilityState& state, long wellNumber) {
  blankProgressRow(state);
  state.pc.screen.locate(kProgressRow, 1);
  state.pc.screen.write("INPUT ENTRY = " + qvcommon::numberText(static_cast<float>(wellNumber)));
}

}  // namespace

void trimOnPolygon(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::string inputName = askInputDataBase(state);
  if (inputName.empty()) return;
  OpenInput input(state, inputName);
  std::string borderName = ask(state, "ENTER FILENAME OF POLYGON BORDER POINTS: ");
  Polygon polygon;
  if (!readBorder(state, borderName, polygon)) return;

  pc.screen.line("DO YOU WANT THE MIN AND MAX OF THE POLYGON AS ");
  std::array<biolib::LatLon, 4> corners = state.inputHeader.corners;
  if (askYesNo(state, "THE OUTPUT DATA BASE CORNERS?(Y/N): ") == "Y") {
    // The order is NW, SW, SE, NE. A polygon spanning 38.5 to 39 and -105 to -104.5 gives (39,
    // -105), (38.5, -105), (38.5, -104.5), (39, -104.5).
    corners = {{{polygon.maxY, polygon.minX},
                {polygon.minY, polygon.minX},
                {polygon.minY, polygon.maxX},
                {polygon.maxY, polygon.maxX}}};
  }
  // Setting chosen replaces the plan's default hasBedRun, so that test is repeated in it; without
  // it, wells with no beds inside the polygon would be copied too.
  copyIntoNewDataBase(
      state, input,
      {.inputName = inputName,
       .textFiles = {borderName},
       .titlePrompt = "ENTER TITLE FOR OUTPUT DATA BASE: ",
       .chosen = [&](const biolib::WellRecord& well) { return hasBedRun(well) && keeps(polygon, well); },
       .corners = corners,
       .beforeCopy =
           [&] {
             pc.screen.clear();
             blankProgressRow(state);
           },
       .eachWell =
           [&](long wellNumber) {
             // Counts through the input, not the wells copied: wells outside the polygon show as
             // well, and a well without beds is skipped, so the number can jump from 1 to 3.
             if (hasBedRun(state.well)) showProgress(state, wellNumber);
           }});
}

}  // namespace qvtools
