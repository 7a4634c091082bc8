// Option 10: a listing of every bed identifier of a data base with its number of beds
// and the mean, minimum and maximum thickness of its inner beds.
#include <string>
#include <unordered_map>
#include <vector>

#include "qvcommon/print_using.h"
#include "qvtools/dialogue.h"
#include "qvtools/input_data_base.h"
#include "qvtools/options.h"
#include "qvtools/text_file.h"

namespace qvtools {
namespace {

constexpr int kProgressRow = 25;
constexpr std::string_view kHeading = "BED       COUNT    MEAN    MINIMUM               MAXIMUM";
constexpr std::string_view kLine = "\\      \\  #####  #####.##  #####.##  \\          \\  #####.##  \\          \\";

struct BedStatistics {
  std::string bedId;
  std::int32_t count = 0;
  // Thicknesses of the beds that are neither the first nor the last of their well.
  std::int32_t thicknessCount = 0;
  float thicknessSum = 0;
  float minimum = 0;
  float maximum = 0;
  std::string minimumWell;
  std::string maximumWell;
};

// The identifiers in the order they were first met, with their statistics.
class StatisticsTable {
 public:
  // The row of the identifier, added when it is new; nullptr when the table is full.
  BedStatistics* row(const std::string& bedId) {
    auto found = index_.find(bedId);
    if (found != index_.end()) return &rows_[found->second];
    if (static_cast<int>(rows_.size()) == kMaxStatisticsRows) return nullptr;
    index_.emplace(bedId, rows_.size());
    rows_.emplace_back().bedId = bedId;
    return &rows_.back();
  }
  const std::vector<BedStatistics>& rows() const { return rows_; }

 private:
  std::vector<BedStatistics> rows_;
  std::unordered_map<std::string, std::size_t> index_;
};

// A thickness counted for the row; equal values keep the earlier well.
void countThickness(BedStatistics& row, float thickness, const std::string& wellId) {
  if (row.thicknessCount == 0) {
    row.minimum = row.maximum = thickness;
    row.minimumWell = row.maximumWell = wellId;
  } else {
    if (row.minimum > thickness) {
      row.minimum = thickness;
      row.minimumWell = wellId;
    }
    if (row.maximum < thickness) {
      row.maximum = thickness;
      row.maximumWell = wellId;
    }
  }
  ++row.thicknessCount;
  row.thicknessSum += thickness;
}

// Adds the beds of the current well; false when an identifier does not fit the table.
bool addWell(UtilityState& state, StatisticsTable& table) {
  const int count = readBedsPlain(state);
  const auto& beds = state.beds;
  for (int b = 1; b <= count; ++b) {
    auto k = static_cast<std::size_t>(b - 1);
    BedStatistics* row = table.row(beds.bedIds[k]);
    if (!row) return false;
    ++row->count;
    if (b != 1 && b != count) countThickness(*row, beds.bedBottoms[k] - beds.bedTops[k], state.well.wellId);
  }
  return true;
}

std::string listingLine(const BedStatistics& row) {
  float mean = row.thicknessCount == 0 ? 0.0f : row.thicknessSum / static_cast<float>(row.thicknessCount);
  return qvcommon::formatUsing(
      kLine, {row.bedId, row.count, mean, row.minimum, row.minimumWell, row.maximum, row.maximumWell});
}

}  // namespace

void listBedIds(UtilityState& state) {
  auto& pc = state.pc;
  pc.screen.clear();
  std::optional<DataBaseToText> names = askDataBaseToText(state, "ENTER FILENAME FOR LIST OF BED IDENTS: ");
  if (!names) return;
  OpenInput input(state, names->inputName);
  if (!bedRunsFit(state, hasBedRun)) return;

  StatisticsTable table;
  bool fits = true;
  forEachWell(state, [&](long wellNumber) {
    if (fits && hasBedRun(state.well)) fits = addWell(state, table);
    pc.screen.locate(kProgressRow, 1);
    pc.screen.write(qvcommon::formatUsing("#####", {static_cast<std::int32_t>(wellNumber)}));
  });
  input.close();
  if (!fits) {
    pc.screen.clear();
    reportAndWait(state, {"DATA BASE " + names->inputName + " HOLDS MORE THAN " + std::to_string(kMaxStatisticsRows) +
                              " BED IDENTIFIERS",
                          "NOTHING HAS BEEN WRITTEN"});
    return;
  }

  // The listing is opened only now that it is complete, so a run that stops early
  // leaves an earlier listing of that name as it was.
  if (!openOutputText(state, names->fileName)) return;
  TextChannel channel(pc.files);
  platform::PrintSink& out = pc.files.output(kTextChannel);
  out.line(kHeading);
  for (const BedStatistics& row : table.rows()) out.line(listingLine(row));
  channel.close();
}

}  // namespace qvtools
