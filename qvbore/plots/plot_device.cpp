/*
 * Readies the chosen output device for a plot, checks that the plot fits it, and closes the plot
 * channels again however the option ends. setUpPlotDevice resets the units and placement in
 * state.plot and hands over to one of three set-ups, each of which computes an origin correction
 * that later coordinates depend on. The HP-GL set-ups call the caller's extent after storing that
 * origin, because the box is worked out from it. PlotSession collects messages, file names and the
 * ready mark during set-up and drawing; finish() uses them in a fixed order, and the destructor
 * covers the paths that never reach it.
 */
#include "qvbore/plots/plot_device.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "borelib/device.h"
#include "borelib/plotter_setup.h"
#include "platform/error.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/guarded.h"
#include "qvcommon/number_format.h"
#include "qvcommon/text_items.h"

namespace qvbore {
namespace {

// First and last channel of the inclusive range that finish() and release() walk; a plot file
// opened outside it would stay open after the plot.
constexpr int kFirstPlotChannel = qvcommon::kControlChannel;
constexpr int kLastPlotChannel = qvcommon::kRegistrationChannel;
// Plotter and disk file: 50 units in from the plotter's origin, on every plot, so the
// same request always gives the same file.
constexpr std::int32_t kHpglOriginOffset = 50;
// Device units in an inch, so the HP-GL limits below span about 64.5 inches in all, and about
// 32.25 on the positive side of zero.
constexpr float kUnitsPerInch = 1016;
constexpr double kHpglLow = -32768;
constexpr double kHpglHigh = 32767;

const std::string kPauseInstruction = "FUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE";

std::string inchesText(double inches) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", inches);
  return text;
}

std::string unitsText(double units) { return std::to_string(std::llround(units)); }

// The handshake of the plotter: reset, and the answer to a buffer query, which only
// comes once the plotter has finished its reset. True when it passed; false when the
// user chose to go back to the menu after a failure.
bool plotterHandshake(SharedState& state) {
  platform::Pc& pc = state.pc;
  pc.screen.line("PLOTTER SHOULD BE TURNED ON AND PAPER LOADED");
  pc.screen.line("HIT ANY KEY WHEN READY");
  pc.keyboard.wait();
  for (;;) {
    // The attempt leaves its result in errorFlag, which the loop tests afterwards: 0 ends the
    // handshake, and the 1 returned by the handler leads to the retry question.
    qvcommon::guarded(
        state.errorFlag,
        [&] {
          // After a failed query the port can still be open from the previous round, so a retry
          // opens it only when needed.
          if (!pc.files.isOpen(borelib::kHpglChannel))
            pc.files.open(borelib::kHpglChannel, state.plotterPort, platform::FileMode::Random);
          borelib::writeHpgl(pc, "IN;\x1b.L");
          // The number itself is dropped; its arrival is the proof that the plotter answers.
          qvcommon::ItemReader(pc.files.input(borelib::kHpglChannel)).readNumber();
        },
        [&](int number) {
          if (number == platform::err::DeviceIoError) {
            pc.screen.line("DEVICE I/O ERROR ON PLOTTER - RETRYING");
          } else {
            pc.screen.line("ERROR CODE " + qvcommon::freeForm(std::int32_t{number}) + " ON OPENING PLOTTER");
          }
          return 1;
        });
    if (state.errorFlag == 0) return true;
    // A plotter that is off or not connected never answers: the user decides.
    pc.screen.line("HIT ANY KEY TO RETRY, Q TO RETURN TO THE MENU");
    if (qvcommon::upperCase(pc.keyboard.wait()) == "Q") return false;
  }
}

std::string askDiskFileName(platform::Pc& pc) {
  for (;;) {
    std::string name = qvcommon::inputString(pc, 0, 0, "ENTER DISK FILENAME: ", "", true);
    if (!name.empty()) return name;
  }
}

borelib::ScalingPoints askScalingPoints(platform::Pc& pc) {
  using qvcommon::ItemKind;
  static constexpr ItemKind kFour[] = {ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::Number};
  for (;;) {
    // The four numbers come in the order of the prompt, and the items are used by position below.
    auto items = qvcommon::inputItems(pc, "P1X,P1Y,P2X,P2Y: ", kFour, true, false);
    borelib::ScalingPoints p{static_cast<float>(items[0].number), static_cast<float>(items[1].number),
                             static_cast<float>(items[2].number), static_cast<float>(items[3].number)};
    // Both comparisons are strict, so a frame without width or height is asked again:
    // 0,0,10000,7200 is taken, 0,0,0,7200 is not.
    if (p.p2x > p.p1x && p.p2y > p.p1y) return p;
    pc.screen.line("INVALID RESPONSE- RANGE OF X AND/OR Y INCORRECT - TRY AGAIN");
  }
}

// Needs units and origin already in state.plot, since the extent is computed from them. The reason
// for a refusal is said here, so callers just return Refused.
bool fitsHpgl(SharedState& state, PlotSession& session, const PlotExtent& extent) {
  auto problem = hpglRangeProblem(extent(state.plot));
  if (!problem) return true;
  for (const auto& line : *problem) session.say(line);
  return false;
}

DeviceSetUp setUpPlotter(SharedState& state, PlotSession& session, const PlotterRequest& request,
                         const PlotExtent& extent) {
  state.plot.units.originOffset = kHpglOriginOffset;
  if (!plotterHandshake(state)) return DeviceSetUp::GivenUp;
  borelib::ScalingPoints points;
  // The origin has to be stored before the fit check below, which would otherwise measure the plot
  // from the zero placement set by setUpPlotDevice.
  state.plot.placement.origin = borelib::initPlotter(state.pc, "P", request.rotateFlag, state.lineTypes,
                                                     request.penVelocity, request.penForce, points);
  session.deviceReady();
  // The plotter's paper is known only from its answer: nothing has been drawn yet.
  return fitsHpgl(state, session, extent) ? DeviceSetUp::Ready : DeviceSetUp::Refused;
}

DeviceSetUp setUpDiskFile(SharedState& state, PlotSession& session, const PlotterRequest& request,
                          const PlotExtent& extent) {
  platform::Pc& pc = state.pc;
  state.plot.units.originOffset = kHpglOriginOffset;
  std::string name = askDiskFileName(pc);
  borelib::ScalingPoints points = askScalingPoints(pc);
  // A provisional origin from the typed points, enough to check the range while no file is open; a
  // refused plot thus leaves an existing file of that name untouched.
  state.plot.placement.origin = borelib::originCorrection(points);
  if (!fitsHpgl(state, session, extent)) return DeviceSetUp::Refused;
  // Only the name is asked again after a failed open; the scaling points and the passed range
  // check stay valid because they do not depend on it.
  for (;;) {
    try {
      pc.files.open(borelib::kHpglChannel, name, platform::FileMode::Output);
      break;
    } catch (const platform::BasicError& e) {
      pc.screen.line("FILE " + name + " CANNOT BE OPENED: " + e.what());
      name = askDiskFileName(pc);
    }
  }
  // Registered as soon as the channel is open, so that closeReporting can give the file's name
  // instead of a channel number.
  session.writes(borelib::kHpglChannel, name);
  state.plot.placement.origin =
      borelib::initPlotter(pc, "D", request.rotateFlag, state.lineTypes, request.penVelocity, request.penForce, points);
  session.deviceReady();
  return DeviceSetUp::Ready;
}

DeviceSetUp setUpScreen(SharedState& state, PlotSession& session) {
  platform::Pc& pc = state.pc;
  // Drawn at a terminal that cannot show it, a screen plot would only be waited for;
  // snapshots keep it for the user all the same.
  if (!pc.backend().showsGraphics() && !pc.backend().savesSnapshots()) {
    session.say("THE SCREEN PLOT NEEDS A GRAPHICS DISPLAY (DISPLAY OR WAYLAND_DISPLAY)");
    session.say("OR QV_SNAPSHOTS=<FOLDER>, WHICH SAVES THE PICTURE AS PNG FILES THERE");
    return DeviceSetUp::Refused;
  }
  const borelib::PlotWindow& window = state.plot.window;
  // Written as negated comparisons so that a NaN limit is refused too. fitToScreen divides by both
  // sizes and relies on this check. It also comes before the mode change, because once graphics
  // are on, say() holds its lines until finish().
  if (!(window.maxX > window.minX) || !(window.maxY > window.minY)) {
    session.say("THE PLOT WINDOW HAS NO WIDTH OR NO HEIGHT: CHECK THE OFFSETS");
    return DeviceSetUp::Refused;
  }
  ScreenFit fit = fitToScreen(state.screen, window);
  pc.video.setMode(state.screen.screenMode);
  auto& picture = pc.video.picture();
  picture.setViewport(fit.left, fit.top, fit.left + fit.width, fit.top + fit.height);
  // The world window has its zero in the middle, and fit.origin shifts the plot by half its size
  // to match: in a window 10 inches wide the origin is 5080, so 0 inches falls on -5080 and 10
  // inches on 5080.
  picture.setWindow(-fit.worldHalfX, -fit.worldHalfY, fit.worldHalfX, fit.worldHalfY);
  state.plot.units.originOffset = 0;
  state.plot.placement.origin = fit.origin;
  session.deviceReady();
  return DeviceSetUp::Ready;
}

}  // namespace

