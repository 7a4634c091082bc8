#pragma once
// For tests: run one of the built programs as a user's process would run, with its keys
// on a pipe, and collect the screens it writes, what it says on standard error and its
// exit status.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/testing/screens.h"

extern char** environ;

namespace platform::testing {

struct ProgramRun {
  int status = -1;
  std::string screens;  // every screen, each followed by a form-feed line
  std::string errors;

  // The screens one by one, each as its rows joined by line feeds.
  std::vector<std::string> screenList() const { return platform::testing::screenList(screens); }
  std::string lastScreen() const {
    auto list = screenList();
    return list.empty() ? std::string() : list.back();
  }
};

struct ProgramOptions {
  std::vector<std::string> args;
  std::vector<std::string> environment;  // NAME=value entries; the only environment
  std::string workingDirectory;
  int timeoutSeconds = 60;
};

inline ProgramRun runProgramBinary(const std::string& exe, const std::string& keys, const ProgramOptions& o) {
  int in[2], out[2], err[2];
  if (pipe(in) || pipe(out) || pipe(err)) return {};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in[0], 0);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_adddup2(&fa, err[1], 2);
  for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&fa, fd);
  std::vector<std::string> argStore{exe};
  argStore.insert(argStore.end(), o.args.begin(), o.args.end());
  if (!o.workingDirectory.empty()) {
    // Change directory through the shell-free way: a wrapper exec via /bin/sh would
    // reinterpret arguments, so the directory is set with env -C.
    argStore.insert(argStore.begin(), {"/usr/bin/env", "-C", o.workingDirectory});
  }
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore = o.environment;
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The program is a process group of its own, as a shell's job is: a signal it or its
  // commands send to their group does not reach the test.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &fa, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attributes);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  ProgramRun run;
  if (rc != 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    return run;
  }
  signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  if (keys.empty()) {
    close(in[1]);
    in[1] = -1;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeoutSeconds);
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    pollfd fds[3];
    int n = 0;
    int outIdx = -1, errIdx = -1, inIdx = -1;
    if (outOpen) {
      fds[n] = {out[0], POLLIN, 0};
      outIdx = n++;
    }
    if (errOpen) {
      fds[n] = {err[0], POLLIN, 0};
      errIdx = n++;
    }
    if (in[1] >= 0) {
      fds[n] = {in[1], POLLOUT, 0};
      inIdx = n++;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      break;
    }
    if (poll(fds, static_cast<nfds_t>(n), 200) < 0) continue;
    char buf[65536];
    if (outIdx >= 0 && (fds[outIdx].revents & (POLLIN | POLLHUP))) {
      ssize_t r = read(out[0], buf, sizeof buf);
      if (r <= 0)
        outOpen = false;
      else
        run.screens.append(buf, static_cast<std::size_t>(r));
    }
    if (errIdx >= 0 && (fds[errIdx].revents & (POLLIN | POLLHUP))) {
      ssize_t r = read(err[0], buf, sizeof buf);
      if (r <= 0)
        errOpen = false;
      else
        run.errors.append(buf, static_cast<std::size_t>(r));
    }
    if (inIdx >= 0 && (fds[inIdx].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = write(in[1], keys.data() + written, keys.size() - written);
      if (w > 0) written += static_cast<std::size_t>(w);
      if (w < 0 || written == keys.size()) {
        close(in[1]);
        in[1] = -1;
      }
    }
  }
  if (in[1] >= 0) close(in[1]);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace platform::testing
