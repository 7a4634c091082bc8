// The device set-up and closing that the plot options share: the screen fit, the
// HP-GL range check, the plotter handshake on the simulated plotter, a terminal that
// shows no graphics, and the closing path.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scripted_backend.h"
#include "platform/testing/simulated_plotter.h"
#include "qvbore/plots/plot_device.h"
#include "qvbore/tests/plots/section_fixture.h"

namespace qvbore {
namespace {

// Inches on the display are as long across as down when the pixels per inch across,
// times a pixel's width, equal those down times its height (the aspect): within a
// pixel of rounding each way.
TEST(ScreenFit, APlotHasEqualInchesAcrossAndDownOnEveryScreen) {
  struct Case {
    const char* screen;
    float width, height;
  } cases[] = {
      {"CGAC", 21, 6}, {"CGAC", 6, 21}, {"CGAC", 8, 7},  {"EGAC", 21, 6}, {"EGAC", 6, 21},
      {"EGAC", 8, 7},  {"VGAC", 21, 6}, {"VGAC", 6, 21}, {"VGAC", 8, 7},  {"VGAC", 1.39f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.width) + " by " + std::to_string(c.height));
    borelib::ScreenConfig screen;
    ASSERT_TRUE(borelib::screenConfigFor(c.screen, screen));
    ScreenFit fit = fitToScreen(screen, {0, c.width, 0, c.height});
    double across = fit.width / c.width;
    double down = fit.height * screen.screenAspect / c.height;
    EXPECT_NEAR(across, down, 1 / c.width + screen.screenAspect / c.height);
    // One side fills the plot area, and the viewport is centred in it.
    EXPECT_TRUE(fit.width == screen.screenMaxX || fit.height == screen.screenMaxY);
    EXPECT_LE(fit.width, screen.screenMaxX);
    EXPECT_LE(fit.height, screen.screenMaxY);
    EXPECT_EQ(fit.left, (screen.screenMaxX - fit.width) / 2);
    EXPECT_EQ(fit.top, (screen.screenMaxY - fit.height) / 2);
    // The world window is the plot window in plotter units, about its centre.
    EXPECT_FLOAT_EQ(fit.worldHalfX, c.width / 2 * 1016);
    EXPECT_FLOAT_EQ(fit.worldHalfY, c.height / 2 * 1016);
    EXPECT_FLOAT_EQ(fit.origin.x, c.width / 2 * 1016);
    EXPECT_FLOAT_EQ(fit.origin.y, c.height / 2 * 1016);
  }
}

// A section 20 inches long and 5 high, offsets 0, on the VGA screen: its window of 21
// by 6 spans the screen's width and is centred down it.
TEST(ScreenFit, AWideSectionSpansTheWidth) {
  borelib::ScreenConfig vga;
  borelib::screenConfigFor("VGAC", vga);
  ScreenFit fit = fitToScreen(vga, {0, 21, 0, 6});
  EXPECT_EQ(fit.left, 0);
  EXPECT_EQ(fit.width, 639);
  EXPECT_EQ(fit.height, 182);
  EXPECT_EQ(fit.top, 139);
}

TEST(HpglRange, APlotBeyondSixteenBitsIsRefusedNamingItsSize) {
  DeviceBox inside;
  inside.include(-32768, 0);
  inside.include(32767, 20000);
  EXPECT_EQ(hpglRangeProblem(inside), std::nullopt);

  DeviceBox wide;
  wide.include(-120, 50);
  wide.include(40760, 10210);
  auto lines = hpglRangeProblem(wide);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines,
            (std::vector<std::string>{"THE PLOT MEASURES 40.24 BY 10.00 INCHES: TOO LARGE FOR HP-GL",
                                      "ITS PLOTTER UNITS RUN FROM X -120 TO 40760 AND Y 50 TO 10210,",
                                      "HP-GL TAKES -32768 TO 32767: CHANGE THE SCALES OR OFFSETS TO MAKE IT SMALLER"}));
  DeviceBox low;
  low.include(0, -40000);
  EXPECT_TRUE(hpglRangeProblem(low));
}