// The list must not be empty, as its first entry is read for the default, and its entries must be
// upper case to match the converted answer.
std::string askPlotDevice(SharedState& state, std::string_view prompt, std::span<const std::string_view> answers) {
  for (;;) {
    std::string answer = qvcommon::upperCase(qvcommon::inputString(state.pc, 0, 0, prompt, answers.front(), true));
    if (std::find(answers.begin(), answers.end(), answer) != answers.end()) return answer;
  }
}

PlotSession::PlotSession(SharedState& state) : state_(state) {}

PlotSession::~PlotSession() { release(); }

int PlotSession::messageRow() const {
  const platform::Pc& pc = state_.pc;
  bool onGraphics = borelib::isScreen(state_.plot.device) && pc.video.graphicsOn();
  int row = onGraphics ? state_.screen.lastTextRow : state_.promptRow;
  // The configured row can exceed the current mode's rows: row 25 on a 24-row screen becomes 24.
  return std::min(row, pc.screen.rows());
}

void PlotSession::say(const std::string& line) {
  said_ = true;
  auto& screen = state_.pc.screen;
  if (state_.pc.video.graphicsOn()) {
    held_.push_back(line);
    return;
  }
  // A prompt may have left the cursor in mid-line; ending that line first keeps the message from
  // running on behind it.
  if (screen.column() > 1) screen.lineEnd();
  screen.line(line);
}

