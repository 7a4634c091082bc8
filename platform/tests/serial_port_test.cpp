// Serial ports: the device texts, and a channel on the simulated plotter.
#include "platform/serial_port.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/pc.h"
#include "platform/testing/simulated_plotter.h"
#include "platform/testing/simulated_tablet.h"

namespace platform {
namespace {

// Runs each text through parseSerialDeviceText and compares all the fields, with the text itself
// printed on a mismatch.
TEST(SerialDeviceText, SettingsAndDefaults) {
  struct Case {
    const char* text;
    int port, speed;
    char parity;
    int data, stop;
    // Only the number of entries after the stop bits. The rows also show the defaults: speed 300,
    // parity E, 7 data bits, and one stop bit except at speed 110, which gives 2. A stop entry of
    // 1.5 is stored as 2.
    std::size_t options;
  } cases[] = {
      {"COM1:9600,N,8,1", 1, 9600, 'N', 8, 1, 0},
      {"com2:1200,e,7,2", 2, 1200, 'E', 7, 2, 0},
      {"COM1:9600,N,8,1,CS,DS,CD", 1, 9600, 'N', 8, 1, 3},
      {"COM3:", 3, 300, 'E', 7, 1, 0},
      {"COM4:110", 4, 110, 'E', 7, 2, 0},
      {"COM1:2400,,8", 1, 2400, 'E', 8, 1, 0},
      {"COM1: 4800 , O , 5 , 1.5 , RS , CS500 , LF", 1, 4800, 'O', 5, 2, 3},
      {"COM2:19200,M,6,1,BIN,TB2048", 2, 19200, 'M', 6, 1, 2},
  };
  for (const auto& c : cases) {
    SerialSettings s = parseSerialDeviceText(c.text);
    EXPECT_EQ(s.port, c.port) << c.text;
    EXPECT_EQ(s.speed, c.speed) << c.text;
    EXPECT_EQ(s.parity, c.parity) << c.text;
    EXPECT_EQ(s.dataBits, c.data) << c.text;
    EXPECT_EQ(s.stopBits, c.stop) << c.text;
    EXPECT_EQ(s.options.size(), c.options) << c.text;
  }
  // The refused texts include port 5, a missing colon, another device, a speed just off a known
  // one, letters O in place of zeros, and an option with a stray letter after it. They all give
  // the same error number.
  for (const char* bad : {"COM5:9600", "COM1", "LPT1:", "COM1:9601", "COM1:9600,X", "COM1:9600,N,4", "COM1:9600,N,8,3",
                          "COM1:9600,N,8,1,XX", "COM1:96OO", "COM1:9600,N,8,1,CSX"}) {
    try {
      parseSerialDeviceText(bad);
      // ADD_FAILURE notes the failure without leaving the test, so the remaining texts are still
      // tried.
      ADD_FAILURE() << "taken: " << bad;
    } catch (const BasicError& e) {
      EXPECT_EQ(e.number(), err::BadFileName) << bad;
    }
  }
}

// One reply line as the stream gives it: up to its line end, which is taken.
std::string replyLine(TextStream& in) {
  std::string line;
  // The loop leaves only at '\n' or when get() throws; the silent plotter's test relies on that
  // throw.
  for (int c = in.get(); c != '\n'; c = in.get()) line += static_cast<char>(c);
  return line;
}

class SerialChannelTest : public ::testing::Test {
 protected:
  void open(SimulatedPlotter& plotter, FileMode mode = FileMode::Random) {
    ASSERT_FALSE(plotter.devicePath().empty()) << "no pseudo-terminal";
    // QV_COM2 leads COM2 to the plotter's pseudo-terminal, so the plotter must exist before the Pc
    // is made.
    pc_ = makeScriptedPc("", nullptr, Environment({"PATH=/bin", "QV_COM2=" + plotter.devicePath()}, ""));
    // Set before the open, because the channel is expected to report 0.3 as its own reply time.
    pc_->serial.replyTimeout = 0.3;
    pc_->files.open(4, "COM2:9600,N,8,1", mode);
  }
  // Held by the fixture, so it is destroyed after the plotter, which is local to the test body.
  std::unique_ptr<Pc> pc_;
};

TEST_F(SerialChannelTest, WritesLinesAndReadsRepliesEndedByACarriageReturn) {
  SimulatedPlotter::Settings s;
  s.p1p2 = {250, 596, 10250, 7796};
  s.digitizedPoint = {-12, 34};
  SimulatedPlotter plotter(s);
  open(plotter);
  pc_->files.output(4).line("OP;");
  TextStream& in = pc_->files.input(4);
  EXPECT_EQ(replyLine(in), "250,596,10250,7796");
  pc_->files.output(4).line("OD;");
  EXPECT_EQ(replyLine(in), "-12,34,0");
  // The hex escape ends at the dot, which is not a hex digit. Two commands go out in one line and
  // a single reply is read back.
  pc_->files.output(4).line("IN;\x1b.L");
  EXPECT_EQ(replyLine(in), "1024");
  EXPECT_TRUE(pc_->files.eof(4));
  pc_->files.close(4);
  // Each line() call puts CR LF after its text on the wire.
  EXPECT_EQ(plotter.received(), "OP;\r\nOD;\r\nIN;\x1b.L\r\n");
}

TEST_F(SerialChannelTest, NoAnswerWithinTheReplyTimeIsADeviceTimeout) {
  SimulatedPlotter::Settings s;
  s.silent = true;
  SimulatedPlotter plotter(s);
  open(plotter);
  pc_->files.output(4).line("OP;");
  try {
    replyLine(pc_->files.input(4));
    FAIL() << "no time-out";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number(), err::DeviceTimeout);
  }
}

TEST_F(SerialChannelTest, AChannelCanWaitWithoutLimitForAPerson) {
  SimulatedPlotter plotter;
  open(plotter);
  // The files hand out a general channel; the cast reaches the calls that only a serial channel
  // has, and gives null for another kind.
  auto* port = dynamic_cast<SerialChannel*>(&pc_->files.channel(4));
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->replyTimeout(), 0.3);
  // Zero stands for no limit here, not for an immediate time-out: the reply below must still
  // arrive.
  port->setReplyTimeout(0);
  EXPECT_EQ(port->bytesWaiting(), 0u);
  pc_->files.output(4).line("OP;");
  EXPECT_EQ(replyLine(pc_->files.input(4)), "-500,-380,500,380");
}

