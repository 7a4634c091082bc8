/*
 * Works out what a well posts on the plan map, where each value belongs and how it is drawn.
 * wellPostings turns the beds read for one well into postings, each with its own level;
 * projectOffsetPoint follows the hole to that level and gives the map place, and drawPosting puts
 * symbol and label there. The slice option takes another path: sliceUnit finds the bed at the
 * slice elevation and drawSliceBox draws it. Beds are expected from the top down, with elevations
 * and well top on the same datum.
 */
#include "qvbore/plots/plan_posting.h"

#include <array>
#include <cmath>

#include "borelib/clipping.h"
#include "borelib/device.h"
#include "borelib/stroke_font.h"
#include "borelib/symbols.h"
#include "qvbore/plots/section_column.h"
#include "qvcommon/number_format.h"
#include "qvcommon/text_items.h"

namespace qvbore {
namespace {

// Degrees to radians and the right angle, as holes have always been turned.
constexpr float kRadiansPerDegree = 0.01745329f;
constexpr float kRightAngle = 1.570796f;
// Compared exactly, so a vertical hole skips the tangent: the rounded constants need not give an
// angle of exactly 0 at 90 degrees.
constexpr float kVertical = 90;

// Leading blanks stay, and a text of blanks alone becomes empty, which drawPosting treats as a
// symbol without a label.
std::string withoutTrailingBlanks(const std::string& text) {
  auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Collects the postings of a well.
class Postings {
 public:
  Postings(const PlanControl& control, const biolib::WellRecord& well, const WellBeds& beds)
      : c_(control), well_(well), top_(beds.topElevation), beds_(*beds.beds), count_(beds.count) {}

  // Good for one call only, since the collected postings are moved out at the end.
  std::vector<Posting> collect(float datumShift) {
    switch (c_.postingOption) {
      case kSymbolOnly: out_.push_back({0, "", top_, false}); break;
      // An identifier has no number: its export line carries 0.
      case kIdentifier: out_.push_back({0, withoutTrailingBlanks(well_.wellId), top_, true}); break;
      case kTopElevation: number(top_, top_); break;
      // The value is the bottom's elevation but the place is the hole's top. A top at 1000 with
      // 200 of hole at plunge 30 posts 1000 - 200 * 0.5 = 900.
      case kBottomElevation: number(top_ - verticalDepth(well_), top_); break;
      case kTotalDepth: number(well_.totalDepth, top_); break;
      case kUnitTop:
        for (int i : beds(c_.unit1)) number(tops(i), tops(i));
        break;
      case kUnitBottom:
        for (int i : beds(c_.unit1)) number(bottoms(i), bottoms(i));
        break;
      case kUnitThickness:
        // With kDepthUnit as unit 1 the value is the depth from the well top to unit 2: top 1000
        // and unit top 850 post 150. Otherwise it is the thickness of unit 1.
        if (c_.unit1 == kDepthUnit) {
          for (int i : beds(c_.unit2)) number(top_ - tops(i), tops(i));
        } else {
          for (int i : beds(c_.unit1)) number(tops(i) - bottoms(i), tops(i));
        }
        break;
      case kContact:
        for (int i : beds(c_.unit1)) {
          for (int j : beds(c_.unit2)) {
            // Contact means exactly equal elevations; beds with even a small gap between them do
            // not count.
            if (tops(j) == bottoms(i)) number(tops(j), tops(j));
          }
        }
        break;
      case kContactInterval: contactIntervals(); break;
      case kDatumShift: number(datumShift, top_); break;
      default: break;
    }
    return std::move(out_);
  }

 private:
  // The contact of unit 1 on unit 2 (the first unit 2 below each unit 1 that starts
  // where it ends), then from that unit 2 down every contact of unit 3 on unit 4: the
  // interval between the two contacts.
  void contactIntervals() {
    // For beds A 1000-900, B 900-800, C 800-700 and D 700-600, named as units 1 to 4, the upper
    // contact is at 900 and the lower at 700, so 200 is posted.
    for (int i : beds(c_.unit1)) {
      int j = i + 1;
      while (j < count_ && !(id(j) == c_.unit2 && tops(j) == bottoms(i))) ++j;
      if (j == count_) continue;
      // Starts at j itself, so unit 3 may be the same bed as unit 2; the interval is then that
      // bed's thickness.
      for (int m = j; m < count_; ++m) {
        if (id(m) != c_.unit3) continue;
        for (int n = m + 1; n < count_; ++n) {
          if (id(n) == c_.unit4 && tops(n) == bottoms(m)) number(bottoms(i) - tops(n), top_);
        }
      }
    }
  }

  std::vector<int> beds(const std::string& unit) const {
    std::vector<int> found;
    for (int i = 0; i < count_; ++i) {
      if (id(i) == unit) found.push_back(i);
    }
    return found;
  }
  const std::string& id(int i) const { return beds_.bedIds[static_cast<std::size_t>(i)]; }
  float tops(int i) const { return beds_.bedTops[static_cast<std::size_t>(i)]; }
  float bottoms(int i) const { return beds_.bedBottoms[static_cast<std::size_t>(i)]; }
  void number(float value, float level) { out_.push_back({value, postedText(value), level, true}); }

  const PlanControl& c_;
  const biolib::WellRecord& well_;
  // Shifted by the datum like the beds, so depths taken as a difference from it do not change with
  // the shift.
  float top_;
  // Refers to the caller's arrays, which are refilled for the next well; the postings must be
  // collected before that.
  const biolib::BedArrays& beds_;
  int count_;
  std::vector<Posting> out_;
};

}  // namespace

std::string postedText(float value) {
  std::string text = qvcommon::numberText(value);
  // Must come before the cut, which would otherwise remove the exponent and change the number's
  // size.
  if (text.find_first_of("ED") != std::string::npos) return text;
  auto point = text.find('.');
  // Shorter texts stay as they are. Cutting goes towards zero, so -1.999 becomes -1.99.
  if (point != std::string::npos && text.size() > point + 3) text.resize(point + 3);
  return text;
}

std::vector<Posting> wellPostings(const PlanControl& control, const biolib::WellRecord& well, const WellBeds& beds) {
  return Postings(control, well, beds).collect(beds.datumShift);
}

float verticalDepth(const biolib::WellRecord& well) {
  // Plunge is measured in degrees down from the horizontal: 90 gives practically the whole length,
  // 0 gives no depth.
  auto factor = static_cast<float>(std::sin(static_cast<double>(well.plunge) * 0.01745329));
  return well.totalDepth * factor;
}

std::optional<SliceUnit> sliceUnit(const PlanControl& control, const biolib::WellRecord& well, const WellBeds& beds,
                                   const qvcommon::BedIdTable& table) {
  float slice = control.sliceElevation;
  // A slice exactly at the top or bottom of the hole still counts as reached.
  if (slice > beds.topElevation || beds.topElevation - verticalDepth(well) > slice) return std::nullopt;
  const biolib::BedArrays& b = *beds.beds;
  for (std::size_t i = 0; i < static_cast<std::size_t>(beds.count); ++i) {
    // Both edges belong to a bed, so a slice on a contact goes to the upper one: with beds 900-800
    // and 800-700, a slice at 800 finds the first.
    if (!(b.bedTops[i] >= slice && b.bedBottoms[i] <= slice)) continue;
    for (const auto& entry : table.entries) {
      // The result points into the table, so the table must outlive it; the loop takes entries by
      // reference for that reason.
      if (entry.id == b.bedIds[i]) return SliceUnit{static_cast<int>(i), &entry};
    }
    // An identifier not in the table ends the search; a lower bed touching the same elevation is
    // not tried.
    return std::nullopt;
  }
  return std::nullopt;
}

MapPlace projectOffsetPoint(const PlanMap& map, double xFeet, double yFeet, float topElevation, float plunge,
                            float bearing, float level) {
  // Positive when the level is below the top. A level above it makes the distance negative, which
  // places the point against the bearing.
  float above = topElevation - level;
  float distance = 0;
  if (above != 0 && plunge != kVertical) {
    // A horizontal hole never reaches another level.
    if (plunge == 0) return {};
    distance = above * std::tan(kRightAngle - plunge * kRadiansPerDegree);
  }
  // Turns a bearing clockwise from north into an angle from the x axis. A level 100 below the top
  // at plunge 45 and bearing 90 gives distance 100 and angle 0, so the point moves 100 feet in x.
  float angle = kRightAngle - bearing * kRadiansPerDegree;
  MapPlace place;
  place.x = static_cast<float>(map.inchesX(xFeet + std::cos(angle) * distance));
  place.y = static_cast<float>(map.inchesY(yFeet + std::sin(angle) * distance));
  place.inside =
      std::isfinite(place.x) && std::isfinite(place.y) && borelib::regionCode(place.x, place.y, map.window) == 0;
  return place;
}

bool drawPosting(SharedState& state, const PlanControl& control, std::int32_t x, std::int32_t y, const Posting& posting,
                 int row, int colour) {
  platform::Pc& pc = state.pc;
  const std::string& device = state.plot.device;
  bool found = borelib::drawSymbol(pc, device, x, y, control.postingSymbol, state.symbols, state.font,
                                   control.symbolScale, 0, colour, posting.value);
  // The symbol alone has no label to place.
  if (posting.text.empty()) return found;
  float height = static_cast<float>(control.labelHeightUnits);
  std::int32_t labelX = qvcommon::toLongInteger(static_cast<float>(x) + control.symbolScale);
  // Rows step down by two label heights: with y 2000 and height 100, rows 0, 1 and 2 start at
  // 1950, 1750 and 1550.
  std::int32_t labelY =
      qvcommon::toLongInteger(static_cast<float>(y) - 0.5f * height - 2 * static_cast<float>(row) * height);
  borelib::drawText(pc, device, labelX, labelY, posting.text, state.font,
                    {0, 0, control.labelWidthUnits, control.labelHeightUnits}, colour);
  return found;
}

void drawSliceBox(SharedState& state, const PlanControl& control, float x, float y, const qvcommon::BedIdEntry& entry) {
  // The size is the full side in plot inches: 0.5 about (3, 4) spans 2.75 to 3.25 across and 3.75
  // to 4.25 up.
  float half = control.sliceBoxSize / 2;
  // From the top left corner clockwise, as a column's box.
  drawBedRing(state, PlotRing::path(x - half, x + half, y + half, y - half), entry);
}

}  // namespace qvbore
