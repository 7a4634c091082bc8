// Option 6: the header values of a well and new beds added after its stored ones. Each
// well is saved when its bed entry ends: its whole run, old beds and new, is written
// anew at the end of the bed file, and its record and the header are rewritten.
#include <optional>

#include "biolib/bed_variables.h"
#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/console.h"
#include "qvcommon/number_format.h"

namespace qvbore {
namespace {

struct FoundWell {
  float record = 0;
  biolib::WellRecord well;
};

// The first well record, in record order, whose identifier is the 12 characters
// exactly; deleted wells are found too.
std::optional<FoundWell> findWell(biolib::DataBase& db, const biolib::DataBaseHeader& header,
                                  const std::string& wellId) {
  for (float i = 1; i <= header.wellCount; i += 1) {
    biolib::WellRecord well = db.readWell(i + 1);
    if (well.wellId == wellId) return FoundWell{i + 1, well};
  }
  return std::nullopt;
}

float askInRange(platform::Pc& pc, const char* prompt, float defaultValue, float low, float high) {
  for (;;) {
    float value = qvcommon::inputSingle(pc, 0, 0, prompt, defaultValue, true);
    if (value >= low && value <= high) return value;
    pc.screen.line("INVALID RESPONSE- TRY AGAIN");
  }
}

// How many variables a new bed is asked for: the data base's count, all five when it
// is not 1 to 4.
int variablesAsked(float variableCount) {
  for (int k = 1; k < biolib::kVariableSlots; ++k) {
    if (variableCount == static_cast<float>(k)) return k;
  }
  return biolib::kVariableSlots;
}

// New beds after the count already in the arrays, until an empty bed identifier or
// until the arrays are full. Returns the new count.
int enterBeds(SharedState& state, int count, float variableCount) {
  auto& pc = state.pc;
  auto& beds = state.bedArrays;
  for (;;) {
    if (count == beds.capacity()) {
      pc.screen.line("A WELL CAN HOLD NO MORE THAN " + std::to_string(count) + " BED RECORDS");
      return count;
    }
    std::string bedId = qvcommon::inputString(pc, 0, 0, "ENTER BED IDENTIFIER : ", "", true);
    if (bedId.empty()) return count;
    bedId = qvcommon::fixWidth(bedId, biolib::kBedIdWidth);
    if (qvcommon::validateBedId(pc, bedId, state.bedIds) != 0) continue;

    float defaultTop = count == 0 ? 0.0f : beds.bedBottoms[static_cast<std::size_t>(count - 1)];
    float top = qvcommon::inputSingle(
        pc, 0, 0, "ENTER DEPTH TO TOP(" + qvcommon::numberText(defaultTop) + "): ", defaultTop, true);
    float bottom =
        qvcommon::inputSingle(pc, 0, 0, "ENTER DEPTH TO BOTTOM(" + qvcommon::numberText(top) + "): ", top, true);
    auto k = static_cast<std::size_t>(count);
    ++count;
    beds.bedValues[k].fill(0.0f);
    if (variableCount != 0) biolib::askBedVariables(pc, variablesAsked(variableCount), beds.bedValues[k], true);
    beds.bedIds[k] = bedId;
    beds.bedTops[k] = top;
    beds.bedBottoms[k] = bottom;
  }
}

}  // namespace

void enterUnitRecords(SharedState& state, const std::string& dataBaseName) {
  auto& pc = state.pc;
  pc.screen.clear();
  biolib::DataBase db(pc.files);
  biolib::DataBaseHeader header;
  if (!openForOption(state, db, dataBaseName, Access::Write, header)) return;
  for (std::size_t i = 0; i < 4; ++i) state.mapCorners[i] = header.corners[i];

  for (;;) {
    std::string wellId = qvcommon::fixWidth(qvcommon::inputString(pc, 0, 0, "ENTER WELL IDENT(cr TO EXIT): ", "", true),
                                            biolib::kWellIdWidth);
    if (wellId == std::string(biolib::kWellIdWidth, ' ')) break;
    auto found = findWell(db, header, wellId);
    if (!found) {
      pc.screen.line("RECORDS FOR WELL " + wellId + " NOT FOUND");
      continue;
    }
    biolib::WellRecord& well = found->well;
    state.currentWellId = well.wellId;
    state.currentLatitude = well.latitude;
    state.currentLongitude = well.longitude;

    state.hangFlag = "N";
    int count = 0;
    try {
      count = db.readBedsPlain(well.firstBedRecord, well.lastBedRecord, state.bedArrays);
    } catch (const biolib::BadBedRun& bad) {
      // Its beds cannot be held, or are not all there: saving it would lose some, or
      // make up the missing ones.
      pc.screen.line(bad.message(well.wellId));
      continue;
    }
    pc.screen.line("THERE ARE " + qvcommon::freeForm(count) + " BED RECORDS CURRENTLY");
    if (count != 0) {
      std::string answer =
          qvcommon::upperCase(qvcommon::inputString(pc, 0, 0, "DO YOU WANT TO CONTINUE? (Y/N): ", "N", true));
      if (answer == "N") continue;
    }

    well.wellId = state.currentWellId;
    well.latitude = state.currentLatitude;
    well.longitude = state.currentLongitude;
    well.topElevation = qvcommon::inputSingle(pc, 0, 0, "ENTER TOP ELEVATION: ", 0, true);
    well.totalDepth = qvcommon::inputSingle(pc, 0, 0, "ENTER TOTAL DEPTH:   ", 0, true);
    well.bearing = askInRange(pc, "ENTER BEARING:       ", 0, 0, 360);
    well.plunge = askInRange(pc, "ENTER PLUNGE:        ", 90, 0, 90);
    count = enterBeds(state, count, header.variableCount);

    header.headerWord2 = 1;
    biolib::rewriteWithNewRun(db, header, found->record, well, state.bedArrays, count);
    // Closed and opened again, so the saved well is on disk before the next one.
    db.close();
    db.openDataBase(dataBaseName);
  }
  db.close();
}

}  // namespace qvbore
