/*
 * Asks for a plot control file, checks its seven numbers, and goes on only when they and a
 * projection file give a map of usable size. Values are read into a local EditorPlotControl and
 * reach the state only once the whole file is accepted, so a rejected file leaves the earlier
 * control values alone. An unreadable file repeats just the name prompt, while a map window that
 * cannot be found starts again from the file listing. The final size check either ends the program
 * or leads to the question whether to continue.
 */
#include "qvamend/plot_control.h"

#include "platform/error.h"
#include "qvamend/data_base_prompt.h"
#include "qvamend/map_window.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/file_listing.h"
#include "qvcommon/guarded.h"
#include "qvcommon/print_using.h"
#include "qvcommon/text_items.h"

namespace qvamend {
namespace {

constexpr qvcommon::ItemKind kOneString[] = {qvcommon::ItemKind::String};

// Exit status when the map is too large.
constexpr int kMapTooLarge = 1;

void twoBeeps(platform::Pc& pc) {
  pc.speaker.beep();
  pc.speaker.beep();
}

// The reason values cannot be used, in the words of the section plots' checks.
std::optional<std::string> valueProblem(const EditorPlotControl& v) {
  // Written as a negated "greater than" so that a value that is not a number is refused along with
  // zero and negatives.
  if (!(v.mapScaleX > 0) || !(v.mapScaleY > 0)) return "MAP SCALE <= ZERO";
  if (!(v.baseElevation > v.endElevation)) return "BASE ELEVATION IS < OR = TO ENDING ELEVATION";
  if (!(v.verticalScale > 0)) return "VERTICAL SCALE <= ZERO";
  if (!(v.tickInterval > 0)) return "TICK INTERVAL <= ZERO";
  if (v.columnWidth < 0) return "WIDTH OF COLUMN IS < ZERO";
  return std::nullopt;
}

// Opens the file under the plot control handler and reads its values; false after the
// lines that tell why not, which stay above the next prompt.
bool readPlotControlFile(EditorState& state, const std::string& name, EditorPlotControl& values) {
  auto& pc = state.pc;
  qvcommon::guarded(
      state.errorFlag, [&] { pc.files.open(qvcommon::kTextChannel, name, platform::FileMode::Input); },
      [&](int) {
        pc.screen.line("AN ERROR HAS OCCURRED IN OPEN OF PLOT CONTROL FILE " + name);
        pc.screen.line("RETURNING TO ALLOW RE-ENTRY.");
        return 1;
      });
  if (state.errorFlag != 0) return false;
  std::optional<std::string> problem = readPlotControlValues(state, name, values);
  if (!problem) return true;
  pc.screen.line(*problem);
  pc.screen.line("RETURNING TO ALLOW RE-ENTRY.");
  return false;
}

// The map window of the values read, or a wait for a key after the lines that tell
// why there is none; false then.
bool mapWindowFound(EditorState& state) {
  auto& pc = state.pc;
  // This call asks for the projection file itself, so a retry goes through both file prompts and
  // either file can be changed.
  if (!computeMapWindow(state)) {
    pc.screen.line("MAP CORNERS CANNOT BE PROJECTED WITH " + state.projectionFileName);
    pc.screen.line("CHECK THE PROJECTION FILE. HIT ANY KEY TO RETRY");
    pc.keyboard.wait();
    return false;
  }
  MapSize size = mapSizeInches(state);
  if (size.x > 0 && size.y > 0) return true;
  // Corners that coincide in x or y (or damaged ones) give no map to draw.
  pc.screen.line("THE MAP HAS NO WIDTH OR NO HEIGHT");
  pc.screen.line("CHECK THE MAP CORNERS AND THE PROJECTION FILE. HIT ANY KEY TO RETRY");
  pc.keyboard.wait();
  return false;
}

[[noreturn]] void refuseLargeMap(EditorState& state, const MapSize& size) {
  auto& pc = state.pc;
  twoBeeps(pc);
  // Six decimals let the user see a small excess: 60.000001 would read as 60.00 in the two-decimal
  // form used for accepted maps.
  pc.screen.line(qvcommon::formatUsing("MAP SIZE(X,Y)= ###.###### ###.######", {size.x, size.y}));
  pc.screen.lineEnd();
  pc.screen.line("YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED");
  pc.screen.line("SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES");
  pc.screen.line("CHANGE SCALE TO REDUCE SIZE");
  pc.screen.line("HIT ANY KEY TO RETURN TO DOS");
  pc.keyboard.wait();
  pc.endProgram(kMapTooLarge);
}

}  // namespace

std::optional<std::string> readPlotControlValues(EditorState& state, const std::string& fileName,
                                                 EditorPlotControl& values) {
  auto& files = state.pc.files;
  // Tied to this scope, so the channel is released on each return and on the rethrow below; the
  // next attempt opens the same channel number.
  platform::ChannelCloser closes(files, qvcommon::kTextChannel);
  qvcommon::ItemReader reader(files.input(qvcommon::kTextChannel));
  // The order of the targets is the order of the numbers in the file. Targets filled before a
  // failure keep what was read, so the values count only when nothing is returned.
  float* const targets[] = {&values.mapScaleX,     &values.mapScaleY,    &values.endElevation, &values.baseElevation,
                            &values.verticalScale, &values.tickInterval, &values.columnWidth};
  for (float* target : targets) {
    std::optional<float> value;
    try {
      value = reader.readSingleChecked();
    } catch (const platform::BasicError& e) {
      // Only running out of data becomes a message about the file; another error number passes on
      // to the caller.
      if (e.number() != platform::err::InputPastEnd) throw;
      return "PLOT CONTROL FILE " + fileName + " ENDS BEFORE ITS SEVENTH NUMBER";
    }
    if (!value) return "TEXT WHERE A NUMBER BELONGS IN PLOT CONTROL FILE " + fileName;
    *target = *value;
  }
  if (auto problem = valueProblem(values)) return *problem + " IN PLOT CONTROL FILE " + fileName;
  return std::nullopt;
}

void readEditorPlotControl(EditorState& state) {
  auto& pc = state.pc;
  for (;;) {
    pc.screen.clear();
    qvcommon::listFilesAsHelp(pc, "*.PLT");
    // Filled only when empty, so after a failed map window the name accepted last is offered again
    // as the default.
    if (state.plotFileName.empty()) state.plotFileName = state.dataBaseName + ".PLT";
    EditorPlotControl values;
    for (;;) {
      pc.screen.locate(25, 1);
      std::string answer = qvcommon::upperCase(
          qvcommon::inputItems(pc, "ENTER PLOT CONTROL FILENAME (" + state.plotFileName + "): ", kOneString, true)[0]
              .text);
      // Tested before the reply is taken as a name, in upper case, so "quit" works too and a file
      // called just QUIT cannot be chosen here.
      if (answer == "QUIT") {
        closeEditorDataBase(state);
        pc.files.close(qvcommon::kPlotChannel);
        pc.files.close(qvcommon::kTextChannel);
        pc.endProgram(0);
      }
      std::string name = answer.empty() ? state.plotFileName : answer;
      if (!readPlotControlFile(state, name, values)) continue;
      state.plotFileName = name;
      break;
    }
    // The corners and the scales must be in place before mapWindowFound, which projects the first
    // and divides by the second.
    for (int i = kNorthWest; i <= kNorthEast; ++i) state.projectionCorners[i] = state.mapCorners[i];
    state.control = values;
    state.sectionScale = values.mapScaleX;
    state.xOffset = 0;
    state.yOffset = 0;
    state.editDistance = 0.1f;
    state.inchesPerKm = 39370.1f;
    if (mapWindowFound(state)) break;
  }

  MapSize size = mapSizeInches(state);
  if (mapTooLarge(size)) refuseLargeMap(state, size);
  pc.screen.line(
      qvcommon::formatUsing("MAP SIZE(X,Y)= ###.## ###.##", {static_cast<float>(size.x), static_cast<float>(size.y)}));
  std::string reply =
      qvcommon::upperCase(qvcommon::inputItems(pc, "DO YOU WANT TO CONTINUE?(Y/n): ", kOneString, true, false)[0].text);
  // Only N stops here; an empty reply or other text continues.
  if (reply == "N") pc.endProgram(0);
}

}  // namespace qvamend
