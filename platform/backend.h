#pragma once
// What a back end gives the programs: keys, a place where the screen is shown, the
// command interpreter and the speaker. The terminal back end uses the user's
// terminal; the scripted back end takes keys from a pipe and writes the screens out.

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/keys.h"

namespace platform {

class TextScreen;
class GraphicsScreen;
class MouseDriver;
struct MouseReport;

// The scripted keys ran out while the program waited for one.
class EndOfInput : public std::runtime_error {
 public:
  EndOfInput() : std::runtime_error("end of input") {}
};

class Backend {
 public:
  virtual ~Backend() = default;
  // A key if one is waiting, without waiting.
  virtual std::optional<Key> pollKey() = 0;
  // The next key; the screen is shown first. Throws EndOfInput when keys run out.
  virtual Key waitKey() = 0;
  // The program waits for a key that was typed ahead and is already queued: the
  // screen is shown as before any other wait.
  virtual void showBeforeWait() {}
  // No key will ever come again: the scripted keys have run out. A person's keyboard
  // never ends.
  virtual bool inputEnded() const { return false; }
  // The keys come from a script, not from a person: keys typed ahead are then never
  // thrown away, since each one was written for the question it answers.
  virtual bool keysAreScripted() const { return false; }

  // The mouse. A back end with one hands each report to the driver when its turn
  // comes among the keys: no key is given before a report that came ahead of it.
  virtual bool hasMouse() const { return false; }
  void attachMouse(MouseDriver* mouse) { mouse_ = mouse; }
  // Takes in, without waiting, what has arrived up to and including the next mouse
  // report; keys on the way are kept, in their order, for pollKey and waitKey.
  // Returns whether a report was taken in.
  virtual bool pollMouse() { return false; }
  // Nothing more will arrive, neither keys nor reports (keys already taken in may still
  // wait to be given). A person's input never ends.
  virtual bool inputClosed() const { return inputEnded(); }
  // Whether the user can see the graphics screen when a graphics mode is on (a
  // scripted run keeps it in memory and in its snapshots, which counts).
  virtual bool showsGraphics() const { return true; }
  // Whether the pictures of the graphics modes are saved as snapshot files (QV_SNAPSHOTS),
  // where a user can see them after the run when no window shows them.
  virtual bool savesSnapshots() const { return false; }

  // Run a command line through /bin/sh; its output appears on the screen. Returns
  // the command's exit status.
  virtual int runCommand(const std::string& commandLine) = 0;
  virtual void beep() {}
  // A tone of a frequency in hertz lasting a number of clock ticks (18.2 a second).
  virtual void tone(double /*frequency*/, double /*ticks*/) {}
  // A graphics mode was switched on (the picture to show) or off (nullptr). The
  // picture stays valid until the next call.
  virtual void showGraphics(const GraphicsScreen* /*picture*/) {}
  // The program ends: show the screen one last time, give the terminal back.
  virtual void finish() {}
  // Give the terminal back to the host at once (fatal signal). Must be async-safe enough.
  virtual void emergencyRestore() {}

 protected:
  void deliverMouse(const MouseReport& report);
  MouseDriver* mouse() const { return mouse_; }

 private:
  MouseDriver* mouse_ = nullptr;
};

}  // namespace platform
