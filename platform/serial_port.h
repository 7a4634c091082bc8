#pragma once
// The serial ports COM1 to COM4, opened on a channel by a DOS device text such as
// "COM1:9600,N,8,1": the host device is named by the setting QV_COMn (by default
// /dev/ttyS0 to /dev/ttyS3) and set up with the speed, parity, data bits and stop
// bits of the text. A channel on a port reads lines that end in a carriage return
// (a line feed after it is dropped) and writes text, every line ended by a carriage
// return and a line feed. A read that gets no byte within the reply time raises
// Device timeout (24), so a silent device never hangs the program.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

class Environment;

struct SerialSettings {
  int port = 1;  // 1 to 4
  int speed = 300;
  char parity = 'E';  // N, E, O, S (space) or M (mark)
  int dataBits = 7;   // 5 to 8
  int stopBits = 1;   // 1 or 2; 1.5 is taken as 2
  // The options after the stop bits (RS, CS, DS, CD, LF, PE, ASC, BIN, OP, TB, RB),
  // checked and kept; the port runs without modem-line handshake whatever they say.
  std::vector<std::string> options;
};

// The settings of a device text; empty fields take the DOS defaults (300 baud, even
// parity, 7 data bits, 1 stop bit, 2 at 75 and 110 baud). A text that is no COM port
// or has a value the port cannot take raises Bad file name (64).
SerialSettings parseSerialDeviceText(std::string_view text);

// A channel on an open port: text input and output together.
class SerialChannel : public Channel, public TextStream, public PrintSink {
 public:
  SerialChannel(int fd, std::string path, double replyTimeout, bool input, bool output);
  ~SerialChannel() override;

  TextStream* textInput() override { return input_ ? this : nullptr; }
  PrintSink* textOutput() override { return output_ ? this : nullptr; }
  // True when no byte is waiting.
  bool eof() override { return atEnd(); }
  void close() override;

  // Seconds a read waits for the next byte; 0 waits without limit (a person at a
  // digitizing tablet takes the time they need).
  void setReplyTimeout(double seconds) { replyTimeout_ = seconds; }
  double replyTimeout() const { return replyTimeout_; }
  // Bytes that can be read at once, without waiting.
  std::size_t bytesWaiting();

  int peek() override;
  int get() override;
  bool atEnd() override;

  void write(std::string_view text) override;
  void lineEnd() override;
  int column() const override { return column_; }
  int width() const override;

 private:
  // Wait for a byte and put it in the buffer; false if none came in time (wait < 0:
  // the reply time; 0: do not wait).
  bool fill(double wait);
  void writeBytes(std::string_view bytes);

  int fd_;
  std::string path_;
  double replyTimeout_;
  bool input_, output_;
  std::string buffer_;
  bool dropLineFeed_ = false;
  int column_ = 1;
};

// Opens the ports for FileChannels' device hook.
class SerialPorts {
 public:
  explicit SerialPorts(const Environment& environment) : environment_(environment) {}

  // The reply time given to every channel opened from now on.
  double replyTimeout = 5;

  // The host device of port 1 to 4.
  std::string devicePath(int port) const;
  // A channel for a COM device text, or nullptr when the name is no COM port. A host
  // device that cannot be opened raises Device unavailable (68) or the error of its
  // failure.
  std::unique_ptr<Channel> open(std::string_view name, FileMode mode) const;

 private:
  const Environment& environment_;
};

}  // namespace platform
