/*
 * Tests halvorn::TextFile, which reads a file as comma-separated fields, 16-bit integers or whole
 * lines, and writes in Write or Append mode. A write replaces the target only at a successful
 * Close. A failed, abandoned or killed write leaves the old file and no temporary beside it. An
 * append that fails goes back to the old length, and a completed append can be undone through a
 * mark taken before it. Other tests cover refusing entries that are not regular files or are too
 * large, carrying permissions over, removing leftover temporaries by name and lock, and
 * Windows-1252 paths. The helpers run code as another user, in a child process, under a file size
 * limit or with certain calls refused.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "AsNobody.h"
#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "NonFiles.h"
#include "TempDir.h"
#include "TextFile.h"

using halvorn::TextFile;
using halvorn::test::AsNobody;
using halvorn::test::FileSizeLimit;
using halvorn::test::HangGuard;
using halvorn::test::NonFile;
using halvorn::test::RunInChild;
using halvorn::test::TempDir;

namespace {

// Reads fields until Eof, then checks that one more read gives no value, so Eof is true exactly
// when no field remains.
std::vector<std::string> AllFields(const std::string& path) {
  TextFile f;
  EXPECT_TRUE(f.Open(path, TextFile::Mode::Read));
  std::vector<std::string> fields;
  while (!f.Eof()) fields.push_back(*f.ReadField());
  EXPECT_FALSE(f.ReadField().has_value());
  return fields;
}

// One splitting case: a name for gtest output, the file's bytes and the fields expected, in order.
struct FieldCase {
  const char* name;
  std::string text;
  std::vector<std::string> fields;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, SplitAsTheRulesSay) {
  TempDir dir;
  const std::string path = dir.Write("f.txt", GetParam().text);
  EXPECT_EQ(AllFields(path), GetParam().fields);
}

// A comma ends a field, even between quotes, unless the field begins with a quote. A leading quote
// runs the field to the next quote, keeping any commas and line breaks inside, and text after that
// closing quote starts a new field. CR, LF and CRLF each end a line, and an empty line is one
// empty field, but the end of the file after a line break adds none.
INSTANTIATE_TEST_SUITE_P(
    TextFile, FieldRules,
    ::testing::Values(
        FieldCase{"one_line", "abc\r\n", {"abc"}},
        FieldCase{"commas_split", "a,b,c\r\nd\r\n", {"a", "b", "c", "d"}},
        FieldCase{"quotes_inside_stay", "bind \"w\" \"+forward\"\r\n", {"bind \"w\" \"+forward\""}},
        // The comma key's bind line reads as three fields.
        FieldCase{"comma_key_bind", "bind \",\" \"say hi\"\r\n", {"bind \"", " ", "say hi\""}},
        FieldCase{"quoted_field_loses_quotes", "\"C:\\games, here\",1\r\n", {"C:\\games, here", "1"}},
        FieldCase{"empty_line_is_one_field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"file_ends_with_empty_line", "x\r\n\r\n", {"x", ""}},
        FieldCase{"lone_lf_and_cr", "a\nb\rc", {"a", "b", "c"}},
        FieldCase{"blanks_kept", "  a , b \r\n", {"  a ", " b "}},
        FieldCase{"unclosed_quote_runs_to_end", "\"abc\r\ndef", {"abc\r\ndef"}},
        FieldCase{"quote_then_text", "\"ab\"cd\r\n", {"ab", "cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

// On an empty file Eof is true at once, and every kind of read returns an empty optional.
TEST(TextFile, ReadingPastTheEndGivesNoValue) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Write("e.txt", ""), TextFile::Mode::Read));
  EXPECT_TRUE(f.Eof());
  EXPECT_FALSE(f.ReadField());
  EXPECT_FALSE(f.ReadInt16());
  EXPECT_FALSE(f.ReadLine());
}

// Opening a missing file or a folder fails, and Close on a TextFile that is not open still reports
// success.
TEST(TextFile, MissingFileDoesNotOpenAndCloseIsHarmless) {
  TempDir dir;
  TextFile f;
  EXPECT_FALSE(f.Open(dir.Path() + "none.txt", TextFile::Mode::Read));
  EXPECT_FALSE(f.Open(dir.Path(), TextFile::Mode::Read));  // a folder
  EXPECT_TRUE(f.Close());
}

// ReadInt16 takes one field. A field that is not a number, or lies outside -32768 to 32767 (70000
// here), gives no value but is still used up, since the next read moves on.
TEST(TextFile, ReadsIntegers) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Write("n.txt", "1\r\n0\r\n-3\r\nabc\r\n70000\r\n"), TextFile::Mode::Read));
  EXPECT_EQ(f.ReadInt16(), 1);
  EXPECT_EQ(f.ReadInt16(), 0);
  EXPECT_EQ(f.ReadInt16(), -3);
  EXPECT_FALSE(f.ReadInt16());  // not a number
  EXPECT_FALSE(f.ReadInt16());  // out of range
}

// ReadLine ignores commas and quotes and returns the line without its break; the next read starts
// on the following line.
TEST(TextFile, ReadLineTakesTheWholeLine) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Write("l.txt", "\"say\", hi\r\nnext\r\n"), TextFile::Mode::Read));
  EXPECT_EQ(f.ReadLine(), "\"say\", hi");
  EXPECT_EQ(f.ReadField(), "next");
}

// Write adds no line break and WriteLine adds CRLF, so "a", "b" and "" give "ab\r\n\r\n". The
// shorter result shows the old content is replaced as a whole, not overwritten in place.
TEST(TextFile, WriteProducesCrLfLinesAndReplacesWhole) {
  TempDir dir;
  const std::string path = dir.Write("w.txt", "old content that is longer\r\n");
  TextFile f;
  ASSERT_TRUE(f.Open(path, TextFile::Mode::Write));
  f.Write("a");
  f.WriteLine("b");
  f.WriteLine("");
  ASSERT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("w.txt"), "ab\r\n\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"w.txt"});  // no temporary left behind
}

// Bytes above 0x7F are written exactly as given, with no re-encoding.
TEST(TextFile, BytesGoOutUnchanged) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "b.txt", TextFile::Mode::Write));
  f.WriteLine("caf\xE9 \x80");
  ASSERT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("b.txt"), "caf\xE9 \x80\r\n");
}

// Only Close puts the new text in place; destroying an open writer drops both the text and its
// temporary.
TEST(TextFile, UnfinishedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.Write("keep.txt", "precious\r\n");
  {
    TextFile f;
    ASSERT_TRUE(f.Open(path, TextFile::Mode::Write));
    f.WriteLine("half");
  }  // destroyed without Close
  EXPECT_EQ(dir.Read("keep.txt"), "precious\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.txt"});
}

// Write mode fails at Open when the folder does not exist or when the target is itself a folder.
TEST(TextFile, WriteFailsForMissingFolderOrAFolderAsTarget) {
  TempDir dir;
  TextFile f;
  EXPECT_FALSE(f.Open(dir.Path() + "nofolder/x.txt", TextFile::Mode::Write));
  std::filesystem::create_directory(dir.Path() + "sub.cfg");
  EXPECT_FALSE(f.Open(dir.Path() + "sub.cfg", TextFile::Mode::Write));  // a folder is no file
}

TEST(TextFile, WriteFailsForReadOnlyTarget) {
  TempDir dir;
  const std::string ro = dir.Write("ro.txt", "old\r\n");
  ::chmod(ro.c_str(), 0444);
  // The folder is handed over before switching user, so the other user may create entries there
  // and only the file's 0444 mode stands in the way.
  AsNobody::HandOver(dir.Path());
  {
    AsNobody nobody;
    // The folder is the user's to write in: only the file's mode refuses.
    ASSERT_EQ(::access(dir.Path().c_str(), W_OK | X_OK), 0);
    ASSERT_NE(::access(ro.c_str(), W_OK), 0);
    TextFile f;
    EXPECT_FALSE(f.Open(ro, TextFile::Mode::Write));
    EXPECT_FALSE(f.IsOpen());
  }
  // The old text and the lone entry show that the refused Open touched nothing.
  EXPECT_EQ(dir.Read("ro.txt"), "old\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ro.txt"});
}

// ---- what is not a regular file, or too large ----

class NotAFileToRead : public ::testing::TestWithParam<NonFile> {};

// Nothing waits on it, nothing reads it without end: it counts as a file
// that cannot be read, and one that cannot be written either.
TEST_P(NotAFileToRead, IsRefusedAtOnce) {
  const HangGuard guard;
  TempDir dir;
  const std::string path = dir.Path() + "config.cfg";
  ASSERT_TRUE(MakeNonFile(GetParam(), path));
  EXPECT_FALSE(TextFile::ReadAll(path));
  EXPECT_FALSE(TextFile::CanRead(path));
  TextFile f;
  EXPECT_FALSE(f.Open(path, TextFile::Mode::Read));
  // For TooLarge only the read paths are checked; Append and Write on it are left out.
  if (GetParam() != NonFile::TooLarge) {
    EXPECT_FALSE(f.Open(path, TextFile::Mode::Append));
    EXPECT_FALSE(f.Open(path, TextFile::Mode::Write));
  }
  // Close after nothing but failed Opens still succeeds.
  EXPECT_TRUE(f.Close());
}

INSTANTIATE_TEST_SUITE_P(TextFile, NotAFileToRead, ::testing::ValuesIn(halvorn::test::kAllNonFiles),
                         [](const auto& info) { return std::string(NonFileName(info.param)); });

// A file of exactly kMaxReadBytes bytes is read whole by ReadAll, and CanRead agrees that it is
// readable.
TEST(TextFile, AFileOfTheLargestSizeIsRead) {
  TempDir dir;
  const std::string path = dir.Path() + "big.cfg";
  ASSERT_TRUE(MakeNonFile(NonFile::TooLarge, path, TextFile::kMaxReadBytes - 1));
  const auto all = TextFile::ReadAll(path);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), TextFile::kMaxReadBytes);
  EXPECT_TRUE(TextFile::CanRead(path));
}

// A symbolic link is followed, and the file it points to is what gets read.
TEST(TextFile, ALinkToAFileIsReadAsTheFile) {
  TempDir dir;
  const std::string target = dir.Write("real.cfg", "a,b\r\n");
  std::filesystem::create_symlink(target, dir.Path() + "link.cfg");
  EXPECT_EQ(TextFile::ReadAll(dir.Path() + "link.cfg"), "a,b\r\n");
}

// ---- appending ----

TEST(TextFile, AppendCreatesOrExtends) {
  // Append creates the file when it is absent and otherwise writes after its end; both lines
  // arrive in order, each ending in CRLF.
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt", TextFile::Mode::Append));
  f.WriteLine("one");
  ASSERT_TRUE(f.Close());
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt", TextFile::Mode::Append));
  f.WriteLine("two");
  ASSERT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("a.txt"), "one\r\ntwo\r\n");
}

struct AppendCase {
  const char* name;
  bool exists;          // the file is there before
  // The old file is "echo hello\r\n", 12 bytes, so "before" below is 12 when it exists and 0 when
  // it does not.
  std::size_t fits;     // bytes of the appended text that fit before the limit
};

void PrintTo(const AppendCase& c, std::ostream* os) { *os << c.name; }

class FailedAppend : public ::testing::TestWithParam<AppendCase> {};

// An append that cannot be written whole leaves no part of itself: the file
// goes back to its old length, a file it created goes.
TEST_P(FailedAppend, LeavesTheFileAsItWas) {
  TempDir dir;
  const std::string old = "echo hello\r\n";
  const std::string path = dir.Path() + "autoexec.cfg";
  if (GetParam().exists) dir.Write("autoexec.cfg", old);
  const std::size_t before = GetParam().exists ? old.size() : 0;
  {
    // The limit caps the file at before + fits bytes. The appended text is 2 + 19 = 21 bytes, so
    // with fits 7 only part of it could land. The failure is reported by Close, which must then
    // undo whatever was written.
    const FileSizeLimit limit(before + GetParam().fits);
    TextFile f;
    ASSERT_TRUE(f.Open(path, TextFile::Mode::Append));
    f.Write("\r\n");
    f.WriteLine("exec Untitled.cfg");
    EXPECT_FALSE(f.Close());
  }
  if (GetParam().exists)
    EXPECT_EQ(dir.Read("autoexec.cfg"), old);
  else
    EXPECT_FALSE(dir.Exists("autoexec.cfg"));
}

INSTANTIATE_TEST_SUITE_P(TextFile, FailedAppend,
                         ::testing::Values(AppendCase{"existing_none_fits", true, 0},
                                           AppendCase{"existing_part_fits", true, 7},
                                           AppendCase{"created_none_fits", false, 0},
                                           AppendCase{"created_part_fits", false, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, ACompletedAppendCanBeTakenBack) {
  TempDir dir;
  dir.Write("config.cfg", "unbindall\r\n");
  // config.cfg exists beforehand and autoexec.cfg does not. Unappend cuts the first back to its
  // marked length and removes the second, since the append created it.
  for (const std::string name : {"config.cfg", "autoexec.cfg"}) {
    TextFile f;
    ASSERT_TRUE(f.Open(dir.Path() + name, TextFile::Mode::Append));
    // The mark is taken before any write, so it records where the append began.
    const TextFile::AppendMark mark = f.Mark();
    f.WriteLine("exec x.cfg");
    ASSERT_TRUE(f.Close());
    EXPECT_TRUE(TextFile::Unappend(mark));
  }
  EXPECT_EQ(dir.Read("config.cfg"), "unbindall\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"config.cfg"});
}

// ---- replacing a file: permissions, a killed writer, leftovers ----

struct ModeCase {
  // The permission bits given to the old file before the write.
  const char* name;
  int oldMode;  // -1: no old file
  mode_t umask;
  int expected;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ReplacedMode : public ::testing::TestWithParam<ModeCase> {};

// A rewritten file keeps the old one's permissions; a new one gets those
// of any new file.
TEST_P(ReplacedMode, IsCarriedOver) {
  TempDir dir;
  const std::string path = dir.Path() + "script.cfg";
  if (GetParam().oldMode >= 0) {
    dir.Write("script.cfg", "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(GetParam().oldMode)), 0);
  }
  // The umask is restored before the asserts, so a failure cannot leave the changed mask for later
  // tests. A new file gets 0666 less the mask: 022 gives 0644 and 077 gives 0600.
  const mode_t mask = ::umask(GetParam().umask);
  TextFile f;
  const bool opened = f.Open(path, TextFile::Mode::Write);
  f.WriteLine("new");
  const bool closed = f.Close();
  ::umask(mask);
  ASSERT_TRUE(opened && closed);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The old file's bits win over the umask, so 0604 survives a 077 mask.
  EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(GetParam().expected));
  EXPECT_EQ(dir.Read("script.cfg"), "new\r\n");
}

INSTANTIATE_TEST_SUITE_P(TextFile, ReplacedMode,
                         ::testing::Values(ModeCase{"script_0640", 0640, 022, 0640},
                                           ModeCase{"private_0600", 0600, 022, 0600},
                                           ModeCase{"odd_0604", 0604, 077, 0604},
                                           ModeCase{"new_umask_022", -1, 022, 0644},
                                           ModeCase{"new_umask_077", -1, 077, 0600}),
                         [](const auto& info) { return std::string(info.param.name); });

// When the old file's permissions cannot be given to the new one, the old
// file stays, whole and with its permissions, and nothing is left beside it.
TEST(TextFile, PermissionsThatCannotBeCarriedOverFailTheWrite) {
  TempDir dir;
  const std::string path = dir.Write("script.cfg", "old\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // RunInChild runs the writer in a child under RefuseModeChange, so giving the new file 0640
  // fails; the child returns 1 for a failed Open or Close.
  const int written = RunInChild(
      [&] {
        TextFile f;
        if (!f.Open(path, TextFile::Mode::Write)) return 1;
        f.WriteLine("new");
        return f.Close() ? 0 : 1;
      },
      halvorn::test::RefuseModeChange());
  EXPECT_EQ(written, 1);
  EXPECT_EQ(dir.Read("script.cfg"), "old\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"script.cfg"});
}

// A writer killed half-way through a large file: the old file whole, and no
// file of the writer's anywhere.
TEST(TextFile, AKilledWriteLeavesNothingBehind) {
  TempDir dir;
  const std::string path = dir.Write("script.cfg", "old\r\n");
  const int status = RunInChild([&] {
    TextFile f;
    if (!f.Open(path, TextFile::Mode::Write)) return 1;
    // 4 << 20 is 4 MiB of 'x'. SIGKILL runs no destructors, so a single entry afterwards means the
    // writer's data never sat under a name in the folder.
    f.Write(std::string(4 << 20, 'x'));  // goes to the disk before the kill
    ::raise(SIGKILL);
    return 2;
  });
  // 128 + SIGKILL is the status RunInChild reports for a child killed by that signal.
  EXPECT_EQ(status, 128 + SIGKILL);
  EXPECT_EQ(dir.Read("script.cfg"), "old\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"script.cfg"});
}

// Where every temporary file has a name, a killed writer leaves its file;
// the next write in that folder removes it.
TEST(TextFile, WithoutUnnamedFilesAKilledWritersLeftoverGoesAtTheNextWrite) {
  TempDir dir;
  const std::string path = dir.Write("script.cfg", "old\r\n");
  // With unnamed temporaries refused, the writer has to use a named one in the folder, which the
  // kill then leaves behind.
  const auto noUnnamedFiles = halvorn::test::RefuseTmpfileOpen();
  const int killed = RunInChild(
      [&] {
        TextFile f;
        if (!f.Open(path, TextFile::Mode::Write)) return 1;
        f.Write(std::string(4 << 20, 'x'));
        ::raise(SIGKILL);
        return 2;
      },
      noUnnamedFiles);
  EXPECT_EQ(killed, 128 + SIGKILL);
  EXPECT_EQ(dir.Entries().size(), 2u);  // the script and the killed writer's file

  // Saving a different file in the same folder is enough to remove the leftover, and script.cfg
  // keeps its old text.
  const int saved = RunInChild(
      [&] {
        TextFile f;
        if (!f.Open(dir.Path() + "other.cfg", TextFile::Mode::Write)) return 1;
        f.WriteLine("new");
        return f.Close() ? 0 : 1;
      },
      noUnnamedFiles);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"other.cfg", "script.cfg"}));
  EXPECT_EQ(dir.Read("other.cfg"), "new\r\n");
  EXPECT_EQ(dir.Read("script.cfg"), "old\r\n");
}

// kind decides what is placed at entry; removed says whether a write in the same folder should
// delete it.
struct LeftoverCase {
  const char* name;
  std::string entry;
  enum { File, LockedFile, Folder, Link } kind;
  bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

class Leftover : public ::testing::TestWithParam<LeftoverCase> {};

// Only a file of our own temporary name that no writer holds is removed.
TEST_P(Leftover, IsRemovedOnlyWhenItIsOursAndUnheld) {
  TempDir dir;
  const LeftoverCase& c = GetParam();
  const std::string entry = dir.Path() + c.entry;
  int held = -1;
  switch (c.kind) {
    case LeftoverCase::File: dir.Write(c.entry, "left\r\n"); break;
    case LeftoverCase::LockedFile:
      dir.Write(c.entry, "being written\r\n");
      // An exclusive flock stands for a live writer. It is held until after Close, so the cleanup
      // sees it locked.
      held = ::open(entry.c_str(), O_RDONLY);
      ASSERT_EQ(::flock(held, LOCK_EX), 0);
      break;
    case LeftoverCase::Folder: std::filesystem::create_directory(entry); break;
    case LeftoverCase::Link: std::filesystem::create_symlink(dir.Write("target.txt", "t"), entry); break;
  }
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "script.cfg", TextFile::Mode::Write));
  f.WriteLine("new");
  ASSERT_TRUE(f.Close());
  if (held >= 0) ::close(held);
  // symlink_status keeps a link from being followed, so the test checks whether the entry itself
  // still exists.
  EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(entry)), !c.removed);
  EXPECT_EQ(dir.Read("script.cfg"), "new\r\n");
}

// A leftover's name is ".halvorn-" followed by exactly six letters or digits. Five or seven
// characters, an underscore or a missing leading dot keep it. ".halvorn-Folder" and
// ".halvorn-LinkTo" fit the name, so only their kind spares them.
INSTANTIATE_TEST_SUITE_P(
    TextFile, Leftover,
    ::testing::Values(LeftoverCase{"ours_unheld", ".halvorn-Ab12Cd", LeftoverCase::File, true},
                      LeftoverCase{"ours_held", ".halvorn-Ab12Cd", LeftoverCase::LockedFile, false},
                      LeftoverCase{"five_letters", ".halvorn-Ab12C", LeftoverCase::File, false},
                      LeftoverCase{"seven_letters", ".halvorn-Ab12Cd7", LeftoverCase::File, false},
                      LeftoverCase{"other_letters", ".halvorn-Ab_2Cd", LeftoverCase::File, false},
                      LeftoverCase{"not_hidden", "halvorn-Ab12Cd", LeftoverCase::File, false},
                      LeftoverCase{"a_folder", ".halvorn-Folder", LeftoverCase::Folder, false},
                      LeftoverCase{"a_link", ".halvorn-LinkTo", LeftoverCase::Link, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, PathsAreCp1252) {
  TempDir dir;
  TextFile f;
  // The path is given as Windows-1252 bytes; on disk the name is in UTF-8, with 0xF6 becoming 0xC3
  // 0xB6.
  ASSERT_TRUE(f.Open(dir.Path() + "J\xF6rg.cfg", TextFile::Mode::Write));  // ö in Windows-1252
  f.WriteLine("x");
  ASSERT_TRUE(f.Close());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(dir.Path() + "J\xC3\xB6rg.cfg")));
}

}  // namespace
