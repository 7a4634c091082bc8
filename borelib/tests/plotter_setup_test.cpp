// The plotter set-up: against the simulated plotter on a pseudo-terminal for "P", and
// into a disk file for "D".
#include <gtest/gtest.h>

#include <cmath>

#include "borelib/plotter_setup.h"
#include "borelib/testing/hpgl_check.h"
#include "platform/error.h"
#include "platform/testing/simulated_plotter.h"

namespace borelib {
namespace {

using testing::expectValidHpgl;
using testing::HpglFile;
using testing::hpglLines;

// Runs initPlotter against a simulated serial plotter and against a disk file, and checks the
// instructions sent, the pauses, the returned origin correction and the line type percentages.
// Channel 4 must be open before the call in both cases. On "P" the scaling points are read from
// the plotter's answer, while on "D" the caller supplies them. The lengths put into the line type
// table here are what the percentages are later worked out from.
LineTypeTable lengths(float first, float second) {
  LineTypeTable t{};
  t[0].length = first;
  t[17].length = second;
  return t;
}

std::unique_ptr<platform::Pc> pcOnPlotter(const platform::SimulatedPlotter& plotter) {
  // The environment entry makes COM1 lead to the simulated plotter's pseudo-terminal; opening the
  // channel is left to the test.
  auto pc = platform::makeScriptedPc("", nullptr, platform::Environment({"QV_COM1=" + plotter.devicePath()}, ""));
  // Half a second keeps the test of the silent plotter short.
  pc->serial.replyTimeout = 0.5;
  return pc;
}

TEST(InitPlotter, OnThePlotterWaitsForEachAnswerAndReadsP1AndP2) {
  platform::SimulatedPlotter plotter;
  ASSERT_FALSE(plotter.devicePath().empty()) << "no pseudo-terminal";
  auto pc = pcOnPlotter(plotter);
  // Random mode lets the one channel both send instructions and read the answers.
  pc->files.open(4, "COM1:9600,N,8,1", platform::FileMode::Random);
  LineTypeTable table = lengths(2, 4);
  ScalingPoints points;
  double start = pc->clock->now();
  OriginCorrection centre = initPlotter(*pc, "P", "Y", table, 10, 16, points);
  double paused = pc->clock->now() - start;
  pc->files.close(4);

  EXPECT_EQ(points.p1x, -500);
  EXPECT_EQ(points.p1y, -380);
  EXPECT_EQ(points.p2x, 500);
  EXPECT_EQ(points.p2y, 380);
  // The origin lies inside the paper: the plot is centred on it.
  EXPECT_EQ(centre.x, 500);
  EXPECT_EQ(centre.y, 380);
  // Four pauses of a second: after the initialisation, the rotation, the window and P1/P2.
  EXPECT_GE(paused, 4.0);
  // The upper limit leaves half a second for the exchange itself and would expose a fifth pause.
  EXPECT_LT(paused, 4.5);
  // The spans between P1 and P2 are 1000 and 760, a diagonal of about 1256, so the factor is about
  // 15.4 and a length of 2 gives about 30.8 percent.
  float factor = 1934 / (0.1f * std::sqrt(1000.0f * 1000.0f + 760.0f * 760.0f));
  EXPECT_FLOAT_EQ(table[0].percent, 2 * factor);
  EXPECT_FLOAT_EQ(table[17].percent, 4 * factor);

  std::string sent = plotter.received();
  // ESC .L follows the instructions whose completion is awaited, and OP asks for P1 and P2. The
  // disk text in the later test has neither, as a file cannot answer.
  EXPECT_EQ(sent,
            hpglLines({"IN;\x1b.L", "RO;", "RO 90;", "IP;\x1b.L", "IW;\x1b.L", "OP;", "SS;", "VS  10;", "FS  16;"}));
  expectValidHpgl(sent);
}

TEST(InitPlotter, ASilentPlotterTimesOut) {
  platform::SimulatedPlotter::Settings quiet;
  quiet.silent = true;
  platform::SimulatedPlotter plotter(quiet);
  ASSERT_FALSE(plotter.devicePath().empty()) << "no pseudo-terminal";
  auto pc = pcOnPlotter(plotter);
  pc->files.open(4, "COM1:9600,N,8,1", platform::FileMode::Random);
  LineTypeTable table{};
  ScalingPoints points;
  try {
    initPlotter(*pc, "P", "N", table, 10, 16, points);
    FAIL() << "no time-out";
  } catch (const platform::BasicError& e) {
    EXPECT_EQ(e.number(), platform::err::DeviceTimeout);
  }
}

TEST(InitPlotter, OnDiskUsesTheGivenPointsAndReadsNothing) {
  struct Case {
    // Only a capital "Y" rotates; "y" counts as no, and so neither RO 90; nor its pause appears.
    const char* rotate;
    ScalingPoints points;
    float centreX, centreY;
    // On disk the rotation is the one step that still pauses, for one second.
    double pause;
    std::string expected;
  } cases[] = {
      {"N", {-500, -380, 500, 380}, 500, 380, 0, hpglLines({"IN;", "RO;", "IP;", "IW;", "SS;", "VS  10;", "FS  16;"})},
      {"Y",
       {250, 596, 10250, 7796},
       0,
       0,
       1,
       hpglLines({"IN;", "RO;", "RO 90;", "IP;", "IW;", "SS;", "VS  10;", "FS  16;"})},
      // Only one coordinate of P1 below zero: the origin is not taken as inside.
      {"y", {-10, 596, 10250, 7796}, 0, 0, 0, hpglLines({"IN;", "RO;", "IP;", "IW;", "SS;", "VS  10;", "FS  16;"})},
  };
  for (const auto& c : cases) {
    HpglFile file;
    LineTypeTable table = lengths(2, 0);
    // initPlotter takes the points by reference, so it gets a copy and the case stays as the
    // reference for the check below.
    ScalingPoints points = c.points;
    double start = file.pc().clock->now();
    OriginCorrection centre = initPlotter(file.pc(), "D", c.rotate, table, 10, 16, points);
    EXPECT_NEAR(file.pc().clock->now() - start, c.pause, 0.1) << c.rotate;
    EXPECT_EQ(centre.x, c.centreX);
    EXPECT_EQ(centre.y, c.centreY);
    EXPECT_EQ(points.p1x, c.points.p1x);
    std::string text = file.text();
    EXPECT_EQ(text, c.expected);
    expectValidHpgl(text);
  }
}

TEST(InitPlotter, PercentagesAreOfTheDiagonal) {
  HpglFile file;
  // With a factor of 19.34, length 2 becomes 38.68 percent and 0.5 becomes 9.67; an entry without
  // a length stays at 0.
  LineTypeTable table = lengths(2, 0.5f);
  ScalingPoints points{0, 0, 600, 800};
  initPlotter(file.pc(), "D", "N", table, 1.5f, 0, points);
  // The diagonal is 1000, so the factor is 1934 / 100.
  EXPECT_FLOAT_EQ(table[0].percent, 38.68f);
  EXPECT_FLOAT_EQ(table[17].percent, 9.67f);
  EXPECT_FLOAT_EQ(table[1].percent, 0);
  EXPECT_NE(file.text().find("VS  1.5;\r\nFS  0;\r\n"), std::string::npos);
}

TEST(InitPlotter, EqualScalingPointsAreAnErrorNotInfinitePercentages) {
  HpglFile file;
  LineTypeTable table = lengths(2, 0);
  ScalingPoints points{100, 100, 100, 100};
  try {
    initPlotter(file.pc(), "D", "N", table, 1, 1, points);
    FAIL() << "no error";
  } catch (const platform::BasicError& e) {
    EXPECT_EQ(e.number(), platform::err::DivisionByZero);
  }
  // The error must come before a percentage is stored, so the table is left as it was.
  EXPECT_EQ(table[0].percent, 0);
}

}  // namespace
}  // namespace borelib
