// A well's column and the legend, drawn into an HP-GL disk file and read back as
// strokes: the tilt of inclined holes, the boxes of bed runs and the gaps of beds not
// in the table, the hatches by fill type, numeric traces and bars, and the legend.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "borelib/testing/font_fixture.h"
#include "qvbore/plots/section_column.h"
#include "qvbore/tests/plots/section_fixture.h"

namespace qvbore {
namespace {

using borelib::testing::HpglStroke;
using qvtest::Bed;
using qvtest::Well;

constexpr float kYOffset = 1;
constexpr float kColumnX = 5;

// Device units of plot inches on the disk file: 1016 an inch, 50 in from the origin.
double unitsX(double inches) { return inches * 1016 + 50; }
double unitsY(double inches) { return (inches + kYOffset) * 1016 + 50; }

// The directions (degrees from 0 to 179) of the two-point strokes of a pen.
std::set<int> hatchDirections(const std::vector<HpglStroke>& strokes, int pen) {
  std::set<int> directions;
  for (const auto& s : strokes) {
    if (s.pen != pen || s.points.size() != 2) continue;
    double a = std::atan2(s.points[1].y - s.points[0].y, s.points[1].x - s.points[0].x) * 180 / M_PI;
    // Short lines at the corners of a box come out a degree or two off.
    int d = static_cast<int>(std::lround((a + 360) / 5) * 5) % 180;
    directions.insert(d);
  }
  return directions;
}

std::vector<HpglStroke> boxesOf(const std::vector<HpglStroke>& strokes, int pen) {
  std::vector<HpglStroke> boxes;
  for (const auto& s : strokes) {
    if (s.isBox() && s.pen == pen) boxes.push_back(s);
  }
  return boxes;
}

class Column : public qvtest::SectionFolder {
 protected:
  Column() : pc_(platform::makeScriptedPc("")), state_(*pc_) {
    prepare(state_);
    state_.font = borelib::testing::fixtureFont(*pc_);
    state_.plot = {"D", {1016, 50, 12}, 0, {0, 20, 0, 12}, {0, kYOffset, {}}};
    SectionSettings& s = state_.section;
    s.sectionType = 3;
    s.endElevation = 5000;
    s.yOffset = kYOffset;
    s.verticalScale = 100;
    s.horizontalScale = 1200;
    s.columnWidth = 0.2f;
    s.halfColumnWidth = 0.1f;
    s.columnX = kColumnX;
    s.textAngle = 90;
    s.labelWidthUnits = 102;
    s.labelHeightUnits = 152;
    s.screenFramePen = 7;
    s.plotterFramePen = 1;
    s.sectionAzimuth = 1.5707963f;  // due east
    state_.hangFlag = "N";
  }

  // Draws the well, record 2 of a fresh data base; the strokes drawn.
  std::vector<HpglStroke> draw(Well well, ColumnOutcome expected = ColumnOutcome::Drawn, int variables = 2) {
    makeDataBase({std::move(well)}, static_cast<float>(variables));
    pc_->files.open(borelib::kHpglChannel, "COLUMN.HPG", platform::FileMode::Output);
    biolib::DataBase db(pc_->files);
    db.openDataBase("DB");
    biolib::WellRecord record = db.readWell(2);
    EXPECT_EQ(drawSectionColumn(state_, db, record, variables), expected);
    db.close();
    pc_->files.close(borelib::kHpglChannel);
    text_ = readText("COLUMN.HPG");
    borelib::testing::expectValidHpgl(text_);
    return borelib::testing::hpglStrokes(text_);
  }

  Well hole(float plunge, float bearing) {
    return {.id = "W-1",
            .topElevation = 5900,
            .totalDepth = 300,
            .bearing = bearing,
            .plunge = plunge,
            .beds = {{"A", 0, 100}, {"B", 100, 300}}};
  }

