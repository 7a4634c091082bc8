/*
 * Builds a Pc around a terminal or scripted back end, runs a program on it and turns the way the
 * program ends into an exit status. runProgram checks the terminal, makeProcessPc chooses the back
 * end and installs the signal handlers, and Pc::run does the closing steps. The handlers reach the
 * back end through one file-wide pointer, which the Pc's destructor clears.
 */
#include "platform/pc.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/error.h"
#include "platform/scripted_backend.h"
#include "platform/terminal_backend.h"

namespace platform {
namespace {

// Set by makeProcessPc only, so a Pc made by makeScriptedPc is not touched by the signal handler.
Backend* gSignalBackend = nullptr;

extern "C" void onFatalSignal(int sig) {
  if (gSignalBackend) gSignalBackend->emergencyRestore();
  // With the default action back in place, raising the signal again ends the process by that same
  // signal, so its parent sees the real cause.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

// Members are built in the order the class declares them: the screen exists before the factory
// receives it, and the back end before the parts that refer to it. The mouse is present only if
// both the caller and the back end allow it.
Pc::Pc(BackendFactory backend, std::unique_ptr<Clock> clk, Environment env, std::string printerSetting,
       bool mouseDriver)
    : backend_(backend(screen)),
      video(screen, *backend_),
      keyboard(*backend_),
      mouse(*backend_, video, mouseDriver && backend_->hasMouse()),
      printer(std::move(printerSetting)),
      speaker(*backend_),
      clock(std::move(clk)),
      environment(std::move(env)) {
  // The opener holds this Pc's address, which stays valid because a Pc cannot be copied or moved.
  files.setDeviceOpener([this](std::string_view name, FileMode mode) { return serial.open(name, mode); });
  backend_->attachMouse(&mouse);
}

Pc::~Pc() {
  // The mouse is declared after the back end and so destroyed before it; detaching it first keeps
  // the back end from being left with a pointer to a dead driver.
  backend_->attachMouse(nullptr);
  // The comparison leaves the pointer alone when it belongs to another Pc.
  if (gSignalBackend == backend_.get()) gSignalBackend = nullptr;
}

int Pc::run(const std::function<void(Pc&)>& program, std::FILE* errorStream) {
  int status = 0;
  try {
    program(*this);
  } catch (const ProgramExit& e) {
    status = e.status;
  } catch (const EndOfInput&) {
    addExitMessage("end of input");
    status = 3;
  } catch (const BasicError& e) {
    // No handler was armed for this failure: the program ends with its message.
    screen.lineEnd();
    screen.write(e.what());
    screen.lineEnd();
    // The screen gets only the message itself; the exit message adds the detail in brackets, when
    // there is one.
    addExitMessage(e.detail().empty() ? e.what() : std::string(e.what()) + " (" + e.detail() + ")");
    status = 2;
  } catch (const std::exception& e) {
    // A fault of the program itself: the terminal is still given back first.
    addExitMessage(std::string("internal error: ") + e.what());
    status = 2;
  }
  // The order matters: files and the print job are ended while the back end is still up, then the
  // back end finishes, and only then do the messages go to errorStream.
  files.closeAll();
  try {
    // A printer error at this point changes neither the status nor the steps that follow.
    printer.endJob();
  } catch (const BasicError&) {
  }
  backend_->finish();
  if (errorStream) {
    for (const auto& m : exitMessages_) std::fprintf(errorStream, "%s\n", m.c_str());
    std::fflush(errorStream);
  }
  // Cleared so that a second run on the same Pc does not repeat them.
  exitMessages_.clear();
  return status;
}

std::unique_ptr<Pc> makeProcessPc(int argc, char** argv) {
  // Both ends must be terminals; with either one redirected the scripted back end is used.
  bool terminal = ::isatty(0) && ::isatty(1);
  const char* printerSetting = std::getenv("QV_PRINTER");
  Pc::BackendFactory factory;
  std::unique_ptr<Clock> clock;
  const char* snapshots = std::getenv("QV_SNAPSHOTS");
  std::string snapshotFolder = snapshots ? snapshots : "";
  if (terminal) {
    factory = [snapshotFolder](TextScreen& s) { return makeTerminalBackend(s, snapshotFolder); };
    clock = makeRealClock();
  } else {
    // Can be false here, when only the input is redirected; out then stays empty and no screens
    // are written to the terminal.
    bool writeScreens = !::isatty(1);
    factory = [writeScreens, snapshotFolder](TextScreen& s) -> std::unique_ptr<Backend> {
      std::function<void(const std::string&)> out;
      if (writeScreens) {
        out = [](const std::string& shot) {
          std::fwrite(shot.data(), 1, shot.size(), stdout);
          std::fflush(stdout);
        };
      }
      return std::make_unique<ScriptedBackend>(s, 0, std::move(out), snapshotFolder);
    };
    clock = makeVirtualClock();
  }
  const char* mouseSetting = std::getenv("QV_MOUSE");
  // Only the exact value "none" removes the driver; an unset variable or another value keeps it.
  bool mouseDriver = !(mouseSetting && std::string_view(mouseSetting) == "none");
  auto pc = std::make_unique<Pc>(factory, std::move(clock), Environment::fromProcess(argc, argv),
                                 printerSetting ? printerSetting : "", mouseDriver);
  // A file that may grow no further (a limit on file sizes) fails its write, which is
  // reported as a full disk, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Set before the handlers are installed, so they find the back end from the first signal on.
  gSignalBackend = &pc->backend();
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(sig, onFatalSignal);
  // A crash must not leave the user's terminal in the program's mode either.
  if (terminal) {
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(sig, onFatalSignal);
  }
  return pc;
}

std::unique_ptr<Pc> makeScriptedPc(std::string keys, std::string* screens, Environment environment,
                                   std::string printerSetting) {
  auto factory = [keys = std::move(keys), screens](TextScreen& s) -> std::unique_ptr<Backend> {
    std::function<void(const std::string&)> out;
    // The string is appended to through the caller's pointer, so it must outlive the back end.
    if (screens) out = [screens](const std::string& shot) { *screens += shot; };
    return std::make_unique<ScriptedBackend>(s, keys, std::move(out));
  };
  return std::make_unique<Pc>(factory, makeVirtualClock(), std::move(environment),
                              printerSetting.empty() ? "|cat >/dev/null" : std::move(printerSetting));
}

int runProgram(int argc, char** argv, const std::function<void(Pc&)>& program) {
  // At a terminal that cannot place the cursor the screens would not be seen at all.
  if (::isatty(0) && ::isatty(1)) {
    // Checked before a Pc exists, so this exit with status 1 has no back end to finish and no
    // handlers to undo.
    if (std::optional<std::string> problem = terminalProblem()) {
      std::fprintf(stderr, "%s\n", problem->c_str());
      return 1;
    }
  }
  auto pc = makeProcessPc(argc, argv);
  return pc->run(program);
}

}  // namespace platform
