#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "AsNobody.h"
#include "ChildProcess.h"
#include "RefusedSync.h"
#include "ReplacedFile.h"
#include "TempDir.h"

using halvorn::ReplacedFile;
using halvorn::test::AsNobody;
using halvorn::test::NobodyFolder;
using halvorn::test::RefuseSync;
using halvorn::test::RunInChild;
using halvorn::test::Synced;
using halvorn::test::TempDir;

// ---- a moment inside the sweep ----
// The sweep's check that a leftover is still the file under its name only
// matters when another file takes the name between the sweep's opening the
// leftover and its lock on it. This test program's own flock() lets a test
// act at that very moment: the first try for a lock that does not wait
// after a test sets `beforeTryLock` runs it first; every call then goes on to
// the system's.
namespace {
std::function<void(int fd)> beforeTryLock;
}  // namespace

extern "C" int flock(int fd, int operation) noexcept {
  if (beforeTryLock && (operation & LOCK_NB) != 0) std::exchange(beforeTryLock, nullptr)(fd);
  return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

// ---- the process's file mode mask ----
// The mask is the whole process's: any moment a save sets it to something
// else, a file another thread makes gets other permissions. This test
// program's umask() notes every call that changes it.
namespace {
bool maskChanged = false;
}  // namespace

extern "C" mode_t umask(mode_t mask) noexcept {
  const auto before = static_cast<mode_t>(::syscall(SYS_umask, mask));
  if (before != mask) maskChanged = true;
  return before;
}

namespace {

// Replaces `path` with `text`; false when that failed.
bool Save(const std::string& path, const std::string& text) {
  ReplacedFile f;
  if (!f.Open(path)) return false;
  f.Write(text);
  return f.Commit();
}

// Makes the entry at `path` look last written `seconds` ago (a link itself,
// not what it leads to).
void WrittenAgo(const std::string& path, long seconds) {
  timespec times[2] = {};
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// The hidden temporary files in `dir`.
std::vector<std::string> TemporaryFiles(const TempDir& dir) {
  std::vector<std::string> names;
  for (const std::string& name : dir.Entries())
    if (name.starts_with(".halvorn-")) names.push_back(name);
  return names;
}

constexpr long kLongAgo = 60 * 60;
const long kLeftoverAge = static_cast<long>(ReplacedFile::kLeftoverAge.count());

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool IsLink(const std::string& path) {
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

TEST(ReplacedFile, WriteProducesCrLfLinesAndReplacesWhole) {
  TempDir dir;
  const std::string path = dir.Write("w.txt", "old content that is longer\r\n");
  ReplacedFile f;
  ASSERT_TRUE(f.Open(path));
  f.Write("a");
  f.WriteLine("b");
  f.WriteLine("");
  ASSERT_TRUE(f.Commit());
  EXPECT_EQ(dir.Read("w.txt"), "ab\r\n\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"w.txt"});  // no temporary left behind
}

TEST(ReplacedFile, BytesGoOutUnchanged) {
  TempDir dir;
  ReplacedFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "b.txt"));
  f.WriteLine("caf\xE9 \x80");
  ASSERT_TRUE(f.Commit());
  EXPECT_EQ(dir.Read("b.txt"), "caf\xE9 \x80\r\n");
}

TEST(ReplacedFile, UnfinishedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.Write("keep.txt", "precious\r\n");
  {
    ReplacedFile f;
    ASSERT_TRUE(f.Open(path));
    f.WriteLine("half");
  }  // destroyed without Commit
  EXPECT_EQ(dir.Read("keep.txt"), "precious\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.txt"});
}

TEST(ReplacedFile, WriteFailsForMissingFolderOrAFolderAsTarget) {
  TempDir dir;
  ReplacedFile f;
  EXPECT_FALSE(f.Open(dir.Path() + "nofolder/x.txt"));
  std::filesystem::create_directory(dir.Path() + "sub.cfg");
  EXPECT_FALSE(f.Open(dir.Path() + "sub.cfg"));  // a folder is no file
}

TEST(ReplacedFile, WriteFailsForReadOnlyTarget) {
  const NobodyFolder reachable;
  TempDir dir("", reachable.Path());
  const std::string ro = dir.Write("ro.txt", "old\r\n");
  ::chmod(ro.c_str(), 0444);
  AsNobody::HandOver(dir.Path());
  {
    AsNobody nobody;
    // The folder is the user's to write in: only the file's mode refuses.
    ASSERT_EQ(::access(dir.Path().c_str(), W_OK | X_OK), 0);
    ASSERT_NE(::access(ro.c_str(), W_OK), 0);
    ReplacedFile f;
    EXPECT_FALSE(f.Open(ro));
    EXPECT_FALSE(f.IsOpen());
  }
  EXPECT_EQ(dir.Read("ro.txt"), "old\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ro.txt"});
}

TEST(ReplacedFile, PathsAreCp1252) {
  TempDir dir;
  ReplacedFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "J\xF6rg.cfg"));  // ö in Windows-1252
  f.WriteLine("x");
  ASSERT_TRUE(f.Commit());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(dir.Path() + "J\xC3\xB6rg.cfg")));
}