TEST_F(SerialChannelTest, ModesGiveTheirDirectionsOnly) {
  SimulatedPlotter plotter;
  open(plotter, FileMode::Output);
  EXPECT_THROW(pc_->files.input(4), BasicError);
  // Channel 4 is closed, then opened again under the same number for the other direction.
  pc_->files.close(4);
  pc_->files.open(4, "COM2:9600,N,8,1", FileMode::Input);
  EXPECT_THROW(pc_->files.output(4), BasicError);
}

TEST(SerialChannelBytes, RawBytesKeepTheirLineEndsAndAReadWaitsOnlyItsTime) {
  SimulatedTablet tablet;
  ASSERT_FALSE(tablet.devicePath().empty()) << "no pseudo-terminal";
  auto pc = makeScriptedPc("", nullptr, Environment({"QV_COM1=" + tablet.devicePath()}, ""));
  pc->files.open(1, "COM1:9600,N,8,1", FileMode::Random);
  auto* port = dynamic_cast<SerialChannel*>(&pc->files.channel(1));
  ASSERT_NE(port, nullptr);
  // Nothing has been sent yet, so the wait runs out and gives -1 instead of raising an error.
  EXPECT_EQ(port->readByte(0.05), -1);
  tablet.send("\nA\r\nB\r");
  std::string got;
  // The first byte may take up to a second; after that a gap of 0.05 seconds counts as the end of
  // the data.
  for (int c = port->readByte(1); c >= 0; c = port->readByte(0.05)) got += static_cast<char>(c);
  EXPECT_EQ(got, "\nA\r\nB\r");
  // A record read by lines after raw bytes has no line feed held back.
  tablet.send("\nC\r");
  EXPECT_EQ(port->readByte(1), '\n');
  // get() and readByte() take from the same data: get() continues where the raw read stopped, and
  // the raw read after it still sees the CR.
  EXPECT_EQ(port->get(), 'C');
  EXPECT_EQ(port->readByte(1), '\r');
  // A lost device is told apart from a quiet one: the read raises DeviceIoError and does not
  // return -1.
  tablet.hangUp();
  try {
    port->readByte(1);
    FAIL() << "read from a tablet that went away";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number(), err::DeviceIoError);
  }
}

TEST(SimulatedTabletRecords, FieldsAtTheirColumns) {
  SimulatedTablet::Layout l;
  // The default layout puts x in columns 1 to 5, y in 7 to 11 and the button in 13, with commas
  // between.
  EXPECT_EQ(SimulatedTablet(l).record(1234, 56, "A"), "01234,00056,A");
  l.buttonColumn = 1;
  l.buttonLength = 2;
  l.xColumn = 4;
  l.yColumn = 10;
  l.yLength = 6;
  l.length = 16;
  l.filler = ' ';
  // The button fills columns 1 and 2, x 4 to 8 and y 10 to 15; columns 3, 9 and 16 keep the
  // filler. The minus sign takes one of the five places of x.
  EXPECT_EQ(SimulatedTablet(l).record(-12, 7, "3"), "3  -0012 000007 ");
}

TEST(SerialPorts, DevicesComeFromTheSettingsOrTheDefaults) {
  // QV_COM30 begins with the name QV_COM3 and must not be taken for it.
  Environment env({"QV_COM3=/dev/pts/77", "QV_COM30=/x"}, "");
  SerialPorts ports(env);
  EXPECT_EQ(ports.devicePath(1), "/dev/ttyS0");
  EXPECT_EQ(ports.devicePath(3), "/dev/pts/77");
  EXPECT_EQ(ports.devicePath(4), "/dev/ttyS3");
  // A device that is not a serial port gives null here, whereas parseSerialDeviceText raises an
  // error for the same text.
  EXPECT_EQ(ports.open("LPT1:", FileMode::Output), nullptr);
  auto pc = makeScriptedPc("", nullptr, Environment({"QV_COM1=/nonexistent/tty"}, ""));
  try {
    pc->files.open(4, "COM1:9600,N,8,1", FileMode::Random);
    FAIL() << "opened a missing device";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number(), err::DeviceUnavailable);
  }
}

}  // namespace
}  // namespace platform
