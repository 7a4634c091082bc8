#pragma once
// The text page on which one well is edited, in the main program's unit record editor
// and in the graphic editor's section well page: the well's header line, a page of its
// beds, and the commands that change the header or a bed, delete a bed, insert one and
// move to the next ten. Every change is held in memory (the well's fields here, its
// beds in the arrays) until the program writes the well back.
//
// Layout of the 80 by 25 page:
//   row 1        the header line: identifier, latitude, longitude, top elevation, total
//                depth, bearing, plunge (and what the program adds)
//   rows 3 on    bed lines, bed k on row k - first shown + 3
//   row 15       the record number prompts
//   row 17       "ENTER WELL ID: " or "ENTER BED IDENTIFICATION: "
//   rows 18-23   latitude, longitude, top elevation, total depth, bearing, plunge; or
//                depth to the top, depth to the bottom and the numeric variables
//   row 24       messages
//   row 25       the program's command line

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "platform/pc.h"
#include "qvcommon/bed_list.h"

namespace biolib {

inline constexpr int kPageRecordRow = 15;
inline constexpr int kPageMessageRow = 24;
inline constexpr int kPageCommandRow = 25;
inline constexpr int kBedsPerPage = 10;

// What differs between the two programs' pages.
struct WellPageStyle {
  int recordColumn = 1;  // of the record number prompt on row 15
  int lastBedRow = kPageMessageRow - 1;
  // With VariableCount 0, a bed line ends with the bed's thickness in place of the
  // five variables.
  bool thicknessWithoutVariables = false;
  // The message row is blanked once a bed identifier has been taken.
  bool blankMessagesAfterBedId = false;
};

// Asks a latitude or longitude at the cursor with the prompt; an empty hemisphere
// letter stands for the one given ("N" or "W"). Returns signed decimal degrees.
using AngleInput = std::function<double(std::string_view prompt, const char* emptyLetter)>;

class WellPage {
 public:
  enum class Command { Change, Delete, Insert };

  // The page works on the open data base with the header the program holds, the
  // program's bed arrays and its table of valid bed identifiers; blankLine blanks a
  // row before a prompt is asked there again.
  WellPage(platform::Pc& pc, DataBase& db, DataBaseHeader& header, BedArrays& beds, const qvcommon::BedIdTable& bedIds,
           std::string blankLine, WellPageStyle style, AngleInput askAngle);

  // Takes the well as read from its record and reads its run into the arrays; the page
  // shows beds 1 to 10. A run that cannot be read raises BadBedRun, and the well is
  // then taken without beds.
  void open(const WellRecord& well);

  // Clears the screen and shows the header line (followed by headerEnd), the bed lines
  // of the page range and the message of the command before, if any.
  void show(std::string_view headerEnd);

  // The page range moves on by ten beds (back to the start after the last bed).
  void nextPage();

  // The record number the command works on, asked on row 15 (default 0).
  int askRecord(Command command);
  // Runs a command on that record: 0 the header or 1 to n a bed for Change, 1 to n
  // for Delete, 0 to n (the bed after which) for Insert; any other record number is
  // refused with "INVALID REQUEST", and an insert into full arrays with its own
  // message.
  void run(Command command, int record);

  // A message on row 24 with a beep; it is shown again on the next page.
  void refuse(const std::string& message);

  // Whether the well or its beds differ from what open() took.
  bool changed() const;

  // Writes the well back to its record (see writeWellBack). When a write fails the
  // failure is raised and the page keeps the well as edited.
  WellWritten writeBack(float record);

  const WellRecord& well() const { return well_; }
  int count() const { return count_; }

 private:
  void changeHeader();
  std::optional<std::string> askBedId(const std::string& current, bool newBed);
  void askVariables(std::size_t b);
  void changeBed(int record);
  void moveBed(std::size_t from, std::size_t to);
  void deleteBed(int record);
  void insertBed(int record);
  void blankMessages();

  platform::Pc& pc_;
  DataBase& db_;
  DataBaseHeader& header_;
  BedArrays& beds_;
  const qvcommon::BedIdTable& bedIds_;
  std::string blankLine_;
  WellPageStyle style_;
  AngleInput askAngle_;

  // The well as edited, and as open() took it with its beds.
  WellRecord well_;
  WellRecord opened_;
  BedArrays openedBeds_{0};
  // How many beds were read and how many the well holds now; the range of bed
  // numbers on the page.
  int storedCount_ = 0;
  int count_ = 0;
  int first_ = 1;
  int last_ = kBedsPerPage;
  std::string message_;
};

}  // namespace biolib