TEST(AskPlotDevice, TakesScreenPlotterOrDiskAndAsksAgainForAnythingElse) {
  struct Case {
    const char* keys;
    const char* device;
    int prompts;
  } cases[] = {{"\n", "S", 1}, {"p\n", "P", 1}, {"d\n", "D", 1}, {"X\nPR\ns\n", "S", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    std::string screens;
    auto pc = platform::makeScriptedPc(c.keys, &screens);
    SharedState state(*pc);
    std::string device;
    pc->run([&](platform::Pc&) { device = askPlotDevice(state, kSectionDevicePrompt, kSectionDevices); }, nullptr);
    EXPECT_EQ(device, c.device);
    std::string last = pc->screen.snapshot();
    int prompts = 0;
    for (auto at = last.find("SCREEN,PLOTTER,DISK? (S,p,d): ?"); at != std::string::npos;
         at = last.find("SCREEN,PLOTTER,DISK? (S,p,d): ?", at + 1))
      ++prompts;
    EXPECT_EQ(prompts, c.prompts);
  }
}

class Device : public qvtest::SectionFolder {
 protected:
  // Runs the set-up of a 10 by 8 inch plot on the device.
  DeviceSetUp setUp(const std::string& device, const std::string& keys, platform::Environment environment = {},
                    borelib::PlotWindow window = {0, 10, 0, 8}) {
    screens.clear();
    auto pc = platform::makeScriptedPc(keys, &screens, std::move(environment));
    pc->serial.replyTimeout = 0.5;
    DeviceSetUp result = DeviceSetUp::Refused;
    pc->run(
        [&](platform::Pc& p) {
          SharedState state(p);
          prepare(state);
          state.plotterPort = "COM1:9600,N,8,1";
          state.plot.device = device;
          state.plot.window = window;
          PlotSession session(state);
          result = setUpPlotDevice(state, session, {"N", 10, 16}, [&](const borelib::PlotSettings& plot) {
            DeviceBox box;
            box.includeInches(plot, plot.window.minX, plot.window.minY);
            box.includeInches(plot, plot.window.maxX, plot.window.maxY);
            return box;
          });
          origin = state.plot.placement.origin;
          offset = state.plot.units.originOffset;
          session.finish();
          EXPECT_FALSE(p.files.isOpen(borelib::kHpglChannel));
        },
        nullptr);
    return result;
  }

  borelib::OriginCorrection origin;
  std::int32_t offset = -1;
};

TEST_F(Device, ASilentPlotterTimesOutAndTheUserMayReturnToTheMenu) {
  platform::SimulatedPlotter::Settings quiet;
  quiet.silent = true;
  platform::SimulatedPlotter plotter(quiet);
  ASSERT_FALSE(plotter.devicePath().empty()) << "no pseudo-terminal";
  // Ready, one retry, then Q.
  EXPECT_EQ(setUp("P", "\n\nQ", platform::Environment({"QV_COM1=" + plotter.devicePath()}, "")), DeviceSetUp::GivenUp);
  auto shown = screenList();
  ASSERT_FALSE(shown.empty());
  const std::string& last = shown.back();
  EXPECT_NE(last.find("PLOTTER SHOULD BE TURNED ON AND PAPER LOADED\nHIT ANY KEY WHEN READY\n"
                      "ERROR CODE  24  ON OPENING PLOTTER\nHIT ANY KEY TO RETRY, Q TO RETURN TO THE MENU\n"
                      "ERROR CODE  24  ON OPENING PLOTTER\nHIT ANY KEY TO RETRY, Q TO RETURN TO THE MENU"),
            std::string::npos)
      << last;
  // Each try sent the reset and the query; nothing was plotted.
  EXPECT_EQ(plotter.received(), "IN;\x1b.L\r\nIN;\x1b.L\r\n");
}

TEST_F(Device, APlotterThatAnswersIsSetUpOnItsPaper) {
  platform::SimulatedPlotter plotter;
  ASSERT_FALSE(plotter.devicePath().empty()) << "no pseudo-terminal";
  EXPECT_EQ(setUp("P", "\n", platform::Environment({"QV_COM1=" + plotter.devicePath()}, "")), DeviceSetUp::Ready);
  EXPECT_EQ(offset, 50);
  // The simulated plotter's P1 is below and left of its origin: the plot is centred.
  EXPECT_EQ(origin.x, 500);
  EXPECT_EQ(origin.y, 380);
  std::string sent = plotter.received();
  EXPECT_EQ(sent.substr(0, 19), "IN;\x1b.L\r\nIN;\x1b.L\r\nRO;");
  // The closing puts the pen away.
  EXPECT_EQ(sent.substr(sent.size() - 7), "SP 0;\r\n");
  borelib::testing::expectValidHpgl(sent);
}

TEST_F(Device, AnUnusablePlotterPortIsReportedAndMayBeTriedAgain) {
  EXPECT_EQ(setUp("P", "\n\nq", platform::Environment({"QV_COM1=/nonexistent/tty"}, "")), DeviceSetUp::GivenUp);
  EXPECT_NE(screens.find("ON OPENING PLOTTER"), std::string::npos) << screens;
}

// The disk file takes the name, then P1 and P2 until they are in order; its device
// offset is always 50, and its origin correction that of the points typed.
TEST_F(Device, TheDiskFileIsNamedAndScaledByTheUser) {
  EXPECT_EQ(setUp("D", "PLOT.HPG\n10,0,5,5\n-100,-100,100,100\n"), DeviceSetUp::Ready);
  EXPECT_NE(screens.find("INVALID RESPONSE- RANGE OF X AND/OR Y INCORRECT - TRY AGAIN"), std::string::npos);
  EXPECT_EQ(offset, 50);
  EXPECT_EQ(origin.x, 100);
  EXPECT_EQ(origin.y, 100);
  std::string text = readText("PLOT.HPG");
  EXPECT_EQ(text, borelib::testing::hpglLines({"IN;", "RO;", "IP;", "IW;", "SS;", "VS  10;", "FS  16;", "SP 0;"}));
  borelib::testing::expectValidHpgl(text);
}

TEST_F(Device, ADiskFileThatCannotBeOpenedIsAskedAgain) {
  EXPECT_EQ(setUp("D", "\nNO/SUCH/FOLDER/PLOT.HPG\n0,0,100,100\nPLOT.HPG\n"), DeviceSetUp::Ready);
  EXPECT_NE(screens.find("FILE NO/SUCH/FOLDER/PLOT.HPG CANNOT BE OPENED: "), std::string::npos) << screens;
  ASSERT_TRUE(exists("PLOT.HPG"));
  borelib::testing::expectValidHpgl(readText("PLOT.HPG"));
}

TEST_F(Device, APlotTooLargeForHpglIsRefusedBeforeTheFileIsOpened) {
  EXPECT_EQ(setUp("D", "PLOT.HPG\n0,0,100,100\n\n", {}, {0, 40, 0, 8}), DeviceSetUp::Refused);
  EXPECT_NE(screens.find("THE PLOT MEASURES 40.00 BY 8.00 INCHES: TOO LARGE FOR HP-GL"), std::string::npos);
  EXPECT_FALSE(exists("PLOT.HPG"));
}

TEST_F(Device, TheScreenIsFittedToTheWindow) {
  EXPECT_EQ(setUp("S", "\n"), DeviceSetUp::Ready);
  EXPECT_EQ(offset, 0);
  EXPECT_FLOAT_EQ(origin.x, 5 * 1016);
  EXPECT_FLOAT_EQ(origin.y, 4 * 1016);
}

// A back end at a terminal whose graphics nobody can see.
class UnseenGraphics : public platform::ScriptedBackend {
 public:
  using ScriptedBackend::ScriptedBackend;
  bool showsGraphics() const override { return false; }
};

TEST_F(Device, ATerminalThatShowsNoGraphicsRefusesTheScreen) {
  std::string shown;
  auto factory = [&](platform::TextScreen& s) -> std::unique_ptr<platform::Backend> {
    return std::make_unique<UnseenGraphics>(s, std::string("\n"), [&](const std::string& shot) { shown += shot; });
  };
  platform::Pc pc(factory, platform::makeVirtualClock(), {}, "|cat >/dev/null");
  pc.run(
      [&](platform::Pc& p) {
        SharedState state(p);
        prepare(state);
        state.plot.device = "S";
        state.plot.window = {0, 10, 0, 8};
        PlotSession session(state);
        EXPECT_EQ(setUpPlotDevice(state, session, {}, {}), DeviceSetUp::Refused);
        EXPECT_FALSE(p.video.graphicsOn());
        session.finish();
      },
      nullptr);
  EXPECT_NE(shown.find("THE SCREEN PLOT NEEDS A GRAPHICS DISPLAY (DISPLAY OR WAYLAND_DISPLAY)\n"
                       "OR QV_SNAPSHOTS=<FOLDER>, WHICH SAVES THE PICTURE AS PNG FILES THERE"),
            std::string::npos)
      << shown;
}

// However the option ends, the plot channels are closed, the F9 trap is off and the
// wells are no longer hung.
TEST_F(Device, TheSessionClosesEverythingEvenWhenLeftByAnError) {
  auto pc = platform::makeScriptedPc("");
  SharedState state(*pc);
  for (int channel : {1, 5, 6, 7}) pc->files.open(channel, "F" + std::to_string(channel), platform::FileMode::Output);
  try {
    PlotSession session(state);
    state.hangFlag = "Y";
    session.offerPause();
    EXPECT_EQ(pc->keyboard.trap(), platform::Keyboard::Trap::On);
    throw std::runtime_error("left by an error");
  } catch (const std::runtime_error&) {
  }
  for (int channel = 1; channel <= 7; ++channel) EXPECT_FALSE(pc->files.isOpen(channel)) << channel;
  EXPECT_EQ(pc->keyboard.trap(), platform::Keyboard::Trap::Off);
  EXPECT_EQ(state.hangFlag, "N");
}

}  // namespace
}  // namespace qvbore