  std::unique_ptr<platform::Pc> pc_;
  SharedState state_;
  std::string text_;
};

// The end of the hole's axis, the middle of the outline's bottom edge, lies at the
// hole's true elevation and, along the section, where its run takes it.
TEST_F(Column, AnInclinedHoleLeansAlongTheSectionToItsTrueEnd) {
  struct Case {
    const char* name;
    int type;
    float plunge;
    float bearing;
    double endAlong;  // inches from the column's x
    double endElevation;
  } cases[] = {
      {"vertical", 1, 90, 0, 0, 5600},
      // 100 feet an inch both ways: at 45 degrees the end lies 300 * cos 45 feet along.
      {"45 degrees along the section", 1, 45, 90, 2.1213, 5900 - 212.13},
      {"45 degrees against it", 1, 45, 270, -2.1213, 5900 - 212.13},
      {"a bearing beyond 360 is the same as within", 2, 45, 450, 2.1213, 5900 - 212.13},
      {"across the section: vertical on it", 2, 45, 0, 0, 5900 - 212.13},
      // A section of a list: vertical, the depths as stored.
      {"type 3", 3, 45, 90, 0, 5600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state_.section.sectionType = c.type;
    auto strokes = draw(hole(c.plunge, c.bearing));
    auto outline = boxesOf(strokes, 1);
    ASSERT_EQ(outline.size(), 1u);
    const auto& p = outline[0].points;
    // The top edge stays at the top of the hole, about the column's x.
    EXPECT_NEAR((p[0].x + p[1].x) / 2.0, unitsX(kColumnX), 1);
    EXPECT_NEAR((p[0].y + p[1].y) / 2.0, unitsY(9), 1);
    EXPECT_NEAR((p[2].x + p[3].x) / 2.0, unitsX(kColumnX + c.endAlong), 2);
    EXPECT_NEAR((p[2].y + p[3].y) / 2.0, unitsY((c.endElevation - 5000) / 100), 2);
  }
}

// Plunge 0 in a section that tilts holes: no column, and no division by zero.
TEST_F(Column, AHoleWithoutVerticalExtentDrawsNothing) {
  state_.section.sectionType = 1;
  auto strokes = draw(hole(0, 90), ColumnOutcome::Level);
  EXPECT_TRUE(strokes.empty());
  EXPECT_EQ(text_, "LT;\r\n");
}

TEST_F(Column, AWellWithoutBedsOrDepthOrItsDatumDrawsNothing) {
  Well noDepth = hole(90, 0);
  noDepth.totalDepth = 0;
  EXPECT_TRUE(draw(noDepth, ColumnOutcome::Empty).empty());
  Well noBeds = hole(90, 0);
  noBeds.beds.clear();
  EXPECT_TRUE(draw(noBeds, ColumnOutcome::Empty).empty());
  state_.hangFlag = "Y";
  state_.datumBed1 = "MISSING ";
  state_.datumBed2 = "";
  EXPECT_TRUE(draw(hole(90, 0), ColumnOutcome::Empty).empty());
  EXPECT_EQ(text_, "LT;\r\n");
}

// Beds A, A, B, A, a bed not in the table, C: a box for each run, a gap for the
// unknown bed; A hatched once, B twice, C not at all.
TEST_F(Column, RunsOfEqualBedsAreOneBoxAndUnlistedBedsAreGaps) {
  Well well = hole(90, 0);
  well.totalDepth = 100;
  well.beds = {{"A", 0, 10}, {"A", 10, 20}, {"B", 20, 50}, {"A", 50, 60}, {"X", 60, 80}, {"C", 80, 100}};
  auto strokes = draw(well);
  struct Box {
    int pen;
    double top, bottom;  // elevations
  } expected[] = {{2, 5900, 5880}, {3, 5880, 5850}, {2, 5850, 5840}, {4, 5820, 5800}};
  std::vector<HpglStroke> boxes;
  for (const auto& s : strokes) {
    if (s.isBox() && s.pen != 1) boxes.push_back(s);
  }
  ASSERT_EQ(boxes.size(), std::size(expected));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& p = boxes[i].points;
    EXPECT_EQ(boxes[i].pen, expected[i].pen);
    EXPECT_EQ(boxes[i].lineType, "LT;");
    EXPECT_NEAR(p[0].y, unitsY((expected[i].bottom - 5000) / 100), 1);
    EXPECT_NEAR(p[2].y, unitsY((expected[i].top - 5000) / 100), 1);
    EXPECT_NEAR(p[0].x, unitsX(kColumnX - 0.1), 1);
    EXPECT_NEAR(p[1].x, unitsX(kColumnX + 0.1), 1);
  }
  EXPECT_EQ(hatchDirections(strokes, 2), (std::set<int>{45}));
  EXPECT_EQ(hatchDirections(strokes, 3), (std::set<int>{0, 90}));
  EXPECT_EQ(hatchDirections(strokes, 4), (std::set<int>{}));
  // B's hatch is in its line type (entry 1 of the table), its outline solid.
  bool dashedHatch = false;
  for (const auto& s : strokes)
    dashedHatch = dashedHatch || (s.pen == 3 && s.points.size() == 2 && s.lineType != "LT;");
  EXPECT_TRUE(dashedHatch);
}

TEST_F(Column, TracesAreDrawnAtTheBedBottomsAndAScaleOfZeroIsLeftOut) {
  SectionSettings& s = state_.section;
  s.numericFlag = "Y";
  s.traceKind = "TRACE";
  s.traces.tracePen = {5, 6, 0, 0, 0};
  s.traces.traceLineType = {0, 2, 0, 0, 0};
  s.traces.traceOffset = {10, 0, 0, 0, 0};
  s.traces.traceScale = {100, 0, 0, 0, 0};
  Well well = hole(90, 0);
  well.beds = {{"A", 0, 100, {30, 1}}, {"B", 100, 300, {60, 2}}};
  auto strokes = draw(well);
  std::vector<HpglStroke> trace;
  for (const auto& st : strokes) {
    if (st.pen == 5) trace.push_back(st);
    EXPECT_NE(st.pen, 6) << "a variable of scale 0 is drawn";
  }
  ASSERT_EQ(trace.size(), 1u);
  ASSERT_EQ(trace[0].points.size(), 2u);
  // (30 - 10) / 100 and (60 - 10) / 100 inches right of the column's edge.
  EXPECT_NEAR(trace[0].points[0].x, unitsX(kColumnX + 0.1 + 0.2), 1);
  EXPECT_NEAR(trace[0].points[0].y, unitsY(8), 1);
  EXPECT_NEAR(trace[0].points[1].x, unitsX(kColumnX + 0.1 + 0.5), 1);
  EXPECT_NEAR(trace[0].points[1].y, unitsY(6), 1);

  // One bed: a move, nothing to see.
  well.beds = {{"A", 0, 300, {30, 1}}};
  strokes = draw(well);
  trace.clear();
  for (const auto& st : strokes) {
    if (st.pen == 5) trace.push_back(st);
  }
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].points.size(), 1u);

