#include "qvamend/data_base_prompt.h"

#include <optional>
#include <vector>

#include "borelib/database_prompt.h"
#include "platform/error.h"
#include "qvamend/conversions.h"
#include "qvcommon/bed_list.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/file_listing.h"
#include "qvcommon/guarded.h"
#include "qvcommon/print_using.h"

namespace qvamend {
namespace {

constexpr borelib::NameRefusal kNameRefusal{"ENTRY CONTAINS AN INVALID DOS FILENAME", "PLEASE RE-ENTER"};

// The rows of the data base error.
constexpr int kErrorRow = 22;

// The name of the command tail: without its blanks around it, in capitals as the
// command line gives names.
std::string nameFromCommandTail(const std::string& tail) {
  auto first = tail.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  auto last = tail.find_last_not_of(' ');
  return qvcommon::upperCase(tail.substr(first, last - first + 1));
}

void showNameRefusal(platform::Pc& pc) {
  pc.screen.locate(22, 1);
  pc.screen.write(kNameRefusal.first);
  pc.screen.locate(23, 1);
  pc.screen.write(kNameRefusal.second);
}

// The name prompt under the listing of the data bases of the current folder.
std::string askForName(platform::Pc& pc, bool refusalShown) {
  if (!refusalShown) {
    pc.screen.clear();
    qvcommon::listFilesAsHelp(pc, "*.NDX");
  }
  return borelib::promptDataBaseName(pc, kNameRefusal);
}

// The data base error at rows 22 on, then a key. A second file of the pair that is
// missing, or cannot be read, is named.
void showDataBaseError(EditorState& state, const std::string& detail) {
  auto& pc = state.pc;
  int row = kErrorRow;
  auto at = [&](const std::string& text) {
    pc.screen.locate(row++, 1);
    pc.screen.write(text);
  };
  at("AN ERROR HAS OCCURRED OPENING DATA BASE " + state.dataBaseName);
  if (!detail.empty()) at(detail);
  at("CHECK DATA BASE NAME. HIT ANY KEY TO RETRY");
  pc.keyboard.wait();
}

// Both files of the pair must be there: opening a pair creates the file that is
// missing, and an empty bed file would show an empty title and corners as the data
// base's. True when both open.
bool dataBaseExists(EditorState& state) {
  auto& pc = state.pc;
  const std::string index = state.dataBaseName + ".NDX";
  for (const std::string& fileName : {index, state.dataBaseName + ".BSF"}) {
    qvcommon::guarded(
        state.errorFlag,
        [&] {
          pc.files.open(qvcommon::kIndexChannel, fileName, platform::FileMode::Input);
          pc.files.close(qvcommon::kIndexChannel);
        },
        [&](int number) {
          std::string detail;
          if (fileName != index)
            detail = "FILE " + fileName + (number == platform::err::FileNotFound ? " IS MISSING" : " CANNOT BE READ");
          showDataBaseError(state, detail);
          return 1;
        });
    if (state.errorFlag != 0) {
      state.errorFlag = 0;
      return false;
    }
  }
  return true;
}

// Opens the pair and reads its header, its well count cut to the well records the
// files hold (what the header claims beyond them is told, and a key waited for);
// false, after the data base error, for an index without a header or files that
// cannot be opened for records.
bool openAndReadHeader(EditorState& state) {
  if (std::optional<std::string> noHeader = biolib::missingHeader(state.dataBaseName)) {
    showDataBaseError(state, *noHeader);
    return false;
  }
  std::vector<std::string> findings;
  qvcommon::guarded(
      state.errorFlag,
      [&] {
        state.dataBase.emplace(state.pc.files);
        state.dataBase->openDataBase(state.dataBaseName);
        state.header = state.dataBase->readHeader();
        findings = state.dataBase->fitToFiles(state.header);
      },
      [&](int) {
        closeEditorDataBase(state);
        showDataBaseError(state, {});
        return 1;
      });
  if (state.errorFlag != 0) {
    state.errorFlag = 0;
    return false;
  }
  if (!findings.empty()) {
    for (const std::string& line : findings) state.pc.screen.line(line);
    state.pc.screen.line("HIT ANY KEY TO CONTINUE");
    state.pc.keyboard.wait();
  }
  for (int i = kNorthWest; i <= kNorthEast; ++i)
    state.mapCorners[static_cast<std::size_t>(i)] = state.header.corners[static_cast<std::size_t>(i)];
  return true;
}

}  // namespace

void promptEditorDataBase(EditorState& state, bool fromCommandTail) {
  auto& pc = state.pc;
  std::string fromTail = fromCommandTail ? nameFromCommandTail(pc.environment.commandTail()) : std::string();
  bool tailTaken = false;
  for (;;) {
    if (!fromTail.empty() && !tailTaken) {
      tailTaken = true;
      state.dataBaseName = fromTail;
      if (state.dataBaseName.find(' ') != std::string::npos) {
        pc.screen.clear();
        qvcommon::listFilesAsHelp(pc, "*.NDX");
        showNameRefusal(pc);
        state.dataBaseName = askForName(pc, true);
      }
    } else {
      state.dataBaseName = askForName(pc, false);
    }
    if (state.dataBaseName.empty()) pc.endProgram(0);
    if (dataBaseExists(state) && openAndReadHeader(state)) break;
  }
  state.section.wellCount = 0;
  loadEditorBedIdentifiers(state);
  showDataBaseInfo(state);
  state.projectionFileName.clear();
  state.plotFileName.clear();
}

void loadEditorBedIdentifiers(EditorState& state) {
  state.bedFileName = qvcommon::loadBedIdentifiers(state.pc, state.dataBaseName, state.bedIds, state.errorFlag);
}

void showDataBaseInfo(EditorState& state) {
  auto& s = state.pc.screen;
  s.clear();
  auto at = [&](int row, const std::string& text) {
    s.locate(row, 1);
    s.write(text);
  };
  at(5, "UNITS ARE GEODETIC");
  at(6, "TITLE= " + state.header.title);
  at(7, "Corner Coordinates are: ");
  static constexpr std::string_view kCornerLine =
      "\\   \\ \\           \\  \\           \\ ---- \\   \\ \\           \\  \\           \\";
  auto cornerLine = [&](int row, const char* left, projlib::MapCorner a, const char* right, projlib::MapCorner b) {
    const LatLon& p = state.mapCorners[a];
    const LatLon& q = state.mapCorners[b];
    at(row, qvcommon::formatUsing(kCornerLine, {std::string(left), formatDegreesDms(Coordinate::Latitude, p.latitude),
                                                formatDegreesDms(Coordinate::Longitude, p.longitude),
                                                std::string(right), formatDegreesDms(Coordinate::Latitude, q.latitude),
                                                formatDegreesDms(Coordinate::Longitude, q.longitude)}));
  };
  cornerLine(10, "NW ", kNorthWest, "NE ", kNorthEast);
  const std::string frame = std::string(20, ' ') + "|" + std::string(38, ' ') + "|";
  for (int row = 11; row <= 13; ++row) at(row, frame);
  cornerLine(14, "SW ", kSouthWest, "SE ", kSouthEast);
  at(20, "Press any key to continue.  ");
  state.pc.keyboard.wait();
}

void closeEditorDataBase(EditorState& state) {
  if (!state.dataBase) return;
  try {
    state.dataBase->close();
  } catch (const platform::BasicError&) {
    // Nothing of the pair is written by closing it: a failed close loses nothing.
  }
  state.dataBase.reset();
}

}  // namespace qvamend
