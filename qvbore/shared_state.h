#pragma once
// The program state that every module of the main program shares. It is one explicit
// object, passed by reference, so a routine's signature shows what it may touch and a
// test can build a fresh one.

#include <array>
#include <cstdint>
#include <string>

#include "biolib/data_base.h"
#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "projlib/angles.h"
#include "projlib/map_extent.h"
#include "projlib/projection.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/numeric_helpers.h"

namespace qvbore {

using biolib::LatLon;

// Corners of the data base map: NW, SW, SE, NE, then the two points on the central
// meridian that the map extent adds.
using enum projlib::MapCorner;

using borelib::kLineTypes;
using borelib::LineType;

struct SharedState {
  explicit SharedState(platform::Pc& pc) : pc(pc) {}

  platform::Pc& pc;

  // Configuration and start-up.
  std::string qvDir;
  std::string plotterPort;
  borelib::LineTypeTable lineTypes{};
  // Screen type, graphics mode, plot viewport bounds, aspect and last text row.
  borelib::ScreenConfig screen;
  int promptRow = 25;
  int promptFirstColumn = 1;
  int promptLastColumn = 79;
  std::string blankLine = std::string(78, ' ');
  float degToRad = 0.01745329f;
  std::string emptyDefault;

  // The current data base.
  std::string dataBaseName;
  std::string bedFileName;
  qvcommon::BedIdTable bedIds;
  std::string dbOpenFlag = "N";
  std::array<LatLon, 6> mapCorners{};
  // Minimum (row 0) and maximum (row 1) of x and y of the map, feet.
  std::array<std::array<double, 2>, 2> projectedMapExtent{};

  // The well an option works on, and its beds.
  std::string currentWellId;
  double currentLatitude = 0;
  double currentLongitude = 0;
  biolib::BedArrays bedArrays{biolib::kMainBedCapacity};

  // Hanging wells on a datum bed while a plot runs.
  std::string hangFlag;
  std::string datumBed1;
  std::string datumBed2;
  float datumLevel = 0;
  biolib::DatumSettings datum() const { return {hangFlag, datumBed1, datumBed2, datumLevel}; }

  // Projection: the file last read and what it holds, the codes this program accepts
  // and the constants of the last set-up, the point arguments of the transformation
  // and the sign memory of angle input.
  std::string projectionFileName;
  int projectionCode = 0;
  projlib::ProjectionParameters projectionParameters{};
  double centreLongitude = 0;
  int setupCode = 0;
  projlib::Projector projector{projlib::kQvboreProjections, pc.screen};
  projlib::GeoPoint geoPoint{};
  projlib::MapPoint mapPoint{};
  projlib::DmsSignMemory dmsSign;

  // The device, units, screen line style, window and placement of the plot being drawn.
  borelib::PlotSettings plot;
  // The symbols of CONFIG8.SYM, loaded at start-up, and the stroke font of the plots.
  borelib::SymbolTables symbols;
  borelib::FontArray font;

  // Guarded operations and the F9 pause of long loops.
  int errorFlag = 0;
  int abortFlag = 0;
};

}  // namespace qvbore
