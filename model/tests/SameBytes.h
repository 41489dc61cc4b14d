#pragma once
// Test-only: two texts of any size compared so that a failure reads at once.
// GoogleTest's own report of two unequal strings prints both and a diff of
// their lines, which for texts of megabytes takes longer than the test may
// run; this one names their lengths and the first byte where they part,
// with a few bytes on either side.
//
//   EXPECT_PRED_FORMAT2(SameBytes, game.Read("config.cfg"), expected);
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace halvorn::test {

inline ::testing::AssertionResult SameBytes(const char* actualText, const char* expectedText,
                                            std::string_view actual, std::string_view expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const std::size_t at =
      static_cast<std::size_t>(std::mismatch(actual.begin(), actual.begin() + std::min(actual.size(), expected.size()),
                                             expected.begin())
                                   .first -
                               actual.begin());
  constexpr std::size_t kAround = 24;
  const std::size_t from = at > kAround ? at - kAround : 0;
  const auto near = [&](std::string_view text) {
    return ::testing::PrintToString(std::string(text.substr(std::min(from, text.size()), 2 * kAround)));
  };
  return ::testing::AssertionFailure() << actualText << " (" << actual.size() << " bytes) and " << expectedText << " ("
                                       << expected.size() << " bytes) part at byte " << at << ":\n  "
                                       << near(actual) << "\n  " << near(expected) << "\n(from byte " << from << ")";
}

}  // namespace halvorn::test
