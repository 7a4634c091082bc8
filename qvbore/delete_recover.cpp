// Options 4 and 5: marking wells as deleted and taking the mark off again. Nothing is
// removed from the data base: a deleted well keeps its record and its run, with the
// sign of its bed pointers set, and every reader of live wells passes over it.
#include <cmath>
#include <cstdint>
#include <limits>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvcommon/console.h"
#include "qvcommon/number_format.h"

namespace qvbore {
namespace {

const std::string kNoAnswer(biolib::kWellIdWidth, ' ');

// The well identifier asked for, 12 wide; 12 blanks when the user leaves.
std::string askWellId(platform::Pc& pc) {
  return qvcommon::fixWidth(qvcommon::inputString(pc, 0, 0, "ENTER WELL IDENT(cr TO EXIT): ", "", true),
                            biolib::kWellIdWidth);
}

// The number of beds as shown, in free form: an integer, or a single when pointers
// beyond any record give more beds than an integer holds.
std::string bedCountText(const biolib::WellRecord& well) {
  if (well.firstBedRecord == 0) return qvcommon::freeForm(std::int32_t{0});
  double count = std::nearbyint(static_cast<double>(well.lastBedRecord) - well.firstBedRecord + 1);
  if (count >= INT32_MIN && count <= INT32_MAX) return qvcommon::freeForm(static_cast<std::int32_t>(count));
  return qvcommon::freeForm(static_cast<float>(count));
}

// The well's identifier, elevation, depth and number of beds, item by item in print
// zones; a run that reaches past the end of the bed file is told on the next line.
void showWell(platform::TextScreen& screen, biolib::DataBase& db, const biolib::WellRecord& well) {
  screen.write(well.wellId);
  screen.zone();
  screen.write("  TOP ELEVATION= ");
  screen.zone();
  screen.write(qvcommon::freeForm(well.topElevation));
  screen.zone();
  screen.write(" DEPTH= ");
  screen.zone();
  screen.write(qvcommon::freeForm(well.totalDepth));
  screen.zone();
  screen.write(bedCountText(well));
  screen.zone();
  screen.line("BED RECORDS");
  try {
    db.checkBedRun(std::fabs(well.firstBedRecord), std::fabs(well.lastBedRecord), std::numeric_limits<int>::max());
  } catch (const biolib::BadBedRun& bad) {
    screen.line(bad.message(well.wellId));
  }
}

// The identifier without the blanks that pad it, for the messages of this system's own.
std::string trimmed(const std::string& id) { return id.substr(0, id.find_last_not_of(' ') + 1); }

void notFound(platform::TextScreen& screen, const std::string& id) {
  screen.line("RECORDS FOR WELL " + id + " NOT FOUND");
}

// Calls visit(record, well) for each record that bears the identifier, in record
// order, until it returns true. Returns false when no record bears it.
template <typename Visit>
bool searchRecords(biolib::DataBase& db, float wellCount, const std::string& id, Visit visit) {
  bool seen = false;
  for (float i = 1; i <= wellCount; ++i) {
    biolib::WellRecord well = db.readWell(i + 1);
    if (well.wellId != id) continue;
    seen = true;
    if (visit(i + 1, well)) break;
  }
  return seen;
}

// One search for the identifier: each live record that bears it is offered in record
// order until the user takes one, which is then deleted.
void deleteOne(platform::Pc& pc, biolib::DataBase& db, float wellCount, const std::string& id) {
  auto& screen = pc.screen;
  bool seen = searchRecords(db, wellCount, id, [&](float record, biolib::WellRecord& well) {
    if (biolib::isDeleted(well)) {
      screen.line("WELL ALREADY DELETED");
      screen.line("CONTINUING SEARCH FOR ANY DUPLICATES");
      return false;
    }
    showWell(screen, db, well);
    if (qvcommon::upperCase(qvcommon::inputString(pc, 0, 0, "DELETE? (Y/N): ", "", true)) == "N") {
      screen.line("CONTINUING SEARCH FOR DUPLICATES");
      return false;
    }
    biolib::markDeleted(well);
    db.writeWell(record, well);
    return true;
  });
  if (!seen) notFound(screen, id);
}

// The first deleted record that bears the identifier is recovered, so that of several
// deleted duplicates each answer brings back the next one, also when a live record with
// the same identifier comes before them.
void recoverOne(platform::Pc& pc, biolib::DataBase& db, float wellCount, const std::string& id) {
  auto& screen = pc.screen;
  bool recovered = false;
  bool seen = searchRecords(db, wellCount, id, [&](float record, biolib::WellRecord& well) {
    if (!biolib::isDeleted(well)) return false;
    biolib::markRecovered(well);
    db.writeWell(record, well);
    showWell(screen, db, well);
    screen.line("WELL " + trimmed(id) + " RECOVERED");
    recovered = true;
    return true;
  });
  if (!seen) {
    notFound(screen, id);
  } else if (!recovered) {
    screen.line("WELL " + trimmed(id) + " IS NOT DELETED");
  }
}

using SearchStep = void (*)(platform::Pc&, biolib::DataBase&, float, const std::string&);

// Both options: identifiers one after another until an empty one.
void eachWellAsked(SharedState& state, const std::string& dataBaseName, SearchStep step) {
  auto& pc = state.pc;
  pc.screen.clear();
  biolib::DataBase db(pc.files);
  biolib::DataBaseHeader header;
  if (!openForOption(state, db, dataBaseName, Access::Write, header)) return;
  float wellCount = header.wellCount;
  for (;;) {
    std::string id = askWellId(pc);
    if (id == kNoAnswer) break;
    step(pc, db, wellCount, id);
  }
  db.close();
}

}  // namespace

void deleteWell(SharedState& state, const std::string& dataBaseName) { eachWellAsked(state, dataBaseName, deleteOne); }

void recoverWell(SharedState& state, const std::string& dataBaseName) {
  eachWellAsked(state, dataBaseName, recoverOne);
}

}  // namespace qvbore