  s.numericFlag = "N";
  strokes = draw(well);
  for (const auto& st : strokes) EXPECT_NE(st.pen, 5);
}

TEST_F(Column, BarsAreBoxesOfEveryBedHatchedByTheirFillType) {
  SectionSettings& s = state_.section;
  s.numericFlag = "Y";
  s.traceKind = "BARS";
  s.traces.traceOffset = {0, 0, 0, 0, 0};
  s.traces.traceScale = {100, 50, 0, 0, 0};
  s.traces.traceBarAttributes[0] = {5, 1, 2, 0.05f, 30};
  s.traces.traceBarAttributes[1] = {6, 0, 0, 0.05f, 0};
  Well well = hole(90, 0);
  // The second bed is in no table entry: it has its bars all the same.
  well.beds = {{"A", 0, 100, {30, -10}}, {"X", 100, 300, {60, 20}}};
  auto strokes = draw(well);
  auto bars = boxesOf(strokes, 5);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_NEAR(bars[0].points[1].x, unitsX(kColumnX + 0.1 + 0.3), 1);
  EXPECT_NEAR(bars[1].points[1].x, unitsX(kColumnX + 0.1 + 0.6), 1);
  EXPECT_EQ(hatchDirections(strokes, 5), (std::set<int>{30, 120}));
  // A value below the offset: a bar to the left of the edge, over the column.
  auto second = boxesOf(strokes, 6);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NEAR(second[0].points[1].x, unitsX(kColumnX + 0.1 - 0.2), 1);
  EXPECT_EQ(hatchDirections(strokes, 6), (std::set<int>{}));
}

// The legend hatches as the columns do: fill 0 none, 1 one set, 2 two sets.
TEST_F(Column, TheLegendKeysEachIdentifierAsItsColumnsAreDrawn) {
  SectionSettings& s = state_.section;
  s.legendX = 2;
  s.legendY = 10;
  s.textAngle = 0;
  pc_->files.open(borelib::kHpglChannel, "LEGEND.HPG", platform::FileMode::Output);
  drawSectionLegend(state_);
  pc_->files.close(borelib::kHpglChannel);
  std::string text = readText("LEGEND.HPG");
  borelib::testing::expectValidHpgl(text);
  auto strokes = borelib::testing::hpglStrokes(text);
  EXPECT_EQ(hatchDirections(strokes, 2), (std::set<int>{45}));
  EXPECT_EQ(hatchDirections(strokes, 3), (std::set<int>{0, 90}));
  EXPECT_EQ(hatchDirections(strokes, 4), (std::set<int>{}));
  // Rows of 0.35 inch from the legend's top, placed from the plot origin: no offsets.
  const int pens[] = {2, 3, 4};
  for (int n = 0; n < 3; ++n) {
    auto boxes = boxesOf(strokes, pens[n]);
    ASSERT_EQ(boxes.size(), 1u) << n;
    EXPECT_NEAR(boxes[0].points[0].x, 2 * 1016 + 50, 1);
    EXPECT_NEAR(boxes[0].points[0].y, (10 - 0.35 * n) * 1016 + 50, 1);
    EXPECT_NEAR(boxes[0].points[2].y, (10 - 0.35 * n - 0.25) * 1016 + 50, 1);
  }
  // The last instruction leaves pen 1.
  EXPECT_EQ(text.substr(text.size() - 7), "SP 1;\r\n");
}

}  // namespace
}  // namespace qvbore
