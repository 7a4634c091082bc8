#pragma once
// The program state of the graphic editor: one explicit object, passed by reference,
// so a routine's signature shows what it may touch and a test can build a fresh one.
// It shares nothing with the main program's state.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "biolib/data_base.h"
#include "borelib/plot_state.h"
#include "platform/pc.h"
#include "projlib/angles.h"
#include "projlib/map_extent.h"
#include "projlib/projection.h"
#include "qvcommon/bed_list.h"

namespace qvamend {

using biolib::LatLon;

// Rows of the corner arrays: the map corners, then the central meridian at the lowest
// and at the highest corner latitude, which widen a conic map's extent.
using enum projlib::MapCorner;

// A point of the projected map, kilometres.
struct KmPoint {
  double x = 0;
  double y = 0;
};

// A rectangle of the ground in latitude and longitude: its south-west and north-east
// corners.
struct GeoBox {
  LatLon low;
  LatLon high;
};

// The values of the editor plot control file.
struct EditorPlotControl {
  float mapScaleX = 0;  // map scale denominators: plot inches = km x 39370.1 / scale
  float mapScaleY = 0;
  // The frame of the section display, as in the section plot control file.
  float endElevation = 0;
  float baseElevation = 0;
  float verticalScale = 0;
  float tickInterval = 0;
  float columnWidth = 0;
};

// The small cross that marks a picked point, as drawn last: its centre and the ends of
// its arms, device coordinates.
struct PickMarker {
  float centreX = 0;
  float centreY = 0;
  float upperY = 0;
  float lowerY = 0;
  float leftX = 0;
  float rightX = 0;
};

// The current cross section: its ends and its wells in the order of their distances.
struct EditorSection {
  static constexpr int kCapacity = 500;
  int kind = 0;  // 0 none yet, 1 two points and a corridor, 2 identified wells
  std::array<LatLon, 2> ends{};
  int wellCount = 0;
  std::vector<std::string> wellIds = std::vector<std::string>(kCapacity);  // 12 characters
  std::vector<float> wellDistances = std::vector<float>(kCapacity);        // plot inches at MapScaleX
  std::vector<float> wellRecords = std::vector<float>(kCapacity);          // ordinal n: index record n + 1
  float length = 0;                                                        // plot inches at MapScaleX
};

struct EditorState {
  explicit EditorState(platform::Pc& pc) : pc(pc) {}

  platform::Pc& pc;

  // Configuration and devices, read once a run.
  std::string qvDir;
  borelib::ScreenConfig screen;  // its lastTextRow is the message row of the graphics screen
  std::string plotterPort;
  borelib::LineTypeTable lineTypes{};
  borelib::SymbolTables symbols;
  borelib::FontArray font;
  int currentFont = -1;  // the font held in font; -1 none
  std::string fontFileName;
  std::string pointerDevice = "C";  // "M" the mouse, "C" the keyboard cross-hair
  // The device ("S" once the standard font is loaded), 1016 plotter units to the inch
  // with the origin offset 0 of the screen, the screen line style and the window that
  // drawing is clipped to.
  borelib::PlotSettings plot;
  float inchesPerKm = 39370.1f;
  float degToRad = 0.01745329f;
  int errorFlag = 0;
  int editorAbortFlag = 0;

  // The data base being edited: open on channels 2 and 3 until the user leaves it.
  std::string dataBaseName;
  std::string bedFileName;
  qvcommon::BedIdTable bedIds;
  std::optional<biolib::DataBase> dataBase;
  biolib::DataBaseHeader header;  // well count, second word, last bed record, variables, title
  std::array<LatLon, 6> mapCorners{};
  biolib::BedArrays bedArrays{biolib::kMainBedCapacity};
  biolib::WellRecord currentWell;

  // Projection.
  std::string projectionFileName;  // "" until a file is accepted for this data base
  int projectionCode = 0;
  projlib::ProjectionParameters projectionParameters{};
  double centreLongitude = 0;
  int setupCode = 0;
  projlib::Projector projector{projlib::kQvamendProjections, pc.screen};
  projlib::GeoPoint geoPoint{};
  projlib::MapPoint mapPoint{};
  projlib::DmsSignMemory dmsSign;

  // Map geometry.
  projlib::MapCorners projectionCorners{};
  projlib::CornerPoints projectedCorners{};  // km
  projlib::MapExtent mapExtentKm{};
  KmPoint projectedMin;  // its minimum, the origin of plot inches
  KmPoint projectedMax;
  GeoBox geoExtent;  // of the four map corners
  GeoBox geoWindow;  // of the current window
  // The current window of the plan view, plot inches.
  borelib::PlotWindow plotWindow;
  // Centre offsets of ToPlotUnits: half the whole-map window in plotter units for the
  // plan view; the section display sets its own.
  float centreOffsetX = 0;
  float centreOffsetY = 0;
  std::array<int, 2> zoomFactor{1, 1};
  float xOffset = 0;
  float yOffset = 0;
  // The view on the graphics screen: its pixel rectangle and its window in plot inches
  // (the plan view's window, or the section display's).
  int viewportLeft = 0;
  int viewportTop = 0;
  int viewportWidth = 0;
  int viewportHeight = 0;
  borelib::PlotWindow viewWindow;
  int labelWidthUnits = 51;
  int labelHeightUnits = 71;

  EditorPlotControl control;
  std::string plotFileName;  // "" until a file is accepted for this data base
  float sectionScale = 0;    // the horizontal scale of sections: MapScaleX

  // Interaction.
  float editDistance = 0.1f;  // plot inches
  std::vector<std::string> hotKeyMenu;
  std::vector<std::string> sectionMenu;
  int hotKeyColour = 15;
  int menuTextColour = 9;
  int promptRow = 25;
  int promptFirstColumn = 1;
  int promptLastColumn = 79;
  int noticeFirstColumn = 41;
  std::string editorBlankLine = std::string(78, ' ');
  PickMarker marker;
  // The point the last pick returned, plot inches.
  float lastPickX = 0;
  float lastPickY = 0;

  EditorSection section;
};

}  // namespace qvamend