// ---- permissions ----

struct ModeCase {
  const char* name;
  int oldMode;  // -1: no old file
  mode_t umask;
  int expected;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ReplacedMode : public ::testing::TestWithParam<ModeCase> {};

// The kinds of temporary file a save may write: without a name, or with one
// where the file system cannot make a file without.
std::vector<halvorn::test::RefusedCall> TemporaryKind(bool named) {
  return named ? halvorn::test::RefuseTmpfileOpen() : std::vector<halvorn::test::RefusedCall>{};
}

// A rewritten file keeps the old one's permissions; a new one gets those
// of any new file. Both kinds of temporary file.
TEST_P(ReplacedMode, IsCarriedOver) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named" : "unnamed");
    TempDir dir;
    const std::string path = dir.Path() + "script.cfg";
    if (GetParam().oldMode >= 0) {
      dir.Write("script.cfg", "old\r\n");
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(GetParam().oldMode)), 0);
    }
    const int status = RunInChild(
        [&] {
          ::umask(GetParam().umask);
          return Save(path, "new\r\n") ? 0 : 1;
        },
        TemporaryKind(named));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ModeOf(path), static_cast<mode_t>(GetParam().expected));
    EXPECT_EQ(dir.Read("script.cfg"), "new\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"script.cfg"});
  }
}

INSTANTIATE_TEST_SUITE_P(ReplacedFile, ReplacedMode,
                         ::testing::Values(ModeCase{"script_0640", 0640, 022, 0640},
                                           ModeCase{"private_0600", 0600, 022, 0600},
                                           ModeCase{"odd_0604", 0604, 077, 0604},
                                           ModeCase{"new_umask_022", -1, 022, 0644},
                                           ModeCase{"new_umask_077", -1, 077, 0600}),
                         [](const auto& info) { return std::string(info.param.name); });

class UncarriedMode : public ::testing::TestWithParam<bool> {};

// When the old file's permissions cannot be given to the new one, the old
// file stays, whole and with its permissions, and nothing is left beside it:
// the temporary file goes, named or not.
TEST_P(UncarriedMode, FailsTheWrite) {
  TempDir dir;
  const std::string path = dir.Write("script.cfg", "old\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::vector<halvorn::test::RefusedCall> refused = halvorn::test::RefuseModeChange();
  for (const auto& call : TemporaryKind(GetParam())) refused.push_back(call);
  const int written = RunInChild([&] { return Save(path, "new\r\n") ? 0 : 1; }, refused);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(dir.Read("script.cfg"), "old\r\n");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"script.cfg"});
}

INSTANTIATE_TEST_SUITE_P(ReplacedFile, UncarriedMode, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "named" : "unnamed"; });

// A save sets no other mask, not even for a moment: a new file gets its
// permissions from the mask as it stands.
TEST(ReplacedFile, TheMaskIsNeverChanged) {
  TempDir dir;
  const std::string old = dir.Write("old.cfg", "old\r\n");
  const mode_t mask = ::umask(027);
  maskChanged = false;
  const bool saved = Save(dir.Path() + "new.cfg", "new\r\n") && Save(old, "new\r\n");
  const bool changed = maskChanged;
  ::umask(mask);
  ASSERT_TRUE(saved);
  EXPECT_FALSE(changed);
  EXPECT_EQ(ModeOf(dir.Path() + "new.cfg"), 0640u);
}

