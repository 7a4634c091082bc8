// Option 7: the full-screen editor of one well at a time. The page shows the well's
// header line and up to ten of its beds; the commands change the header or a bed,
// delete a bed, move to the next page, insert a bed after another and leave the well.
// Every change is held in memory until the well is left; then it is written back in
// place when it has no more beds than before, or else appended as a new well with a
// new run, its old record kept as a deleted record without identifier.
#include <algorithm>
#include <optional>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "projlib/angles.h"
#include "qvbore/bed_variables.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvcommon/console.h"
#include "qvcommon/number_format.h"
#include "qvcommon/print_using.h"

namespace qvbore {
namespace {

// The screen layout of the page.
constexpr int kHeaderRow = 1;
constexpr int kFirstBedRow = 3;
constexpr int kOptionRow = 15;
constexpr int kRecordColumn = 40;
constexpr int kIdRow = 17;
constexpr int kTopRow = 18;        // also the latitude
constexpr int kBottomRow = 19;     // also the longitude
constexpr int kVariablesRow = 20;  // also the top elevation
constexpr int kTotalDepthRow = 21;
constexpr int kBearingRow = 22;
constexpr int kPlungeRow = 23;
constexpr int kMessageRow = 24;
constexpr int kCommandRow = 25;
// Bed lines stop above the message row, however far inserts have widened the range:
// what does not fit is shown once the range is moved on.
constexpr int kLastBedRow = kMessageRow - 1;
constexpr int kPageSize = 10;

constexpr char kPageLine[] = "### \\      \\  ####.##  ####.##  ###.## ###.## ###.## ###.## ###.##";
constexpr char kCommandLine[] = "1 - CHANGE  2 - DELETE  3 - PRINT NEXT SECTION  4 - INSERT AFTER  5 - QUIT";

constexpr char kInvalidRequest[] = "INVALID REQUEST";

const std::string kNoAnswer(biolib::kWellIdWidth, ' ');

bool isListed(const qvcommon::BedIdTable& table, const std::string& id) {
  return std::any_of(table.entries.begin(), table.entries.end(),
                     [&](const qvcommon::BedIdEntry& e) { return e.id == id; });
}

class UnitEditor {
 public:
  UnitEditor(SharedState& state, const std::string& dataBaseName)
      : state_(state),
        pc_(state.pc),
        screen_(state.pc.screen),
        beds_(state.bedArrays),
        dataBaseName_(dataBaseName),
        db_(state.pc.files) {}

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
        appended = writeBack();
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

  // The first live record with the identifier and a run of beds, read with its beds;
  // or the line that tells why none can be edited.
  std::optional<std::string> findWell(const std::string& id) {
    for (float i = 1; i <= header_.wellCount; ++i) {
      biolib::WellRecord well = db_.readWell(i + 1);
      if (well.wellId != id || !(well.firstBedRecord > 0)) continue;
      state_.hangFlag = "N";
      try {
        storedCount_ = db_.readBedsPlain(well.firstBedRecord, well.lastBedRecord, beds_);
      } catch (const biolib::BadBedRun& bad) {
        return bad.message(id);
      }
      record_ = i + 1;
      well_ = well;
      state_.currentWellId = well.wellId;
      state_.currentLatitude = well.latitude;
      state_.currentLongitude = well.longitude;
      count_ = storedCount_;
      first_ = 1;
      last_ = kPageSize;
      return std::nullopt;
    }
    return "RECORDS FOR WELL " + id + " NOT FOUND";
  }

  // The commands, until the user leaves the well.
  void editPage() {
    for (;;) {
      showPage();
      std::string option = qvcommon::inputString(pc_, kOptionRow, 1, "Enter Option: ", "5", false);
      if (option == "5") return;
      if (option == "3") {
        first_ += kPageSize;
        last_ += kPageSize;
        continue;
      }
      int record = askRecord(option);
      if (option == "1") {
        if (record == 0) {
          changeHeader();
        } else if (record >= 1 && record <= count_) {
          changeBed(record);
        } else {
          refuse(kInvalidRequest);
        }
      } else if (option == "2") {
        if (record >= 1 && record <= count_) {
          deleteBed(record);
        } else {
          refuse(kInvalidRequest);
        }
      } else if (option == "4") {
        if (record < 0 || record > count_) {
          refuse(kInvalidRequest);
        } else if (count_ >= beds_.capacity()) {
          refuse("NO ROOM FOR ANOTHER BED: A WELL HOLDS AT MOST " + std::to_string(beds_.capacity()) + " BED RECORDS");
        } else {
          insertBed(record);
        }
      } else {
        return;  // any other reply leaves the well like "5"
      }
    }
  }

