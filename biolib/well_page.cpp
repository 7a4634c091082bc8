/*
 * Shows one well and its beds a page at a time and edits them in memory. open loads the beds and
 * keeps a copy of what was read, show draws the page, run carries out a command on the header or a
 * bed, and changed compares the present state with that copy. The edits reach the data base
 * through writeBack, which then makes the written state the one to compare with. Record numbers
 * given to run count beds from 1, while the arrays count from 0.
 */
#include "biolib/well_page.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "biolib/bed_variables.h"
#include "qvcommon/console.h"
#include "qvcommon/number_format.h"
#include "qvcommon/print_using.h"

namespace biolib {
namespace {

constexpr int kHeaderRow = 1;
constexpr int kFirstBedRow = 3;
constexpr int kIdRow = 17;
constexpr int kTopRow = 18;        // also the latitude
constexpr int kBottomRow = 19;     // also the longitude
constexpr int kVariablesRow = 20;  // also the top elevation
constexpr int kTotalDepthRow = 21;
constexpr int kBearingRow = 22;
constexpr int kPlungeRow = 23;

constexpr char kBedLine[] = "### \\      \\  ####.##  ####.##  ###.## ###.## ###.## ###.## ###.##";
constexpr char kInvalidRequest[] = "INVALID REQUEST";

bool isListed(const qvcommon::BedIdTable& table, const std::string& id) {
  return std::any_of(table.entries.begin(), table.entries.end(),
                     [&](const qvcommon::BedIdEntry& e) { return e.id == id; });
}

// Numbers compared as the bytes they are stored as, so that a typed -0 in place of a
// 0 counts as a change.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Identifiers are brought to the stored width first, so that a short one typed again equals the
// padded one read from the file.
bool sameRecord(const WellRecord& a, const WellRecord& b) {
  return qvcommon::fixWidth(a.wellId, kWellIdWidth) == qvcommon::fixWidth(b.wellId, kWellIdWidth) &&
         sameBits(a.topElevation, b.topElevation) && sameBits(a.totalDepth, b.totalDepth) &&
         sameBits(a.firstBedRecord, b.firstBedRecord) && sameBits(a.lastBedRecord, b.lastBedRecord) &&
         sameBits(a.latitude, b.latitude) && sameBits(a.longitude, b.longitude) && sameBits(a.bearing, b.bearing) &&
         sameBits(a.plunge, b.plunge);
}

bool sameBed(const BedArrays& a, const BedArrays& b, std::size_t k) {
  if (a.bedIds[k] != b.bedIds[k] || !sameBits(a.bedTops[k], b.bedTops[k]) ||
      !sameBits(a.bedBottoms[k], b.bedBottoms[k]))
    return false;
  for (std::size_t v = 0; v < kVariableSlots; ++v)
    if (!sameBits(a.bedValues[k][v], b.bedValues[k][v])) return false;
  return true;
}

}  // namespace

WellPage::WellPage(platform::Pc& pc, DataBase& db, DataBaseHeader& header, BedArrays& beds,
                   const qvcommon::BedIdTable& bedIds, std::string blankLine, WellPageStyle style, AngleInput askAngle)
    : pc_(pc),
      db_(db),
      header_(header),
      beds_(beds),
      bedIds_(bedIds),
      blankLine_(std::move(blankLine)),
      style_(style),
      askAngle_(std::move(askAngle)) {}

void WellPage::open(const WellRecord& well) {
  well_ = well;
  opened_ = well;
  // The counts are set to 0 before the read, so that if it throws, the page holds the new well
  // without beds and not the count of the well before it.
  storedCount_ = 0;
  count_ = 0;
  first_ = 1;
  last_ = kBedsPerPage;
  message_.clear();
  storedCount_ = db_.readBedsPlain(well.firstBedRecord, well.lastBedRecord, beds_);
  count_ = storedCount_;
  openedBeds_ = beds_;
}

void WellPage::show(std::string_view headerEnd) {
  auto& screen = pc_.screen;
  screen.clear();
  screen.locate(kHeaderRow, 1);
  screen.line(well_.wellId + qvcommon::formatLatitude(well_.latitude) + "   " +
              qvcommon::formatLongitude(well_.longitude) + qvcommon::freeForm(well_.topElevation) +
              qvcommon::freeForm(well_.totalDepth) + qvcommon::freeForm(well_.bearing) +
              qvcommon::freeForm(well_.plunge) + std::string(headerEnd));
  // nextPage moves the range without looking at the number of beds. When the whole range lies past
  // the last bed, the display starts over at bed 1.
  if (count_ < first_ && count_ < last_) {
    first_ = 1;
    last_ = kBedsPerPage;
  }
  // Without beds both ends become 0, and the loop below, which starts at 1 or later, draws
  // nothing.
  first_ = std::min(first_, count_);
  last_ = std::min(last_, count_);
  const bool thickness = style_.thicknessWithoutVariables && header_.variableCount == 0;
  // Lines that would reach the rows below are shown once the range is moved on.
  for (int k = std::max(first_, 1); k <= last_; ++k) {
    int row = k - first_ + kFirstBedRow;
    if (row > style_.lastBedRow) break;
    auto b = static_cast<std::size_t>(k - 1);
    const auto& v = beds_.bedValues[b];
    std::vector<qvcommon::UsingValue> items = {std::int32_t{k}, beds_.bedIds[b], beds_.bedTops[b], beds_.bedBottoms[b]};
    if (thickness) {
      items.emplace_back(beds_.bedBottoms[b] - beds_.bedTops[b]);
    } else {
      items.insert(items.end(), {v[0], v[1], v[2], v[3], v[4]});
    }
    screen.locate(row, 1);
    screen.write(qvcommon::formatUsing(kBedLine, items));
  }
  // Clearing the screen above wipes what refuse wrote, so the message it kept is written again
  // here. It is then dropped, so the next redraw comes without it.
  if (!message_.empty()) {
    screen.locate(kPageMessageRow, 1);
    screen.write(message_);
    message_.clear();
  }
}

void WellPage::nextPage() {
  first_ += kBedsPerPage;
  last_ += kBedsPerPage;
}

int WellPage::askRecord(Command command) {
  const char* prompt = command == Command::Change   ? "Enter Record (0 FOR HEADER)  : "
                       : command == Command::Delete ? "Enter Record                 : "
                                                    : "After Record(0 FOR BEGINNING): ";
  return qvcommon::inputInteger(pc_, kPageRecordRow, style_.recordColumn, prompt, 0, false);
}

void WellPage::run(Command command, int record) {
  switch (command) {
    case Command::Change:
      if (record == 0) {
        changeHeader();
      } else if (record >= 1 && record <= count_) {
        changeBed(record);
      } else {
        refuse(kInvalidRequest);
      }
      break;
    case Command::Delete:
      if (record >= 1 && record <= count_) {
        deleteBed(record);
      } else {
        refuse(kInvalidRequest);
      }
      break;
    case Command::Insert:
      // The new bed goes after the one given, so 0 to count_ are all valid: with 3 beds, 3 adds at
      // the end and 4 is refused.
      if (record < 0 || record > count_) {
        refuse(kInvalidRequest);
      } else if (count_ >= beds_.capacity()) {
        // insertBed moves the last bed to index count_, which lies outside full arrays, so the
        // refusal has to come before the call.
        refuse("NO ROOM FOR ANOTHER BED: A WELL HOLDS AT MOST " + std::to_string(beds_.capacity()) + " BED RECORDS");
      } else {
        insertBed(record);
      }
      break;
  }
}

void WellPage::refuse(const std::string& message) {
  pc_.screen.locate(kPageMessageRow, 1);
  pc_.screen.write(message);
  pc_.speaker.beep();
  message_ = message;
}

bool WellPage::changed() const {
  // Different counts settle the answer before the loop, which relies on both copies having count_
  // beds. A value changed and then typed back counts as no change.
  if (count_ != storedCount_ || !sameRecord(well_, opened_)) return true;
  for (int k = 0; k < count_; ++k)
    if (!sameBed(beds_, openedBeds_, static_cast<std::size_t>(k))) return true;
  return false;
}

WellWritten WellPage::writeBack(float record) {
  // writeWellBack changes the pointers in the record it is given, so it gets a copy. If it throws,
  // the page keeps its edits and the old state, and changed still reports them. storedCount_ must
  // be the length of the stored run, because it decides where the beds go.
  WellRecord written = well_;
  WellWritten how = writeWellBack(db_, header_, record, written, storedCount_, beds_, count_);
  well_ = written;
  opened_ = written;
  storedCount_ = count_;
  openedBeds_ = beds_;
  // After Appended the well is in a new index record, so the caller can no longer reach it by the
  // number passed in.
  return how;
}

void WellPage::changeHeader() {
  auto& screen = pc_.screen;
  well_.wellId = qvcommon::inputString(pc_, kIdRow, 1, "ENTER WELL ID: ", well_.wellId, false);
  screen.locate(kTopRow, 1);
  well_.latitude = askAngle_("ENTER LATITUDE(DD,MM,SS.SS,C):  ", "N");
  screen.locate(kBottomRow, 1);
  well_.longitude = askAngle_("ENTER LONGITUDE(DDD,MM,SS.SS,C): ", "W");
  well_.topElevation = qvcommon::inputSingle(pc_, kVariablesRow, 1, "ENTER TOP ELEV ", well_.topElevation, false);
  well_.totalDepth = qvcommon::inputSingle(pc_, kTotalDepthRow, 1, "ENTER TOTAL DEPTH ", well_.totalDepth, false);
  well_.bearing = qvcommon::inputSingle(pc_, kBearingRow, 1, "ENTER BEARING ", well_.bearing, false);
  well_.plunge = qvcommon::inputSingle(pc_, kPlungeRow, 1, "ENTER PLUNGE  ", well_.plunge, false);
}

// A bed identifier from the table, asked until one is given. An empty answer keeps the
// current identifier when it is still in the table; otherwise (and always for a new
// bed) it cancels the command, so that a table without a suitable identifier cannot
// hold the user here.
std::optional<std::string> WellPage::askBedId(const std::string& current, bool newBed) {
  auto& screen = pc_.screen;
  for (;;) {
    std::string reply = qvcommon::promptLine(pc_, kIdRow, 1, "ENTER BED IDENTIFICATION: ", false);
    if (reply.empty()) {
      if (!newBed && isListed(bedIds_, current)) return current;
      return std::nullopt;
    }
    std::string id = qvcommon::fixWidth(reply, kBedIdWidth);
    if (qvcommon::validateBedId(pc_, id, bedIds_) == 0) return id;
    if (newBed) pc_.speaker.beep();
    screen.locate(kPageMessageRow, 1);
    screen.write("INVALID BED IDENTIFICATION. RE-ENTER");
    screen.locate(kIdRow, 1);
    screen.write(blankLine_);
  }
}

// The first VariableCount variables of a bed in one answer; the others are kept.
void WellPage::askVariables(std::size_t b) {
  // variableCount is a single, and n is set when it equals a whole number from 1 to
  // kVariableSlots. A count of 0 or 2.5 leaves n at 0, and nothing is asked.
  int n = 0;
  for (int i = 1; i <= kVariableSlots; ++i) {
    if (header_.variableCount == static_cast<float>(i)) n = i;
  }
  if (n == 0) return;
  pc_.screen.locate(kVariablesRow, 1);
  askBedVariables(pc_, n, beds_.bedValues[b], false);
}

void WellPage::changeBed(int record) {
  auto b = static_cast<std::size_t>(record - 1);
  std::optional<std::string> id = askBedId(beds_.bedIds[b], false);
  if (!id) return;
  beds_.bedIds[b] = *id;
  beds_.bedTops[b] = qvcommon::inputSingle(pc_, kTopRow, 1, "ENTER DEPTH TO TOP      : ", beds_.bedTops[b], false);
  beds_.bedBottoms[b] =
      qvcommon::inputSingle(pc_, kBottomRow, 1, "ENTER DEPTH TO BOTTOM   : ", beds_.bedBottoms[b], false);
  askVariables(b);
  blankMessages();
}

// The four arrays describe a bed together, so a further array would have to be copied here too, or
// its values would stay with the wrong bed.
void WellPage::moveBed(std::size_t from, std::size_t to) {
  beds_.bedIds[to] = beds_.bedIds[from];
  beds_.bedTops[to] = beds_.bedTops[from];
  beds_.bedBottoms[to] = beds_.bedBottoms[from];
  beds_.bedValues[to] = beds_.bedValues[from];
}

void WellPage::deleteBed(int record) {
  // The loop goes upwards so that a bed is read before its slot is overwritten: deleting bed 2 of
  // 4 copies index 2 to 1, then 3 to 2. The old last slot keeps its contents but lies outside
  // count_.
  for (int k = record; k < count_; ++k) moveBed(static_cast<std::size_t>(k), static_cast<std::size_t>(k - 1));
  --count_;
  --last_;
}

// A new bed after bed `record` (0: before the first), its variables 0 but for those
// asked. Its identifier is asked first, so an empty answer leaves the beds as they were.
void WellPage::insertBed(int record) {
  std::optional<std::string> id = askBedId("", true);
  if (!id) return;
  blankMessages();
  // The loop goes downwards: inserting after bed 1 of 3 copies index 2 to 3, then 1 to 2, which
  // frees index 1. Going upwards would overwrite beds not yet moved.
  for (int k = count_; k > record; --k) moveBed(static_cast<std::size_t>(k - 1), static_cast<std::size_t>(k));
  auto b = static_cast<std::size_t>(record);
  beds_.bedIds[b] = *id;
  // The slot still holds the variables of the bed moved out of it, or older ones at the end of the
  // run, and askVariables may fill in fewer than all of them.
  beds_.bedValues[b] = {};
  // The prompt is given the bottom of the bed before, so that the new bed can follow on without a
  // gap. At record 0 there is no such bed and b - 1 would be out of range, hence 0.
  beds_.bedTops[b] = qvcommon::inputSingle(
      pc_, kTopRow, 1, "ENTER DEPTH TO TOP      : ", record == 0 ? 0.0f : beds_.bedBottoms[b - 1], false);
  beds_.bedBottoms[b] =
      qvcommon::inputSingle(pc_, kBottomRow, 1, "ENTER DEPTH TO BOTTOM   : ", beds_.bedTops[b], false);
  askVariables(b);
  ++count_;
  ++last_;
}

void WellPage::blankMessages() {
  if (!style_.blankMessagesAfterBedId) return;
  pc_.screen.locate(kPageMessageRow, 1);
  pc_.screen.write(blankLine_);
}

}  // namespace biolib
