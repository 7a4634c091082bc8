#pragma once
// The PC as the programs see it: text screen, graphics modes, keyboard, file
// channels, serial ports, printer, speaker, clock and environment, over one back end. A program is a function of a Pc;
// the same function runs at a terminal, from a scripted pipe and inside a test.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/printer.h"
#include "platform/serial_port.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"
#include "platform/video.h"

namespace platform {

// Thrown to end the program with an exit status; the runner catches it.
struct ProgramExit {
  int status;
};

class Pc {
 public:
  using BackendFactory = std::function<std::unique_ptr<Backend>(TextScreen&)>;
  // Without mouseDriver the PC has no mouse driver, whatever the back end could do.
  Pc(BackendFactory backend, std::unique_ptr<Clock> clock, Environment environment, std::string printerSetting,
     bool mouseDriver = true);
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  TextScreen screen;

 private:
  std::unique_ptr<Backend> backend_;

 public:
  // Screen modes: the text mode and the graphics modes with their picture.
  Video video;
  Keyboard keyboard;
  MouseDriver mouse;
  FileChannels files;
  Printer printer;
  Speaker speaker;
  std::unique_ptr<Clock> clock;
  Environment environment;
  // COM1 to COM4, which the file channels open through their device hook.
  SerialPorts serial{environment};

  Backend& backend() { return *backend_; }
  // Run a command line through the host's command interpreter; its output is shown.
  int runCommand(const std::string& commandLine) { return backend_->runCommand(commandLine); }
  void pauseSeconds(int seconds) { clock->pauseSeconds(seconds); }

  // A message that ends the program: repeated on standard error after the terminal is
  // given back, so the user can still read it.
  void addExitMessage(std::string message) { exitMessages_.push_back(std::move(message)); }
  [[noreturn]] void endProgram(int status) { throw ProgramExit{status}; }

  // Run a program on this Pc: returns its exit status. End of the scripted keys gives
  // status 3, an error that no handler caught prints its message and gives status 2.
  // Files are closed and the back end finished however the program ends; the exit
  // messages are written to errorStream.
  int run(const std::function<void(Pc&)>& program, std::FILE* errorStream = stderr);

 private:
  std::vector<std::string> exitMessages_;
};

// The Pc of this process: the terminal back end when standard input and output are a
// terminal, the scripted back end otherwise (keys from standard input, screens to
// standard output unless it is a terminal). QV_PRINTER names the printer; QV_SNAPSHOTS
// names a folder for pictures of the graphics screen under either back end;
// QV_MOUSE=none takes the mouse driver away.
std::unique_ptr<Pc> makeProcessPc(int argc, char** argv);

// A Pc for tests: the keys are given, the screens written are appended to *screens
// (when not null), pauses take no time.
std::unique_ptr<Pc> makeScriptedPc(std::string keys, std::string* screens = nullptr, Environment environment = {},
                                   std::string printerSetting = {});

// Program entry: make the process's Pc and run the program on it.
int runProgram(int argc, char** argv, const std::function<void(Pc&)>& program);

}  // namespace platform
