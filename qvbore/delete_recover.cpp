// Options 4 and 5: marking wells as deleted and taking the mark off again. Nothing is
// removed from the data base: a deleted well keeps its record and its run, with the
// sign of its bed pointers set, and every reader of live wells passes over it.
#include <cmath>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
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

int bedCount(const biolib::WellRecord& well) {
  if (well.firstBedRecord == 0) return 0;
  return static_cast<int>(std::nearbyint(well.lastBedRecord - well.firstBedRecord + 1));
}

// The well's identifier, elevation, depth and number of beds, item by item in print zones.
void showWell(platform::TextScreen& screen, const biolib::WellRecord& well) {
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
  screen.write(qvcommon::freeForm(static_cast<std::int32_t>(bedCount(well))));
  screen.zone();
  screen.line("BED RECORDS");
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
    showWell(screen, well);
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
    showWell(screen, well);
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
  db.openDataBase(dataBaseName);
  float wellCount = db.readHeader().wellCount;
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
