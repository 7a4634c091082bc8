#pragma once
// For tests: the file system as a user meets it when it refuses writes. Tests often run
// as root, who may write any file; these guards make a write fail the way it fails
// for an ordinary user, in the test's own process, for as long as they live.

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace platform::testing {

// Permissions are checked as for a user without privileges ("nobody") while it lives,
// when the process runs as root; otherwise the process is such a user already and
// nothing changes. Files the test made before are then the files of another user:
// readable, but neither they nor their folder can be written.
class ActingAsOrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;
  static constexpr gid_t kNoGroup = 65534;
  ActingAsOrdinaryUser() : root_(::geteuid() == 0) {
    if (!root_) return;
    // The groups go first, while the process may still change them: root's groups
    // would grant what the group permissions of root's files allow.
    int count = ::getgroups(0, nullptr);
    groups_.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) ::getgroups(count, groups_.data());
    if (::setgroups(0, nullptr) != 0 || ::setegid(kNoGroup) != 0 || ::seteuid(kNobody) != 0) {
      restore();
      throw std::runtime_error("cannot act as an ordinary user");
    }
  }
  ~ActingAsOrdinaryUser() {
    if (root_) restore();
  }
  ActingAsOrdinaryUser(const ActingAsOrdinaryUser&) = delete;
  ActingAsOrdinaryUser& operator=(const ActingAsOrdinaryUser&) = delete;

  // A folder made by mkdtemp is the owner's alone: the ordinary user must be able to
  // enter and read it.
  static void openToOthers(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::filesystem::permissions(folder,
                                 perms::others_read | perms::others_exec | perms::group_read | perms::group_exec,
                                 std::filesystem::perm_options::add);
  }

 private:
  void restore() {
    (void)::seteuid(0);
    (void)::setegid(0);
    (void)::setgroups(groups_.size(), groups_.data());
  }
  bool root_;
  std::vector<gid_t> groups_;
};

// No file may grow beyond limitBytes while it lives: a write past it fails as on a full
// disk (EFBIG), and the signal that would end the process for it is ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limitBytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = limitBytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the size of files");
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = SIG_DFL;
};

}  // namespace platform::testing
