#pragma once
// What every plot option of the main program does around its drawing: the choice of
// the device, its set-up ("S" the graphics screen fitted to the plot window, "P" the
// plotter on its port with the handshake, "D" an HP-GL disk file), the check that a
// plot fits the 16-bit coordinates of HP-GL before anything is written, and the one
// closing path by which the option ends however it ends.
//
// A plot option holds a PlotSession for its whole run:
//
//   PlotSession session(state);
//   ... prompts, control files; a refusal: session.say(message), then return
//   if (setUpPlotDevice(state, session, request, extent) != DeviceSetUp::Ready) return;
//   session.offerPause();
//   ... draw, testing session.aborted() after every record
//   session.finish();
//
// Leaving the scope without finish() (an error, the scripted keys running out) still
// closes the plot channels, turns the F9 trap off and sets HangFlag "N".

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "borelib/plot_state.h"
#include "qvbore/shared_state.h"

namespace qvbore {

// The device prompt of the section views and the answers it takes.
inline constexpr std::string_view kSectionDevicePrompt = "SCREEN,PLOTTER,DISK? (S,p,d): ";
inline constexpr std::string_view kSectionDevices[] = {"S", "P", "D"};

// Asks with the prompt until the answer, upper-cased, is one of the answers; an empty
// answer is the first of them.
std::string askPlotDevice(SharedState& state, std::string_view prompt, std::span<const std::string_view> answers);

class PlotSession {
 public:
  explicit PlotSession(SharedState& state);
  ~PlotSession();
  PlotSession(const PlotSession&) = delete;
  PlotSession& operator=(const PlotSession&) = delete;

  // The row of the plot's messages: the last text row while the graphics screen is
  // on, else the prompt row; never a row the current screen mode does not have.
  int messageRow() const;

  // A line for the user. On the text screen it is shown at once, on a line of its
  // own; while the graphics screen is drawn it is kept and shown on the text screen
  // after the plot. Either way the user reads it before the menu comes back.
  void say(const std::string& line);
  bool saidAnything() const { return said_; }

  // A file the option writes: an error of its last writes, raised when the closing
  // closes its channel, is reported with its name.
  void writes(int channel, std::string fileName);

  // The device is set up: the closing puts the pen away.
  void deviceReady() { deviceReady_ = true; }
  bool isDeviceReady() const { return deviceReady_; }

  // The F9 pause of the drawing: its instruction on the message row, AbortFlag 0 and
  // the trap on until the closing.
  void offerPause();
  // Services a waiting F9 (and the key after it); true when the user chose Q.
  bool aborted();

  // The closing: pen 0 when the device was set up, every plot channel closed (the
  // errors of files written reported), the F9 trap off, HangFlag "N"; on the screen a
  // tone and a key with the drawing still shown. Then the lines kept during the
  // drawing, or a key after lines said on the text screen for a plotter or disk plot.
  void finish();

 private:
  void release() noexcept;
  void closeReporting(int channel);

  SharedState& state_;
  bool deviceReady_ = false;
  bool said_ = false;
  std::vector<std::string> held_;
  std::vector<std::pair<int, std::string>> written_;
};

// The plotter settings of a plot's control file.
struct PlotterRequest {
  std::string rotateFlag;
  float penVelocity = 0;
  float penForce = 0;
};

// A box of device units, worked out in double precision so that nothing wraps.
struct DeviceBox {
  double minX = 1e300;
  double maxX = -1e300;
  double minY = 1e300;
  double maxY = -1e300;
  void include(double x, double y);
  // A point in plot inches, placed as the plot places it.
  void includeInches(const borelib::PlotSettings& plot, double x, double y);
};

// The lines that refuse a plot whose box does not fit the HP-GL coordinates
// -32768..32767, naming its size; nothing when it fits.
std::optional<std::vector<std::string>> hpglRangeProblem(const DeviceBox& box);

// Where the plot window lands on the screen: the largest viewport of the window's own
// shape, centred, within the plot area of the screen type, with inches equally long
// across and down on the display (the pixel aspect taken into account); the world
// window in plotter units about the window's centre, and the origin correction that
// puts the plot window onto it.
struct ScreenFit {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  double worldHalfX = 0;
  double worldHalfY = 0;
  borelib::OriginCorrection origin;
};
ScreenFit fitToScreen(const borelib::ScreenConfig& screen, const borelib::PlotWindow& window);

enum class DeviceSetUp {
  Ready,    // the plot can be drawn
  Refused,  // the plot cannot be drawn on this device; the reason has been said
  GivenUp,  // the user left the plotter handshake for the menu
};

// The box of device units a plot will cover, once its units and origin are known.
using PlotExtent = std::function<DeviceBox(const borelib::PlotSettings&)>;

// Sets up state.plot.device (already chosen) for a plot whose window is in
// state.plot.window: its units (1016 a inch, the device offset 50 on plotter and disk
// file, 0 on the screen, 12 inches a foot) and its origin correction, in
// state.plot.placement with offsets 0 (the plot then sets the offsets it draws with).
//   "P": the user is asked to ready the plotter and press a key; the plotter port is
//        opened on channel 4 and the handshake ("IN;", ESC ".L", one number back) is
//        tried until it passes; a failure is reported and the user may try again or
//        return to the menu. Then the plotter set-up, which reads P1 and P2.
//   "D": "ENTER DISK FILENAME: ", then P1 and P2 until P2 lies above and right of P1;
//        the plot is checked against the HP-GL range before the file is opened, and a
//        name that cannot be opened is asked again. Then the plotter set-up.
//   "S": the screen mode, fitted to the window. A terminal that shows no graphics
//        refuses.
// Plotter and disk plots whose extent does not fit HP-GL are refused.
DeviceSetUp setUpPlotDevice(SharedState& state, PlotSession& session, const PlotterRequest& request,
                            const PlotExtent& extent);

}  // namespace qvbore
