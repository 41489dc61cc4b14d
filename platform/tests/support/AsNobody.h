#pragma once
// Test-only: file modes bind the test while an AsNobody lives.
//
// A test of what the program does with a read-only file or an unreadable
// folder means nothing as the superuser, whom no mode stops. Run as root (as
// the test suite runs in CI), an AsNobody makes the process the user and
// group "nobody" until it goes out of scope: real and effective ids both, no
// supplementary groups, no capabilities in effect. Only the saved ids stay
// root's, so the destructor can return. Run as an ordinary user it changes
// nothing; the modes bind that user already.
//
// The steps inside reach only what "nobody" may reach: a test makes its
// folder tree inside a NobodyFolder, which nobody can reach whatever TMPDIR
// is, and HandOver() gives that tree to that user, as a player's own game
// folder is theirs, so a step fails for the mode under test and not for an
// unreachable folder. A test should still show that the folder itself is
// open to the step (for example writable), so the mode of the one file is
// what counts.
//
// Changing ids is process-wide: keep the scope to the steps that need it.
// Failing to change them is no reason to skip; it stops the test program.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace halvorn::test {

namespace nobody_detail {
inline void Require(bool done, const char* what) {
  if (done) return;
  std::perror(what);
  std::abort();
}
}  // namespace nobody_detail

// A fresh folder that the user nobody can reach whatever TMPDIR is (a TMPDIR
// in a home that only its owner may enter, say): made below /tmp or
// /dev/shm, which every user may enter, open to others for passage only
// (mode 0711), and removed with everything in it at the end.
class NobodyFolder {
 public:
  NobodyFolder() {
    for (const char* root : {"/tmp", "/dev/shm"}) {
      struct stat st {};
      if (::stat(root, &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & S_IXOTH) == 0) continue;
      std::string made = std::string(root) + "/halvorn-nobody-XXXXXX";
      if (::mkdtemp(made.data()) == nullptr) continue;
      nobody_detail::Require(::chmod(made.c_str(), 0711) == 0, "open a folder to nobody");
      path_ = made + "/";
      return;
    }
    nobody_detail::Require(false, "make a folder that nobody can reach");
  }
  ~NobodyFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  NobodyFolder(const NobodyFolder&) = delete;
  NobodyFolder& operator=(const NobodyFolder&) = delete;

  // The folder, ending with "/".
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class AsNobody {
 public:
  AsNobody() {
    if (::geteuid() != 0) return;
    const int count = ::getgroups(0, nullptr);
    groups_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    Require(::getgroups(count, groups_.data()) == count, "note root's groups");
    const Ids nobody = Nobody();
    // Groups first: once the user id is nobody's, the groups cannot change.
    Require(::setgroups(0, nullptr) == 0, "drop the supplementary groups");
    Require(::setresgid(nobody.gid, nobody.gid, 0) == 0, "take nobody's group");
    Require(::setresuid(nobody.uid, nobody.uid, 0) == 0, "take nobody's user id");
    dropped_ = true;
  }

  ~AsNobody() {
    if (!dropped_) return;
    Require(::setresuid(0, 0, 0) == 0, "return to root");
    Require(::setresgid(0, 0, 0) == 0, "return to root's group");
    Require(::setgroups(groups_.size(), groups_.data()) == 0, "return to root's groups");
  }

  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;

  // Gives `path` and everything below it to the user an AsNobody becomes;
  // nothing when the test does not run as root.
  static void HandOver(const std::string& path) {
    if (::geteuid() != 0) return;
    const Ids nobody = Nobody();
    auto give = [&](const std::filesystem::path& p) {
      Require(::lchown(p.c_str(), nobody.uid, nobody.gid) == 0, "hand a test file over to nobody");
    };
    give(path);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) give(entry.path());
  }

 private:
  struct Ids {
    uid_t uid;
    gid_t gid;
  };

  static Ids Nobody() {
    const passwd* user = ::getpwnam("nobody");
    return user ? Ids{user->pw_uid, user->pw_gid} : Ids{65534, 65534};
  }

  static void Require(bool done, const char* what) { nobody_detail::Require(done, what); }

  std::vector<gid_t> groups_;
  bool dropped_ = false;
};

}  // namespace halvorn::test