// ---- owner and group ----

struct Owner {
  uid_t uid;
  gid_t gid;
  bool operator==(const Owner&) const = default;
};

void PrintTo(const Owner& o, std::ostream* os) { *os << o.uid << ":" << o.gid; }

Owner OwnerOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? Owner{st.st_uid, st.st_gid} : Owner{~uid_t{0}, ~gid_t{0}};
}

// A script in a player's own folder: the user nobody's, as an AsNobody
// becomes, made by the superuser.
class PlayersScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) {
      GTEST_SKIP() << "only the superuser makes files of another user";
    }
  }
  // The script with the permissions `mode`, in the player's group or, with
  // `rootsGroup`, in the group root.
  std::string Make(mode_t mode, bool rootsGroup) {
    const std::string path = dir.Write("script.cfg", "old\r\n");
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    AsNobody::HandOver(dir.Path());
    player = OwnerOf(path);
    if (rootsGroup) {
      EXPECT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), 0), 0);
    }
    return path;
  }
  const NobodyFolder reachable;
  const TempDir dir{"", reachable.Path()};
  Owner player{};  // the user nobody and their group
};

class KeptOwner : public PlayersScript, public ::testing::WithParamInterface<bool> {};

// The superuser saving a player's script (through sudo, say) leaves it the
// player's, with its group and permissions, so the player can save it
// again; a group other than the player's own is kept too.
TEST_P(KeptOwner, WhenTheSuperuserSaves) {
  const std::string path = Make(0640, GetParam());
  const Owner before = OwnerOf(path);

  ASSERT_TRUE(Save(path, "root's\r\n"));
  EXPECT_EQ(OwnerOf(path), before);
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(dir.Read("script.cfg"), "root's\r\n");
  {
    AsNobody nobody;
    EXPECT_TRUE(Save(path, "the player's\r\n"));
  }
  EXPECT_EQ(dir.Read("script.cfg"), "the player's\r\n");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"script.cfg"});
}

INSTANTIATE_TEST_SUITE_P(ReplacedFile, KeptOwner, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "group_root" : "players_group"; });

// A user may not give a file a group they are not in: the save goes
// through, and the file is theirs with their own group, its permissions
// carried over.
TEST_F(PlayersScript, AGroupTheSaverIsNotInBecomesTheirs) {
  const std::string path = Make(0664, true);
  {
    AsNobody nobody;
    EXPECT_TRUE(Save(path, "new\r\n"));
  }
  EXPECT_EQ(OwnerOf(path), player);
  EXPECT_EQ(ModeOf(path), 0664u);
  EXPECT_EQ(dir.Read("script.cfg"), "new\r\n");
}

// ---- the disk ----