  int askRecord(const std::string& option) {
    const char* prompt = option == "1"   ? "Enter Record (0 FOR HEADER)  : "
                         : option == "2" ? "Enter Record                 : "
                                         : "After Record(0 FOR BEGINNING): ";
    return qvcommon::inputInteger(pc_, kOptionRow, kRecordColumn, prompt, 0, false);
  }

  void showPage() {
    screen_.clear();
    screen_.locate(kHeaderRow, 1);
    screen_.line(state_.currentWellId + qvcommon::formatLatitude(state_.currentLatitude) + "   " +
                 qvcommon::formatLongitude(state_.currentLongitude) + qvcommon::freeForm(well_.topElevation) +
                 qvcommon::freeForm(well_.totalDepth) + qvcommon::freeForm(well_.bearing) +
                 qvcommon::freeForm(well_.plunge));
    if (count_ < first_ && count_ < last_) {
      first_ = 1;
      last_ = kPageSize;
    }
    first_ = std::min(first_, count_);
    last_ = std::min(last_, count_);
    for (int k = std::max(first_, 1); k <= last_; ++k) {
      int row = k - first_ + kFirstBedRow;
      if (row > kLastBedRow) break;
      auto b = static_cast<std::size_t>(k - 1);
      const auto& v = beds_.bedValues[b];
      screen_.locate(row, 1);
      screen_.write(qvcommon::formatUsing(kPageLine, {std::int32_t{k}, beds_.bedIds[b], beds_.bedTops[b],
                                                      beds_.bedBottoms[b], v[0], v[1], v[2], v[3], v[4]}));
    }
    if (!message_.empty()) {
      screen_.locate(kMessageRow, 1);
      screen_.write(message_);
      message_.clear();
    }
    screen_.locate(kCommandRow, 1);
    screen_.write(kCommandLine);
  }

  // A command that cannot be done: its message with a beep, shown again on the page.
  void refuse(const std::string& message) {
    screen_.locate(kMessageRow, 1);
    screen_.write(message);
    pc_.speaker.beep();
    message_ = message;
  }

  // A latitude or longitude typed as degrees, minutes, seconds and a hemisphere letter
  // at the cursor; an empty letter is the one given.
  double askAngle(const char* prompt, const char* emptyLetter) {
    static constexpr qvcommon::ItemKind kKinds[] = {qvcommon::ItemKind::Number, qvcommon::ItemKind::Number,
                                                    qvcommon::ItemKind::Number, qvcommon::ItemKind::String};
    auto items = qvcommon::inputItems(pc_, prompt, kKinds, false);
    std::string letter = qvcommon::upperCase(items[3].text);
    if (letter.empty()) letter = emptyLetter;
    return projlib::dmsToDegrees(state_.dmsSign, screen_, letter, items[0].number, items[1].number, items[2].number);
  }

  void changeHeader() {
    state_.currentWellId = qvcommon::inputString(pc_, kIdRow, 1, "ENTER WELL ID: ", state_.currentWellId, false);
    screen_.locate(kTopRow, 1);
    state_.currentLatitude = askAngle("ENTER LATITUDE(DD,MM,SS.SS,C):  ", "N");
    screen_.locate(kBottomRow, 1);
    state_.currentLongitude = askAngle("ENTER LONGITUDE(DDD,MM,SS.SS,C): ", "W");
    well_.topElevation = qvcommon::inputSingle(pc_, kVariablesRow, 1, "ENTER TOP ELEV ", well_.topElevation, false);
    well_.totalDepth = qvcommon::inputSingle(pc_, kTotalDepthRow, 1, "ENTER TOTAL DEPTH ", well_.totalDepth, false);
    well_.bearing = qvcommon::inputSingle(pc_, kBearingRow, 1, "ENTER BEARING ", well_.bearing, false);
    well_.plunge = qvcommon::inputSingle(pc_, kPlungeRow, 1, "ENTER PLUNGE  ", well_.plunge, false);
  }

