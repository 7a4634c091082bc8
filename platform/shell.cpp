/*
 * Runs a command line with posix_spawn and turns the child's wait status into one number. With a
 * screen, output and errors come back over a single pipe, which runShell reads to its end before
 * it waits for the child, printing whole lines as they arrive. Without one, the child inherits the
 * process's own descriptors.
 */
#include "platform/shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/cp437.h"
#include "platform/text_screen.h"

extern char** environ;

namespace platform {
namespace {

// Prints the complete lines in pending and keeps the unfinished tail for the next call, because a
// read can stop in the middle of a line. With "ab\ncd" it prints "ab" and leaves "cd"; flushAll
// prints that tail too, once the output has ended.
void printOutput(TextScreen& screen, std::string& pending, bool flushAll) {
  std::size_t start = 0;
  for (;;) {
    auto nl = pending.find('\n', start);
    if (nl == std::string::npos) break;
    std::string line = pending.substr(start, nl - start);
    std::string shown;
    for (char c : line) {
      if (c == '\r') continue;
      if (c == '\t') {
        // Pads to the next multiple of 8: 3 bytes get 5 spaces, 8 bytes get 8 more.
        shown.append(8 - shown.size() % 8, ' ');
        continue;
      }
      shown += c;
    }
    screen.write(utf8ToCp437(shown));
    screen.lineEnd();
    start = nl + 1;
  }
  pending.erase(0, start);
  if (flushAll && !pending.empty()) {
    screen.write(utf8ToCp437(pending));
    screen.lineEnd();
    pending.clear();
  }
}

int statusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by SIGINT (2) gives 130.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

// While a command runs, Ctrl-C and Ctrl-\ at the terminal are meant for it: the
// program ignores them until the command ends (the command gets them as usual).
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &savedInterrupt_);
    sigaction(SIGQUIT, &ignore, &savedQuit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &savedInterrupt_, nullptr);
    sigaction(SIGQUIT, &savedQuit_, nullptr);
  }
  InterruptsIgnored(const InterruptsIgnored&) = delete;
  InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

 private:
  struct sigaction savedInterrupt_ {};
  struct sigaction savedQuit_ {};
};

}  // namespace

int runShell(const std::string& commandLine, TextScreen* screen) {
  const char* argv[] = {"/bin/sh", "-c", commandLine.c_str(), nullptr};
  InterruptsIgnored interrupts;
  // The command starts with the default reaction to them, not with the program's.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored across exec, so without this set the child would inherit the
  // SIG_IGN that interrupts has just put in place.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeFds[2] = {-1, -1};
  if (screen) {
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return 127;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  }
  pid_t pid = 0;
  int rc = posix_spawn(&pid, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The parent's copy of the write end must go before the read loop: while it is open, read never
  // reports end of file.
  if (screen) close(pipeFds[1]);
  if (rc != 0) {
    if (screen) close(pipeFds[0]);
    return 127;
  }
  if (screen) {
    std::string pending;
    char buf[4096];
    for (;;) {
      ssize_t n = read(pipeFds[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      pending.append(buf, static_cast<std::size_t>(n));
      printOutput(*screen, pending, false);
    }
    printOutput(*screen, pending, true);
    close(pipeFds[0]);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 1;
  }
  return statusOf(status);
}

}  // namespace platform
