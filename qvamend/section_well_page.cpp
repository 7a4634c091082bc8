#include "qvamend/section_well_page.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "biolib/well_page.h"
#include "biolib/well_updates.h"
#include "projlib/angles.h"
#include "qvamend/startup.h"
#include "qvcommon/console.h"
#include "qvcommon/failure_report.h"
#include "qvcommon/number_format.h"

namespace qvamend {
namespace {

// The bed lines take rows 3 to 12: a range that inserts have widened shows its first
// ten beds, and the rest once it is moved on, so no bed line meets the prompts.
constexpr int kLastBedRow = 3 + biolib::kBedsPerPage - 1;

// The hot-key line: each hot letter with the text after it.
struct HotKeyText {
  const char* key;
  const char* rest;
};
constexpr HotKeyText kHotKeys[] = {{"N", "EXT WLL, "}, {"P", "RV.WLL., "}, {"C", "HG.BED, "},
                                   {"D", "EL.BED, "},  {"M", "ORE, "},     {"I", "NS.AFTER, "}};

std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class SectionWellPage {
 public:
  explicit SectionWellPage(EditorState& state)
      : state_(state),
        pc_(state.pc),
        db_(*state.dataBase),
        page_(state.pc, db_, state.header, state.bedArrays, state.bedIds, state.editorBlankLine,
              {.recordColumn = 1,
               .lastBedRow = kLastBedRow,
               .thicknessWithoutVariables = true,
               .blankMessagesAfterBedId = true},
              [this](std::string_view prompt, const char* emptyLetter) { return askAngle(prompt, emptyLetter); }) {}

  // One well, from its opening to the key that leaves it: the entry to open next, or 0
  // when the user leaves the page.
  int visit(int entry) {
    open(entry);
    bool failedWrite = false;
    for (;;) {
      showPage();
      const std::string key = qvcommon::upperCase(pc_.keyboard.wait());
      const bool leaveAfterFailure = failedWrite;
      failedWrite = false;
      if (key == "N" || key == "P") {
        int next = entry + (key == "N" ? 1 : -1);
        if (next < 1 || next > state_.section.wellCount) {
          pc_.speaker.beep();
          next = entry;
        }
        if (!storeIfChanged()) {
          failedWrite = true;
          continue;
        }
        return next;
      }
      if (key == "X") {
        // A second X after a failed write leaves the well as the files hold it.
        if (!storeIfChanged() && !leaveAfterFailure) {
          failedWrite = true;
          continue;
        }
        return 0;
      }
      if (key == "C" || key == "D" || key == "I") {
        runCommand(key == "C" ? Command::Change : key == "D" ? Command::Delete : Command::Insert);
      } else if (key == "M") {
        page_.nextPage();
      } else {
        invalidChoice();
      }
    }
  }

 private:
  using Command = biolib::WellPage::Command;

  void open(int entry) {
    textScreenInEditorColours(state_);
    entry_ = entry;
    auto e = static_cast<std::size_t>(entry - 1);
    ordinal_ = state_.section.wellRecords[e];
    const std::string id = withoutTrailingBlanks(state_.section.wellIds[e]);
    refusal_.clear();
    if (!(ordinal_ >= 1 && ordinal_ <= state_.header.wellCount)) {
      // No record to read: the page shows the section's identifier alone.
      refusal_ = "WELL " + id + " HAS NO RECORD IN " + db_.indexFileName();
      page_.open(biolib::WellRecord{.wellId = qvcommon::fixWidth(id, biolib::kWellIdWidth)});
      return;
    }
    biolib::WellRecord well = db_.readWell(ordinal_ + 1);
    state_.currentWell = well;
    if (biolib::isDeleted(well)) {
      // A stale entry, or one read from a section definition file: nothing may be
      // written to a deleted record.
      refusal_ = "WELL " + id + " IS A DELETED RECORD: IT CANNOT BE EDITED";
    } else if (!db_.writable()) {
      refusal_ = "DATA BASE " + state_.dataBaseName + " IS READ-ONLY: THIS PAGE CANNOT CHANGE IT";
    }
    try {
      page_.open(well);
    } catch (const biolib::BadBedRun& bad) {
      refusal_ = bad.message(well.wellId);
    }
  }

  void showPage() {
    auto& screen = pc_.screen;
    screen.setColor(state_.hotKeyColour, screen.background());
    page_.show(qvcommon::numberText(std::int32_t{entry_}) + " of " +
               qvcommon::numberText(std::int32_t{state_.section.wellCount}));
    // Why the well cannot be changed stays on every page of it.
    if (!refusal_.empty()) {
      screen.locate(biolib::kPageMessageRow, 1);
      screen.write(refusal_);
    }
    pc_.keyboard.discardTypeAhead();
    screen.locate(biolib::kPageCommandRow, 1);
    auto hot = [&](const char* text) {
      screen.setColor(state_.hotKeyColour, screen.background());
      screen.write(text);
    };
    auto plain = [&](const char* text) {
      screen.setColor(state_.menuTextColour, screen.background());
      screen.write(text);
    };
    for (const HotKeyText& k : kHotKeys) {
      hot(k.key);
      plain(k.rest);
    }
    plain("E");
    hot("X");
    plain("IT  ");
    if (state_.screen.screenMode == 2) {
      plain("USE HOT KEYS");
    } else {
      plain("USE ");
      hot("HOT KEYS");
    }
    // Prompts and messages of the commands are in the hot-key colour, as the page.
    screen.setColor(state_.hotKeyColour, screen.background());
  }

  void runCommand(Command command) {
    if (!refusal_.empty()) {
      pc_.speaker.beep();
      return;
    }
    page_.run(command, page_.askRecord(command));
  }

  void invalidChoice() {
    qvcommon::clearArea(pc_, state_.promptRow, state_.promptFirstColumn, state_.promptRow, state_.promptLastColumn);
    pc_.speaker.beep();
    pc_.speaker.beep();
    pc_.screen.locate(state_.promptRow, 1);
    pc_.screen.write("INVALID CHOICE");
    pc_.pauseSeconds(1);
  }

  // Writes the well back when anything of it was changed (a refused well never is):
  // false, with the failure on the message row, when a write failed; the page keeps the
  // well as edited.
  bool storeIfChanged() {
    if (!refusal_.empty() || !page_.changed()) return true;
    try {
      const float ordinal = ordinal_;
      biolib::WellWritten how = page_.writeBack(ordinal + 1);
      followWell(ordinal, how == biolib::WellWritten::Appended ? state_.header.wellCount : ordinal);
      return true;
    } catch (const platform::BasicError& e) {
      page_.refuse(qvcommon::failureText(e) + " - WELL NOT WRITTEN, X AGAIN LEAVES IT");
      return false;
    }
  }

  // Every section entry of the well written back, duplicates included, takes its
  // record and identifier as written: an entry of a grown well never keeps the
  // deleted old record.
  void followWell(float from, float to) {
    auto& section = state_.section;
    const std::string id = qvcommon::fixWidth(page_.well().wellId, biolib::kWellIdWidth);
    for (std::size_t i = 0; i < static_cast<std::size_t>(section.wellCount); ++i) {
      if (section.wellRecords[i] != from) continue;
      section.wellRecords[i] = to;
      section.wellIds[i] = id;
    }
    ordinal_ = to;
    state_.currentWell = page_.well();
  }

  // A latitude or longitude typed as degrees, minutes, seconds and a hemisphere letter
  // on its row; an empty letter is the one given, any letter but N, S, E and W is
  // refused and the row asked again.
  double askAngle(std::string_view prompt, const char* emptyLetter) {
    auto& screen = pc_.screen;
    const int row = screen.row();
    for (;;) {
      projlib::DmsAnswer a = projlib::inputDms(pc_, prompt, emptyLetter);
      if (projlib::isHemisphereLetter(a.hemisphere))
        return projlib::dmsToDegrees(state_.dmsSign, screen, a.hemisphere, a.degrees, a.minutes, a.seconds);
      pc_.speaker.beep();
      screen.locate(biolib::kPageMessageRow, 1);
      screen.write("INVALID CODE");
      screen.locate(row, 1);
      screen.write(state_.editorBlankLine);
      screen.locate(row, 1);
    }
  }

  EditorState& state_;
  platform::Pc& pc_;
  biolib::DataBase& db_;
  biolib::WellPage page_;
  // The well on the page: its section entry and its ordinal in the index file.
  int entry_ = 0;
  float ordinal_ = 0;
  // Why the well on the page cannot be changed; empty when it can.
  std::string refusal_;
};

}  // namespace

void editWellPage(EditorState& state, int entry) {
  SectionWellPage page(state);
  while (entry != 0) entry = page.visit(entry);
}

}  // namespace qvamend