struct SyncCase {
  const char* name;
  Synced refused;
  bool oldFile;  // a file is there before
  bool named;    // temporary files have names
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class RefusedSync : public ::testing::TestWithParam<SyncCase> {};

// The disk does not take the new file's data, or its name in the folder:
// the write fails, and the old file is there, whole, or no file at all.
TEST_P(RefusedSync, FailsTheWriteAndLeavesTheFolderAsItWas) {
  const SyncCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Path() + "script.cfg";
  if (c.oldFile) dir.Write("script.cfg", "old\r\n");
  const int status = RunInChild(
      [&] {
        const RefuseSync refuse(c.refused);
        return Save(path, "new\r\n") ? 0 : 1;
      },
      TemporaryKind(c.named));
  EXPECT_EQ(status, 1);
  if (c.oldFile) {
    EXPECT_EQ(dir.Read("script.cfg"), "old\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"script.cfg"});
  } else {
    EXPECT_TRUE(dir.Entries().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(ReplacedFile, RefusedSync,
                         ::testing::Values(SyncCase{"file_over_old", Synced::Files, true, false},
                                           SyncCase{"file_new", Synced::Files, false, false},
                                           SyncCase{"folder_over_old", Synced::Folders, true, false},
                                           SyncCase{"folder_new", Synced::Folders, false, false},
                                           SyncCase{"named_file_over_old", Synced::Files, true, true},
                                           SyncCase{"named_folder_over_old", Synced::Folders, true, true},
                                           SyncCase{"named_folder_new", Synced::Folders, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a symbolic link as the target ----

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link, where it leads, made in order
  std::string saved;                                       // the name saved to
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SavedThroughALink : public ::testing::TestWithParam<LinkCase> {};

// The link stays a link, the file it leads to gets the new text in its own
// folder and keeps its permissions; nothing is left in either folder.
TEST_P(SavedThroughALink, ReplacesTheFileItLeadsTo) {
  TempDir dir;
  const std::string target = dir.Write("scripts/mine.cfg", "old\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  for (const auto& [link, to] : GetParam().links)
    std::filesystem::create_symlink(to == "<absolute>" ? target : to, dir.Path() + link);
  const std::string saved = dir.Path() + GetParam().saved;
  ASSERT_TRUE(Save(saved, "new\r\n"));
  EXPECT_EQ(dir.Read("scripts/mine.cfg"), "new\r\n");
  EXPECT_EQ(ModeOf(target), 0640u);
  for (const auto& [link, to] : GetParam().links) EXPECT_TRUE(IsLink(dir.Path() + link)) << link;
  std::vector<std::string> files;  // in the target's folder, links aside
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() + "scripts"))
    if (!entry.is_symlink()) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"mine.cfg"});
  EXPECT_TRUE(TemporaryFiles(dir).empty());
}

INSTANTIATE_TEST_SUITE_P(
    ReplacedFile, SavedThroughALink,
    ::testing::Values(LinkCase{"relative", {{"Untitled.cfg", "scripts/mine.cfg"}}, "Untitled.cfg"},
                      LinkCase{"absolute", {{"Untitled.cfg", "<absolute>"}}, "Untitled.cfg"},
                      // A link's relative target counts from the link's own folder.
                      LinkCase{"chain",
                               {{"scripts/current.cfg", "mine.cfg"}, {"Untitled.cfg", "scripts/current.cfg"}},
                               "Untitled.cfg"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link that leads to nothing: the file it names is made, as a new file,
// and the link then leads to it.
TEST(ReplacedFile, ALinkToNothingHasItsFileMade) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() + "scripts");
  std::filesystem::create_symlink("scripts/mine.cfg", dir.Path() + "Untitled.cfg");
  const mode_t mask = ::umask(022);
  const bool saved = Save(dir.Path() + "Untitled.cfg", "new\r\n");
  ::umask(mask);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(IsLink(dir.Path() + "Untitled.cfg"));
  EXPECT_EQ(dir.Read("scripts/mine.cfg"), "new\r\n");
  EXPECT_EQ(dir.Read("Untitled.cfg"), "new\r\n");
  EXPECT_EQ(ModeOf(dir.Path() + "scripts/mine.cfg"), 0644u);
}

// A link into a folder that is not there, or links that lead round in a
// circle: nothing can be saved, and nothing changes.
TEST(ReplacedFile, ALinkThatLeadsNowhereFails) {
  TempDir dir;
  std::filesystem::create_symlink("gone/mine.cfg", dir.Path() + "Untitled.cfg");
  std::filesystem::create_symlink("b.cfg", dir.Path() + "a.cfg");
  std::filesystem::create_symlink("a.cfg", dir.Path() + "b.cfg");
  EXPECT_FALSE(Save(dir.Path() + "Untitled.cfg", "new\r\n"));
  EXPECT_FALSE(Save(dir.Path() + "a.cfg", "new\r\n"));
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"Untitled.cfg", "a.cfg", "b.cfg"}));
  for (const std::string& name : dir.Entries()) EXPECT_TRUE(IsLink(dir.Path() + name)) << name;
}

// ---- a killed writer, and what it leaves ----

// A writer killed half-way through a large file: the old file whole, and no
// file of the writer's anywhere.
TEST(ReplacedFile, AKilledWriteLeavesNothingBehind) {
  TempDir dir;
  const std::string path = dir.Write("script.cfg", "old\r\n");
  const int status = RunInChild([&] {
    ReplacedFile f;
    if (!f.Open(path)) return 1;
    f.Write(std::string(4 << 20, 'x'));  // goes to the disk before the kill
    ::raise(SIGKILL);
    return 2;
  });
  EXPECT_EQ(status, 128 + SIGKILL);
  EXPECT_EQ(dir.Read("script.cfg"), "old\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"script.cfg"});
}

// Where every temporary file has a name, a killed writer leaves its file;
// a write in that folder once the file is old removes it.
TEST(ReplacedFile, WithoutUnnamedFilesAKilledWritersLeftoverGoesAtTheNextWrite) {
  TempDir dir;
  const std::string path = dir.Write("script.cfg", "old\r\n");
  const auto noUnnamedFiles = halvorn::test::RefuseTmpfileOpen();
  const int killed = RunInChild(
      [&] {
        ReplacedFile f;
        if (!f.Open(path)) return 1;
        f.Write(std::string(4 << 20, 'x'));
        ::raise(SIGKILL);
        return 2;
      },
      noUnnamedFiles);
  EXPECT_EQ(killed, 128 + SIGKILL);
  EXPECT_EQ(dir.Entries().size(), 2u);  // the script and the killed writer's file
  for (const std::string& left : TemporaryFiles(dir)) WrittenAgo(dir.Path() + left, kLongAgo);

  const int saved = RunInChild([&] { return Save(dir.Path() + "other.cfg", "new\r\n") ? 0 : 1; }, noUnnamedFiles);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"other.cfg", "script.cfg"}));
  EXPECT_EQ(dir.Read("other.cfg"), "new\r\n");
  EXPECT_EQ(dir.Read("script.cfg"), "old\r\n");
}

struct LeftoverCase {
  const char* name;
  std::string entry;
  enum { File, LockedFile, Folder, Link } kind;
  long writtenAgo;  // seconds
  bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

class Leftover : public ::testing::TestWithParam<LeftoverCase> {};

// Only a file of our own temporary name that no writer holds, and that was
// last written too long ago for a writer to have just made it, is removed.
TEST_P(Leftover, IsRemovedOnlyWhenItIsOursUnheldAndOld) {
  TempDir dir;
  const LeftoverCase& c = GetParam();
  const std::string entry = dir.Path() + c.entry;
  int held = -1;
  switch (c.kind) {
    case LeftoverCase::File: dir.Write(c.entry, "left\r\n"); break;
    case LeftoverCase::LockedFile:
      dir.Write(c.entry, "being written\r\n");
      held = ::open(entry.c_str(), O_RDONLY);
      ASSERT_EQ(::flock(held, LOCK_EX), 0);
      break;
    case LeftoverCase::Folder: std::filesystem::create_directory(entry); break;
    case LeftoverCase::Link: std::filesystem::create_symlink(dir.Write("target.txt", "t"), entry); break;
  }
  WrittenAgo(entry, c.writtenAgo);
  ReplacedFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "script.cfg"));
  f.WriteLine("new");
  ASSERT_TRUE(f.Commit());
  if (held >= 0) ::close(held);
  EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(entry)), !c.removed);
  EXPECT_EQ(dir.Read("script.cfg"), "new\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    ReplacedFile, Leftover,
    ::testing::Values(LeftoverCase{"ours_unheld", ".halvorn-Ab12Cd", LeftoverCase::File, kLongAgo, true},
                      LeftoverCase{"ours_unheld_just_old", ".halvorn-Ab12Cd", LeftoverCase::File, kLeftoverAge + 5, true},
                      LeftoverCase{"ours_held", ".halvorn-Ab12Cd", LeftoverCase::LockedFile, kLongAgo, false},
                      LeftoverCase{"ours_unheld_new", ".halvorn-Ab12Cd", LeftoverCase::File, 0, false},
                      LeftoverCase{"ours_unheld_nearly_old", ".halvorn-Ab12Cd", LeftoverCase::File, kLeftoverAge - 30,
                                   false},
                      LeftoverCase{"five_letters", ".halvorn-Ab12C", LeftoverCase::File, kLongAgo, false},
                      LeftoverCase{"seven_letters", ".halvorn-Ab12Cd7", LeftoverCase::File, kLongAgo, false},
                      LeftoverCase{"other_letters", ".halvorn-Ab_2Cd", LeftoverCase::File, kLongAgo, false},
                      LeftoverCase{"not_hidden", "halvorn-Ab12Cd", LeftoverCase::File, kLongAgo, false},
                      LeftoverCase{"a_folder", ".halvorn-Folder", LeftoverCase::Folder, kLongAgo, false},
                      LeftoverCase{"a_link", ".halvorn-LinkTo", LeftoverCase::Link, kLongAgo, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A writer's own named file may look old by the time another writer sweeps
// the folder (a slow write, or a file system whose clock is behind): its
// lock keeps it, and the first writer's save goes through.
TEST(ReplacedFile, AFileAWriterHoldsIsNeverSwept) {
  TempDir dir;
  const int status = RunInChild(
      [&] {
        ReplacedFile slow;
        if (!slow.Open(dir.Path() + "slow.cfg")) return 1;
        slow.WriteLine("slow");
        for (const std::string& name : TemporaryFiles(dir)) WrittenAgo(dir.Path() + name, kLongAgo);
        if (!Save(dir.Path() + "quick.cfg", "quick\r\n")) return 2;
        return slow.Commit() ? 0 : 3;
      },
      halvorn::test::RefuseTmpfileOpen());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"quick.cfg", "slow.cfg"}));
  EXPECT_EQ(dir.Read("slow.cfg"), "slow\r\n");
}