void PlotSession::writes(int channel, std::string fileName) { written_.emplace_back(channel, std::move(fileName)); }

void PlotSession::offerPause() {
  platform::Pc& pc = state_.pc;
  int row = messageRow();
  qvcommon::clearArea(pc, row, state_.promptFirstColumn, row, state_.promptLastColumn);
  pc.screen.write(kPauseInstruction);
  // Cleared before the trap goes on, so a Q from an earlier plot cannot stop this one.
  state_.abortFlag = 0;
  pc.keyboard.setTrap(platform::Keyboard::Trap::On);
}

bool PlotSession::aborted() {
  state_.pc.keyboard.checkEvents();
  return state_.abortFlag == 1;
}

// Runs from the destructor and again at the end of finish(), so it must tolerate channels that are
// already closed. Close errors are swallowed one channel at a time: a failing channel does not
// keep the later ones open, and nothing is thrown while another error is unwinding.
void PlotSession::release() noexcept {
  platform::Pc& pc = state_.pc;
  pc.keyboard.setTrap(platform::Keyboard::Trap::Off);
  for (int channel = kFirstPlotChannel; channel <= kLastPlotChannel; ++channel) {
    try {
      pc.files.close(channel);
    } catch (...) {
    }
  }
  state_.hangFlag = "N";
}

void PlotSession::closeReporting(int channel) {
  try {
    state_.pc.files.close(channel);
  } catch (const platform::BasicError& e) {
    auto file = std::find_if(written_.begin(), written_.end(), [&](const auto& w) { return w.first == channel; });
    // A channel without a registered file, such as the plotter's port, is named by number: "FILE
    // ON CHANNEL 4 COULD NOT BE WRITTEN".
    std::string name = file == written_.end() ? "ON CHANNEL " + std::to_string(channel) : file->second;
    say("FILE " + name + " COULD NOT BE WRITTEN: " + e.what());
  }
}

// The order matters: the pen command needs the HP-GL channel still open, close errors must be
// collected before the messages are shown, and the drawing must have been seen before text mode
// replaces it.
void PlotSession::finish() {
  platform::Pc& pc = state_.pc;
  const std::string& device = state_.plot.device;
  pc.keyboard.setTrap(platform::Keyboard::Trap::Off);
  if (deviceReady_) {
    try {
      // The plotter puts its pen away.
      borelib::selectPen(pc, device, 0);
    } catch (const platform::BasicError& e) {
      // Reported rather than passed on, so that the channels below are still closed one by one
      // with their own errors reported.
      say(std::string("THE PLOT COULD NOT BE FINISHED: ") + e.what());
    }
  }
  for (int channel = kFirstPlotChannel; channel <= kLastPlotChannel; ++channel) {
    // The HP-GL channel is left for last, after the other files and the hang flag.
    if (channel != borelib::kHpglChannel) closeReporting(channel);
  }
  state_.hangFlag = "N";
  if (borelib::isHpgl(device)) closeReporting(borelib::kHpglChannel);
  if (borelib::isScreen(device)) {
    // The drawing stays on the screen until a key.
    int row = messageRow();
    qvcommon::clearArea(pc, row, state_.promptFirstColumn, row, state_.promptLastColumn);
    pc.speaker.tone(1760, 6.5);
    pc.screen.locate(row, 1);
    pc.keyboard.wait();
  }
  if (!held_.empty()) {
    // Held lines exist only if graphics were on when they were said; the text screen is needed to
    // print them.
    pc.video.setMode(0);
    for (const auto& line : held_) pc.screen.line(line);
    held_.clear();
    qvcommon::waitForKey(pc, pc.screen.rows());
  } else if (said_ && !borelib::isScreen(device)) {
    qvcommon::waitForKey(pc, pc.screen.rows());
  }
  release();
}

