// Option 7: the full-screen editor of one well at a time. The page shows the well's
// header line and up to ten of its beds; the commands change the header or a bed,
// delete a bed, move to the next page, insert a bed after another and leave the well.
// Every change is held in memory until the well is left; then it is written back in
// place when it has no more beds than before, or else appended as a new well with a
// new run, its old record kept as a deleted record without identifier.
#include <optional>

#include "biolib/data_base.h"
#include "biolib/well_page.h"
#include "biolib/well_updates.h"
#include "projlib/angles.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

constexpr int kOptionRow = 15;
constexpr int kRecordColumn = 40;

constexpr char kCommandLine[] = "1 - CHANGE  2 - DELETE  3 - PRINT NEXT SECTION  4 - INSERT AFTER  5 - QUIT";

const std::string kNoAnswer(biolib::kWellIdWidth, ' ');

class UnitEditor {
 public:
  UnitEditor(SharedState& state, const std::string& dataBaseName)
      : state_(state),
        pc_(state.pc),
        screen_(state.pc.screen),
        dataBaseName_(dataBaseName),
        db_(state.pc.files),
        page_(state.pc, db_, header_, state.bedArrays, state.bedIds, state.blankLine, {.recordColumn = kRecordColumn},
              [this](std::string_view prompt, const char* emptyLetter) { return askAngle(prompt, emptyLetter); }) {}

  void run() {
    for (bool first = true;; first = false) {
      screen_.clear();
      if (!first) {
        header_ = reopenForOption(db_, dataBaseName_);
      } else if (!openForOption(state_, db_, dataBaseName_, Access::Write, header_)) {
        return;
      }
      for (std::size_t i = 0; i < header_.corners.size(); ++i) state_.mapCorners[i] = header_.corners[i];
      bool appended = false;
      while (!appended) {
        if (!chooseWell()) {
          db_.close();
          return;
        }
        editPage();
        appended = page_.writeBack(record_) == biolib::WellWritten::Appended;
      }
      // The grown well is the last one now: start again from a fresh read of the header.
      db_.close();
    }
  }

 private:
  // Asks for a well until one that has a run of beds is found (true), or the user
  // leaves with an empty answer (false).
  bool chooseWell() {
    screen_.clear();
    for (;;) {
      std::string id = qvcommon::fixWidth(qvcommon::inputString(pc_, 0, 0, "ENTER WELL NUMBER(cr TO EXIT): ", "", true),
                                          biolib::kWellIdWidth);
      if (id == kNoAnswer) return false;
      std::optional<std::string> refusal = findWell(id);
      if (!refusal) return true;
      screen_.clear();
      screen_.line(*refusal);
    }
  }

  // The first live record with the identifier and a run of beds, opened on the page
  // with its beds; or the line that tells why none can be edited.
  std::optional<std::string> findWell(const std::string& id) {
    for (float i = 1; i <= header_.wellCount; ++i) {
      biolib::WellRecord well = db_.readWell(i + 1);
      if (well.wellId != id || !(well.firstBedRecord > 0)) continue;
      // Assigned as a string object: g++ 12 warns wrongly about a copy of the literal here.
      state_.hangFlag = std::string("N");
      try {
        page_.open(well);
      } catch (const biolib::BadBedRun& bad) {
        return bad.message(id);
      }
      record_ = i + 1;
      takeCurrentWell();
      return std::nullopt;
    }
    return "RECORDS FOR WELL " + id + " NOT FOUND";
  }

  // The identifier and position of the well on the page are the current well's.
  void takeCurrentWell() {
    state_.currentWellId = page_.well().wellId;
    state_.currentLatitude = page_.well().latitude;
    state_.currentLongitude = page_.well().longitude;
  }

  // The commands, until the user leaves the well.
  void editPage() {
    using Command = biolib::WellPage::Command;
    for (;;) {
      page_.show("");
      screen_.locate(biolib::kPageCommandRow, 1);
      screen_.write(kCommandLine);
      std::string option = qvcommon::inputString(pc_, kOptionRow, 1, "Enter Option: ", "5", false);
      if (option == "5") break;
      if (option == "3") {
        page_.nextPage();
        continue;
      }
      Command command = option == "1" ? Command::Change : option == "2" ? Command::Delete : Command::Insert;
      int record = page_.askRecord(command);
      // Any other reply asks for a record as an insert does and leaves the well like "5".
      if (option != "1" && option != "2" && option != "4") break;
      page_.run(command, record);
    }
    takeCurrentWell();
  }

  // A latitude or longitude typed as degrees, minutes, seconds and a hemisphere letter
  // at the cursor; an empty letter is the one given, any other letter is told and
  // takes the sign of the last valid one.
  double askAngle(std::string_view prompt, const char* emptyLetter) {
    projlib::DmsAnswer a = projlib::inputDms(pc_, prompt, emptyLetter);
    return projlib::dmsToDegrees(state_.dmsSign, screen_, a.hemisphere, a.degrees, a.minutes, a.seconds);
  }

  SharedState& state_;
  platform::Pc& pc_;
  platform::TextScreen& screen_;
  const std::string& dataBaseName_;
  biolib::DataBase db_;
  biolib::DataBaseHeader header_;
  biolib::WellPage page_;
  // The record at which the well on the page was found.
  float record_ = 0;
};

}  // namespace

void editUnitRecords(SharedState& state, const std::string& dataBaseName) { UnitEditor(state, dataBaseName).run(); }

}  // namespace qvbore
