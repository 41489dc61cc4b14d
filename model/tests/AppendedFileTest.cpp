#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "AppendedFile.h"
#include "FileSizeLimit.h"
#include "TempDir.h"

using halvorn::AppendedFile;
using halvorn::AppendMark;
using halvorn::test::FileSizeLimit;
using halvorn::test::TempDir;

namespace {

TEST(AppendedFile, AppendCreatesOrExtends) {
  TempDir dir;
  AppendedFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt"));
  f.WriteLine("one");
  ASSERT_TRUE(f.Close());
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt"));
  f.WriteLine("two");
  ASSERT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("a.txt"), "one\r\ntwo\r\n");
}

struct AppendCase {
  const char* name;
  bool exists;       // the file is there before
  std::size_t fits;  // bytes of the appended text that fit before the limit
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
    const FileSizeLimit limit(before + GetParam().fits);
    AppendedFile f;
    ASSERT_TRUE(f.Open(path));
    f.Write("\r\n");
    f.WriteLine("exec Untitled.cfg");
    EXPECT_FALSE(f.Close());
  }
  if (GetParam().exists)
    EXPECT_EQ(dir.Read("autoexec.cfg"), old);
  else
    EXPECT_FALSE(dir.Exists("autoexec.cfg"));
}

INSTANTIATE_TEST_SUITE_P(AppendedFile, FailedAppend,
                         ::testing::Values(AppendCase{"existing_none_fits", true, 0},
                                           AppendCase{"existing_part_fits", true, 7},
                                           AppendCase{"created_none_fits", false, 0},
                                           AppendCase{"created_part_fits", false, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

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
  const AppendMark mark = f.Mark();
  f.WriteLine(line);
  EXPECT_TRUE(f.Close());
  return mark;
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

}  // namespace
