#pragma once
// The program state that every module of the main program shares. It is one explicit
// object, passed by reference, so a routine's signature shows what it may touch and a
// test can build a fresh one.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "biolib/data_base.h"
#include "borelib/device.h"
#include "borelib/plot_state.h"
#include "borelib/stroke_font.h"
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

// How the numeric variables of the beds are drawn beside the section columns, one row
// per variable (1 to 5 at index 0 to 4): a polyline of pen and line type (the trace
// form) or a bar per bed (the bar form, with the attributes pen, line type, fill type,
// hatch spacing and hatch angle). A value v is drawn (v - offset) / scale inches right
// of the column; a scale of 0 leaves the variable out.
struct NumericTraceTable {
  static constexpr int kVariables = 5;
  enum BarAttribute { kBarPen = 0, kBarLineType = 1, kBarFillType = 2, kBarSpacing = 3, kBarAngle = 4 };
  std::array<int, kVariables> tracePen{};
  std::array<int, kVariables> traceLineType{};
  std::array<float, kVariables> traceOffset{};
  std::array<float, kVariables> traceScale{};
  std::array<std::array<float, 5>, kVariables> traceBarAttributes{};
};

// The settings of the section views that their columns and legend read. Both section
// options fill them; the azimuth, the numeric flag, the trace kind and the trace table
// are set by the standard view only and keep their values after it. The clip window
// and the origin correction of a section are those of the plot (SharedState::plot).
struct SectionSettings {
  int sectionType = 0;        // 1 corridor, 2 listed wells, 3 a section well list
  float endElevation = 0;     // bottom of the frame
  float verticalScale = 0;    // elevation units per plot inch
  float horizontalScale = 0;  // ground feet * 12 / horizontalScale = plot inches
  float columnWidth = 0;      // inches
  float xOffset = 0;          // shift of the whole section, inches
  float yOffset = 0;
  float legendX = 0;  // left edge and top of the legend, inches from the plot origin
  float legendY = 0;
  float sectionAzimuth = 0;  // radians clockwise from grid north
  std::string numericFlag;   // "Y": the numeric variables are drawn
  std::string traceKind;     // "TRACE" polylines, anything else bars
  float columnX = 0;         // centre of the column being drawn, xOffset included
  float halfColumnWidth = 0;
  int textAngle = 0;  // 0 for axis labels and the legend, 90 for well identifiers
  int labelWidthUnits = 0;
  int labelHeightUnits = 0;
  int screenFramePen = 7;  // frame, axes and outlines: 7 in the standard view, 15 in the special
  int plotterFramePen = 1;
  NumericTraceTable traces;

  int framePen(std::string_view device) const { return borelib::isScreen(device) ? screenFramePen : plotterFramePen; }
  borelib::TextStyle labelStyle() const { return {textAngle, 0, labelWidthUnits, labelHeightUnits}; }
};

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
  SectionSettings section;
  // The symbols of CONFIG8.SYM, loaded at start-up, and the stroke font of the plots.
  borelib::SymbolTables symbols;
  borelib::FontArray font;

  // Guarded operations and the F9 pause of long loops.
  int errorFlag = 0;
  int abortFlag = 0;
};

}  // namespace qvbore
