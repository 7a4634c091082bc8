#pragma once
// For tests: one of the built programs run at a terminal as a person runs it, on a
// pseudo-terminal of a given size that is its controlling terminal: what the program
// sends the terminal is collected, keys are typed into it, and Ctrl-C typed there is
// an interrupt of its foreground processes, as at any terminal.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform::testing {

class TerminalSession {
 public:
  // environment holds NAME=value entries: the program's whole environment.
  TerminalSession(const std::string& program, const std::vector<std::string>& environment,
                  const std::string& workingDirectory, unsigned short rows = 25, unsigned short columns = 80) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    std::string slaveName = ::ptsname(master_);
    std::vector<std::string> envStore = environment;
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = program;
    char* argv[] = {exe.data(), nullptr};
    pid_ = ::fork();
    if (pid_ == 0) {
      // A session of its own, with the pseudo-terminal as its controlling terminal.
      ::setsid();
      int slave = ::open(slaveName.c_str(), O_RDWR);
      if (slave < 0) ::_exit(126);
      ::ioctl(slave, TIOCSCTTY, 0);
      winsize size{};
      size.ws_row = rows;
      size.ws_col = columns;
      ::ioctl(slave, TIOCSWINSZ, &size);
      for (int fd = 0; fd <= 2; ++fd) ::dup2(slave, fd);
      if (slave > 2) ::close(slave);
      ::close(master_);
      if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
      ::execve(argv[0], argv, envp.data());
      ::_exit(127);
    }
  }
  ~TerminalSession() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  bool started() const { return pid_ > 0; }
  // Everything the program has sent the terminal so far.
  const std::string& output() const { return output_; }

  // Reads what the program sends until the text has come (after what earlier waits
  // found), or the time is up. True when it came. The text is looked for in what was
  // sent without its escape sequences; since a blank the terminal shows already may
  // be sent as a move of the cursor, a text without blanks is the safe one to wait for.
  bool waitFor(const std::string& text, int seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      std::string shown = withoutEscapes(output_);
      auto found = shown.find(text, searchFrom_);
      if (found != std::string::npos) {
        searchFrom_ = found + text.size();
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline || !readSome(200)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
      }
    }
  }
  void type(const std::string& keys) {
    std::size_t done = 0;
    while (done < keys.size()) {
      ssize_t n = ::write(master_, keys.data() + done, keys.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  // The program's exit status (128 + the signal when one ended it), -1 when it has not
  // ended in time. Its output is read meanwhile.
  int exitStatus(int seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (status_ < 0 && std::chrono::steady_clock::now() < deadline) {
      readSome(100);
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    while (readSome(50)) {
    }
    return status_;
  }

 private:
  // ESC [ ... final, ESC ( x and other two-byte sequences left out.
  static std::string withoutEscapes(const std::string& sent) {
    std::string out;
    for (std::size_t i = 0; i < sent.size(); ++i) {
      if (sent[i] != '\x1b' || i + 1 >= sent.size()) {
        out += sent[i];
        continue;
      }
      if (sent[i + 1] == '[') {
        std::size_t end = i + 2;
        while (end < sent.size() && !(sent[end] >= 0x40 && sent[end] <= 0x7E)) ++end;
        i = end;
      } else if (sent[i + 1] == '(' || sent[i + 1] == ')') {
        i += 2;
      } else {
        i += 1;
      }
    }
    return out;
  }

  // False when nothing came within the time (or the terminal has closed).
  bool readSome(int milliseconds) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) <= 0) return false;
    char buf[4096];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    output_.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  std::string output_;
  std::size_t searchFrom_ = 0;
};

}  // namespace platform::testing