  // A bed identifier from the table, asked until one is given. An empty answer keeps
  // the current identifier when it is still in the table; otherwise (and always for a
  // new bed) it cancels the command, so that a table without a suitable identifier
  // cannot hold the user here.
  std::optional<std::string> askBedId(const std::string& current, bool newBed) {
    for (;;) {
      std::string reply = qvcommon::promptLine(pc_, kIdRow, 1, "ENTER BED IDENTIFICATION: ", false);
      if (reply.empty()) {
        if (!newBed && isListed(state_.bedIds, current)) return current;
        return std::nullopt;
      }
      std::string id = qvcommon::fixWidth(reply, biolib::kBedIdWidth);
      if (qvcommon::validateBedId(pc_, id, state_.bedIds) == 0) return id;
      if (newBed) pc_.speaker.beep();
      screen_.locate(kMessageRow, 1);
      screen_.write("INVALID BED IDENTIFICATION. RE-ENTER");
      screen_.locate(kIdRow, 1);
      screen_.write(state_.blankLine);
    }
  }

  float askTop(float defaultTop) {
    return qvcommon::inputSingle(pc_, kTopRow, 1, "ENTER DEPTH TO TOP      : ", defaultTop, false);
  }
  float askBottom(float defaultBottom) {
    return qvcommon::inputSingle(pc_, kBottomRow, 1, "ENTER DEPTH TO BOTTOM   : ", defaultBottom, false);
  }

  // The first VariableCount variables of a bed in one answer; the others are kept.
  void askVariables(std::size_t b) {
    int n = 0;
    for (int i = 1; i <= biolib::kVariableSlots; ++i) {
      if (header_.variableCount == static_cast<float>(i)) n = i;
    }
    if (n == 0) return;
    screen_.locate(kVariablesRow, 1);
    askBedVariables(pc_, n, beds_.bedValues[b], false);
  }

  void changeBed(int record) {
    auto b = static_cast<std::size_t>(record - 1);
    std::optional<std::string> id = askBedId(beds_.bedIds[b], false);
    if (!id) return;
    beds_.bedIds[b] = *id;
    beds_.bedTops[b] = askTop(beds_.bedTops[b]);
    beds_.bedBottoms[b] = askBottom(beds_.bedBottoms[b]);
    askVariables(b);
  }

  void moveBed(std::size_t from, std::size_t to) {
    beds_.bedIds[to] = beds_.bedIds[from];
    beds_.bedTops[to] = beds_.bedTops[from];
    beds_.bedBottoms[to] = beds_.bedBottoms[from];
    beds_.bedValues[to] = beds_.bedValues[from];
  }

  void deleteBed(int record) {
    for (int k = record; k < count_; ++k) moveBed(static_cast<std::size_t>(k), static_cast<std::size_t>(k - 1));
    --count_;
    --last_;
  }

  // A new bed after bed `record` (0: before the first). Its identifier is asked first,
  // so an empty answer leaves the beds as they were.
  void insertBed(int record) {
    std::optional<std::string> id = askBedId("", true);
    if (!id) return;
    for (int k = count_; k > record; --k) moveBed(static_cast<std::size_t>(k - 1), static_cast<std::size_t>(k));
    auto b = static_cast<std::size_t>(record);
    beds_.bedIds[b] = *id;
    beds_.bedValues[b] = {};
    beds_.bedTops[b] = askTop(record == 0 ? 0.0f : beds_.bedBottoms[b - 1]);
    beds_.bedBottoms[b] = askBottom(beds_.bedTops[b]);
    askVariables(b);
    ++count_;
    ++last_;
  }

  // Writes the well back; true when it grew and was appended.
  bool writeBack() {
    biolib::WellRecord well = well_;
    well.wellId = state_.currentWellId;
    well.latitude = state_.currentLatitude;
    well.longitude = state_.currentLongitude;
    return biolib::writeWellBack(db_, header_, record_, well, storedCount_, beds_, count_);
  }

  SharedState& state_;
  platform::Pc& pc_;
  platform::TextScreen& screen_;
  biolib::BedArrays& beds_;
  const std::string& dataBaseName_;
  biolib::DataBase db_;
  biolib::DataBaseHeader header_;

  // The well being edited: where it was found, its fields as read (and edited, but for
  // the identifier and position, which are in the shared state), how many beds were
  // read and how many it holds now, and the range of bed numbers on the page.
  float record_ = 0;
  biolib::WellRecord well_;
  int storedCount_ = 0;
  int count_ = 0;
  int first_ = 1;
  int last_ = kPageSize;
  std::string message_;
};

}  // namespace

void editUnitRecords(SharedState& state, const std::string& dataBaseName) { UnitEditor(state, dataBaseName).run(); }

}  // namespace qvbore
