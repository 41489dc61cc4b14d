#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AppendedFile.h"
#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "RefusedSync.h"
#include "TempDir.h"

using halvorn::AppendedFile;
using halvorn::AppendMark;
using halvorn::AppendResult;
using halvorn::test::FileSizeLimit;
using halvorn::test::RefuseSync;
using halvorn::test::RunInChild;
using halvorn::test::Synced;
using halvorn::test::TempDir;

namespace halvorn {
void PrintTo(AppendResult r, std::ostream* os) {
  *os << (r == AppendResult::Written ? "Written" : r == AppendResult::Undone ? "Undone" : "Left");
}
}  // namespace halvorn

namespace {

TEST(AppendedFile, AppendCreatesOrExtends) {
  TempDir dir;
  AppendedFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt"));
  f.WriteLine("one");
  ASSERT_EQ(f.Close(), AppendResult::Written);
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt"));
  f.WriteLine("two");
  ASSERT_EQ(f.Close(), AppendResult::Written);
  EXPECT_EQ(f.Mark().appended, "two\r\n");
  EXPECT_EQ(dir.Read("a.txt"), "one\r\ntwo\r\n");
}

// What goes wrong with an append: the disk fills up after `fits` bytes of
// it, or refuses to sync the file, or the folder of a file it made.
struct AppendCase {
  const char* name;
  bool exists;       // the file is there before
  std::size_t fits;  // bytes of the appended text that fit before the limit
  enum { DiskFull, FileNotSynced, FolderNotSynced } fault = DiskFull;
};

void PrintTo(const AppendCase& c, std::ostream* os) { *os << c.name; }

class FailedAppend : public ::testing::TestWithParam<AppendCase> {};

// An append that cannot be written whole leaves no part of itself: the file
// goes back to its old length, a file it created goes.
TEST_P(FailedAppend, LeavesTheFileAsItWas) {
  const AppendCase& c = GetParam();
  TempDir dir;
  const std::string old = "echo hello\r\n";
  const std::string path = dir.Path() + "autoexec.cfg";
  if (c.exists) dir.Write("autoexec.cfg", old);
  const std::size_t before = c.exists ? old.size() : 0;
  const int result = RunInChild([&] {
    const FileSizeLimit limit(c.fault == AppendCase::DiskFull ? before + c.fits : RLIM_INFINITY);
    std::optional<RefuseSync> refuse;
    if (c.fault != AppendCase::DiskFull)
      refuse.emplace(c.fault == AppendCase::FolderNotSynced ? Synced::Folders : Synced::Files);
    AppendedFile f;
    if (!f.Open(path)) return 10;
    f.Write("\r\n");
    f.WriteLine("exec Untitled.cfg");
    return static_cast<int>(f.Close());
  });
  EXPECT_EQ(result, static_cast<int>(AppendResult::Undone));
  if (c.exists)
    EXPECT_EQ(dir.Read("autoexec.cfg"), old);
  else
    EXPECT_FALSE(dir.Exists("autoexec.cfg"));
}

INSTANTIATE_TEST_SUITE_P(AppendedFile, FailedAppend,
                         ::testing::Values(AppendCase{"existing_none_fits", true, 0},
                                           AppendCase{"existing_part_fits", true, 7},
                                           AppendCase{"created_none_fits", false, 0},
                                           AppendCase{"created_part_fits", false, 7},
                                           AppendCase{"existing_not_synced", true, 0, AppendCase::FileNotSynced},
                                           AppendCase{"created_not_synced", false, 0, AppendCase::FileNotSynced},
                                           // The file is on the disk, its name in the folder is not.
                                           AppendCase{"created_folder_not_synced", false, 0,
                                                      AppendCase::FolderNotSynced}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that may only grow (an append-only file) cannot be cut back: the
// append says what it left there, and that is what the file now ends with.
TEST(AppendedFile, WhatCannotBeCutBackIsTold) {
  TempDir dir;
  const std::string old = "unbindall\r\n";
  dir.Write("config.cfg", old);
  const int status = RunInChild(
      [&] {
        AppendedFile f;
        {
          const FileSizeLimit limit(old.size() + 9);
          if (!f.Open(dir.Path() + "config.cfg")) return 10;
          f.Write("\r\n");
          f.WriteLine("exec autoexec.cfg");
          if (f.Close() != AppendResult::Left) return 11;
        }
        return f.Mark().appended == "\r\nexec au" ? 0 : 12;
      },
      halvorn::test::RefuseTruncate());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dir.Read("config.cfg"), old + "\r\nexec au");
}

// An append that is never closed is taken back too.
TEST(AppendedFile, AnUnclosedAppendIsTakenBack) {
  TempDir dir;
  dir.Write("config.cfg", "unbindall\r\n");
  {
    AppendedFile f;
    ASSERT_TRUE(f.Open(dir.Path() + "config.cfg"));
    f.WriteLine(std::string(100 << 10, 'x'));  // more than is held back before it goes out
  }
  EXPECT_EQ(dir.Read("config.cfg"), "unbindall\r\n");
}

// Appends `line` to the file `name` of `dir` and gives its mark.
AppendMark Appended(const TempDir& dir, const std::string& name, const std::string& line) {
  AppendedFile f;
  EXPECT_TRUE(f.Open(dir.Path() + name));
  f.WriteLine(line);
  EXPECT_EQ(f.Close(), AppendResult::Written);
  return f.Mark();
}

TEST(AppendedFile, ACompletedAppendCanBeTakenBack) {
  TempDir dir;
  dir.Write("config.cfg", "unbindall\r\n");
  for (const std::string name : {"config.cfg", "autoexec.cfg"})
    EXPECT_TRUE(AppendedFile::TakeBack(Appended(dir, name, "exec x.cfg")));
  EXPECT_EQ(dir.Read("config.cfg"), "unbindall\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"config.cfg"});
}

// Another file put in the appended file's place (a game that rewrites its
// config.cfg, say) is not the one to cut back or remove: the take-back
// fails and leaves it whole.
TEST(AppendedFile, TheTakeBackLeavesAnotherFileUnderTheNameAlone) {
  TempDir dir;
  dir.Write("config.cfg", "unbindall\r\n");
  const std::string rewritten = "// written by the game\r\nbind \"w\" \"+forward\"\r\n";
  for (const std::string name : {"config.cfg", "autoexec.cfg"}) {
    const AppendMark mark = Appended(dir, name, "exec x.cfg");
    const std::string other = dir.Write("other.tmp", rewritten);
    ASSERT_EQ(std::rename(other.c_str(), (dir.Path() + name).c_str()), 0);
    EXPECT_FALSE(AppendedFile::TakeBack(mark)) << name;
    EXPECT_EQ(dir.Read(name), rewritten) << name;
  }
}

struct ChangedCase {
  const char* name;
  void (*change)(const std::string& path);  // what befalls the file after our line
};

void PrintTo(const ChangedCase& c, std::ostream* os) { *os << c.name; }

void AddText(const std::string& path, const char* text) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  ASSERT_NE(f, nullptr);
  std::fputs(text, f);
  std::fclose(f);
}

void CutTo(const std::string& path, std::uintmax_t length) { std::filesystem::resize_file(path, length); }

class ChangedSinceTheAppend : public ::testing::TestWithParam<ChangedCase> {};

// Only a file that still ends with exactly what we added is cut back: text
// another writer added after ours, or a file cut or rewritten meanwhile, is
// left alone, and the take-back says it did not put the file back.
TEST_P(ChangedSinceTheAppend, IsLeftAlone) {
  for (const std::string name : {"config.cfg", "autoexec.cfg"}) {
    TempDir dir;
    dir.Write("config.cfg", "unbindall\r\n");
    const AppendMark mark = Appended(dir, name, "exec x.cfg");
    GetParam().change(dir.Path() + name);
    const std::string changed = dir.Read(name);
    EXPECT_FALSE(AppendedFile::TakeBack(mark)) << name;
    EXPECT_EQ(dir.Read(name), changed) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AppendedFile, ChangedSinceTheAppend,
    ::testing::Values(ChangedCase{"another_writer_added_a_line",
                                  [](const std::string& p) { AddText(p, "bind w +forward\r\n"); }},
                      ChangedCase{"cut_before_its_old_end",
                                  [](const std::string& p) { CutTo(p, p.ends_with("config.cfg") ? 4 : 0); }},
                      ChangedCase{"our_line_cut_in_half",
                                  [](const std::string& p) { CutTo(p, std::filesystem::file_size(p) - 6); }},
                      ChangedCase{"our_line_rewritten",
                                  [](const std::string& p) {
                                    const auto size = std::filesystem::file_size(p);
                                    CutTo(p, size - 12);
                                    AddText(p, "exec y.cfg\r\n");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
