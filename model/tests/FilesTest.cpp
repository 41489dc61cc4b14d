/*
 * Checks that the whole-file reader, the line reader, and the appending and replacing writers all
 * refuse each kind of non-file at once. It also checks that a file of exactly kMaxReadBytes is
 * still read, and that a symbolic link is read as its target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppendedFile.h"
#include "Files.h"
#include "NonFiles.h"
#include "ReplacedFile.h"
#include "TempDir.h"
#include "TextReader.h"

using halvorn::AppendedFile;
using halvorn::kMaxReadBytes;
using halvorn::ReplacedFile;
using halvorn::TextReader;
using halvorn::test::HangGuard;
using halvorn::test::NonFile;
using halvorn::test::TempDir;

namespace {

class NotAFileToRead : public ::testing::TestWithParam<NonFile> {};

// Nothing waits on it, nothing reads it without end: it counts as a file
// that cannot be read, and one that cannot be written either.
TEST_P(NotAFileToRead, IsRefusedAtOnce) {
  // The guard lives for the whole body, so every open below runs under it.
  const HangGuard guard;
  TempDir dir;
  const std::string path = dir.Path() + "config.cfg";
  ASSERT_TRUE(MakeNonFile(GetParam(), path));
  EXPECT_FALSE(halvorn::ReadWholeFile(path));
  EXPECT_FALSE(halvorn::CanReadFile(path));
  TextReader reader;
  EXPECT_FALSE(reader.Open(path));
  // For TooLarge only the reads are expected to fail, so the writers are not checked for it.
  if (GetParam() != NonFile::TooLarge) {
    AppendedFile appended;
    EXPECT_FALSE(appended.Open(path));
    ReplacedFile replaced;
    EXPECT_FALSE(replaced.Open(path));
  }
}

// Each kind in kAllNonFiles runs as its own case, named by NonFileName.
INSTANTIATE_TEST_SUITE_P(Files, NotAFileToRead, ::testing::ValuesIn(halvorn::test::kAllNonFiles),
                         [](const auto& info) { return std::string(NonFileName(info.param)); });

TEST(Files, AFileOfTheLargestSizeIsRead) {
  TempDir dir;
  const std::string path = dir.Path() + "big.cfg";
  // A parameter of kMaxReadBytes - 1 yields a file of kMaxReadBytes bytes, the largest size still
  // read.
  ASSERT_TRUE(MakeNonFile(NonFile::TooLarge, path, kMaxReadBytes - 1));
  const auto all = halvorn::ReadWholeFile(path);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), kMaxReadBytes);
  EXPECT_TRUE(halvorn::CanReadFile(path));
}

TEST(Files, ALinkToAFileIsReadAsTheFile) {
  TempDir dir;
  const std::string target = dir.Write("real.cfg", "a,b\r\n");
  std::filesystem::create_symlink(target, dir.Path() + "link.cfg");
  EXPECT_EQ(halvorn::ReadWholeFile(dir.Path() + "link.cfg"), "a,b\r\n");
}

}  // namespace