// Another writer's file takes a leftover's name while the sweep opens the
// leftover: the sweep has the old file, not the one now under the name, and
// leaves the name alone.
TEST(ReplacedFile, TheSweepRemovesOnlyTheFileItHolds) {
  TempDir dir;
  const std::string name = dir.Path() + ".halvorn-Ab12Cd";
  dir.Write(".halvorn-Ab12Cd", "left\r\n");
  WrittenAgo(name, kLongAgo);
  const std::string incoming = dir.Write("incoming", "being written\r\n");
  const int held = ::open(incoming.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  bool swapped = false;
  beforeTryLock = [&](int) { swapped = ::rename(incoming.c_str(), name.c_str()) == 0; };
  const bool saved = Save(dir.Path() + "script.cfg", "new\r\n");
  beforeTryLock = nullptr;
  ::close(held);
  ASSERT_TRUE(swapped);
  EXPECT_TRUE(saved);
  EXPECT_EQ(dir.Read(".halvorn-Ab12Cd"), "being written\r\n");
}

// Several programs saving into one folder at once, where temporary files
// have names: a writer's file is never taken away by another's sweep, so
// every save goes through, and nothing of theirs is left.
TEST(ReplacedFile, WritersInOneFolderNeverSweepEachOther) {
  constexpr int kWriters = 4;
  constexpr int kSaves = 600;
  TempDir dir;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(start[1]);
      char go = 0;
      if (::read(start[0], &go, 1) < 0 || !halvorn::test::RefuseCalls(halvorn::test::RefuseTmpfileOpen()))
        ::_exit(255);
      int failed = 0;
      const std::string path = dir.Path() + "script" + std::to_string(w) + ".cfg";
      for (int s = 0; s < kSaves; ++s)
        if (!Save(path, "save " + std::to_string(s) + "\r\n")) ++failed;
      ::_exit(failed > 250 ? 250 : failed);
    }
    writers.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);  // all of them start now
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves of one writer";
  }
  std::vector<std::string> expected;
  for (int w = 0; w < kWriters; ++w) {
    expected.push_back("script" + std::to_string(w) + ".cfg");
    EXPECT_EQ(dir.Read(expected.back()), "save " + std::to_string(kSaves - 1) + "\r\n");
  }
  EXPECT_EQ(dir.Entries(), expected);
}

}  // namespace
