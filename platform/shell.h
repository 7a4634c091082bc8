#pragma once
// Running a command line through the host's command interpreter, /bin/sh.

#include <string>

namespace platform {

class TextScreen;

// Runs commandLine with /bin/sh -c and waits for it. With a screen, the command gets
// no input and what it prints (output and errors) is printed on that screen, line by
// line; without one, it shares the process's own terminal. Returns its exit status
// (128 + signal number when a signal ended it, 127 when it could not be started).
// An interrupt (Ctrl-C, Ctrl-\) while it runs ends the command, not the program.
int runShell(const std::string& commandLine, TextScreen* screen);

}  // namespace platform