// The box starts inside out, at 1e300 and -1e300, so the first point sets all four sides.
void DeviceBox::include(double x, double y) {
  minX = std::min(minX, x);
  maxX = std::max(maxX, x);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y);
}

// Offsets are added in inches before scaling, the device shift after it: x 2 with xOffset 1, 1016
// units an inch, originOffset 50 and origin 0 gives 3048 + 50 = 3098.
void DeviceBox::includeInches(const borelib::PlotSettings& plot, double x, double y) {
  const auto& u = plot.units;
  const auto& p = plot.placement;
  include((x + p.xOffset) * u.unitsPerInch + (u.originOffset - p.origin.x),
          (y + p.yOffset) * u.unitsPerInch + (u.originOffset - p.origin.y));
}

std::optional<std::vector<std::string>> hpglRangeProblem(const DeviceBox& box) {
  // Position counts as well as size: a box from 50 to 40690 is 40.00 inches wide and fails on its
  // upper side, though its width is within the full span. A box with no points passes.
  if (box.minX >= kHpglLow && box.maxX <= kHpglHigh && box.minY >= kHpglLow && box.maxY <= kHpglHigh)
    return std::nullopt;
  return std::vector<std::string>{"THE PLOT MEASURES " + inchesText((box.maxX - box.minX) / kUnitsPerInch) + " BY " +
                                      inchesText((box.maxY - box.minY) / kUnitsPerInch) +
                                      " INCHES: TOO LARGE FOR HP-GL",
                                  "ITS PLOTTER UNITS RUN FROM X " + unitsText(box.minX) + " TO " + unitsText(box.maxX) +
                                      " AND Y " + unitsText(box.minY) + " TO " + unitsText(box.maxY) + ",",
                                  "HP-GL TAKES -32768 TO 32767: CHANGE THE SCALES OR OFFSETS TO MAKE IT SMALLER"};
}

ScreenFit fitToScreen(const borelib::ScreenConfig& screen, const borelib::PlotWindow& window) {
  float wx = window.maxX - window.minX;
  float wy = window.maxY - window.minY;
  float maxX = static_cast<float>(screen.screenMaxX);
  float maxY = static_cast<float>(screen.screenMaxY);
  // The plot area of the screen is maxX pixels wide and maxY pixels of aspect times a
  // pixel's width high: the window fills its width when its shape is wider than that.
  float sx, sy;
  // Compares the two shapes without dividing. With 600 by 200 pixels, aspect 2 and a 10 by 5
  // window, 4000 > 3000, so the width decides: sx 60, sy 30, a viewport of 600 by 150 with top 25.
  // A 5 by 5 window gives 2000 against 3000, so the height decides: sy 40, sx 80, 400 by 200 with
  // left 100.
  if (wx * (maxY * screen.screenAspect) > wy * maxX) {
    sx = maxX / wx;
    sy = sx * 1 / screen.screenAspect;
  } else {
    sy = maxY / wy;
    sx = sy * screen.screenAspect;
  }
  ScreenFit fit;
  // Rounded down and then capped, so float rounding in the scale cannot push the viewport past the
  // plot area.
  fit.width = std::min(static_cast<int>(std::floor(wx * sx)), screen.screenMaxX);
  fit.height = std::min(static_cast<int>(std::floor(wy * sy)), screen.screenMaxY);
  fit.left = (screen.screenMaxX - fit.width) / 2;
  fit.top = (screen.screenMaxY - fit.height) / 2;
  fit.worldHalfX = wx / 2 * kUnitsPerInch;
  fit.worldHalfY = wy / 2 * kUnitsPerInch;
  fit.origin = {wx / 2 * kUnitsPerInch, wy / 2 * kUnitsPerInch};
  return fit;
}

DeviceSetUp setUpPlotDevice(SharedState& state, PlotSession& session, const PlotterRequest& request,
                            const PlotExtent& extent) {
  // Units and placement are reset for every plot, so nothing carries over from the one before; the
  // HP-GL set-ups then replace the zero offset with their own.
  state.plot.units = {kUnitsPerInch, 0, 12};
  state.plot.placement = {};
  const std::string& device = state.plot.device;
  if (borelib::isPlotter(device)) return setUpPlotter(state, session, request, extent);
  if (borelib::isScreen(device)) return setUpScreen(state, session);
  // Any device that is neither plotter nor screen is treated as a disk file.
  return setUpDiskFile(state, session, request, extent);
}

}  // namespace qvbore
