#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ConsoleReader.h"
#include "TempDir.h"

using halvorn::ForEachConsoleCommand;
using halvorn::kConsoleWordsKept;
using halvorn::test::TempDir;

namespace {

// A config.cfg of 8 MiB in one line of "x"x"x...: one command of millions
// of words. Its command is handed on with its first words only, so reading
// it needs no room for the rest.
TEST(ConsoleReader, AHostileCommandHandsOnItsFirstWordsOnly) {
  TempDir dir;
  std::string line = "bind \"k\" ";
  while (line.size() < (8u << 20)) line += "\"x\"x";
  const std::string path = dir.Write("config.cfg", line + "\r\nbind q +use\r\n");
  std::vector<std::vector<std::string>> commands;
  ASSERT_TRUE(ForEachConsoleCommand(path, [&](const std::vector<std::string_view>& words) {
    commands.emplace_back(words.begin(), words.end());
  }));
  ASSERT_EQ(commands.size(), 2u);
  ASSERT_EQ(commands[0].size(), kConsoleWordsKept);
  EXPECT_EQ(commands[0][0], "bind");
  EXPECT_EQ(commands[0][1], "k");
  EXPECT_EQ(commands[1], (std::vector<std::string>{"bind", "q", "+use"}));
}

}  // namespace
