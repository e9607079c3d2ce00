// The audio's own random choices: never the same variant twice running, and every variant heard.

#include <gtest/gtest.h>

#include <map>

#include "engine/audio_variation.h"

namespace {

TEST(AudioVariation, PicksEveryChoiceButNeverTheLastOneAgain) {
  struct Case {
    int count;
    int distinct;  // choices seen in many picks
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 5}}) {
    engine::AudioVariation v;
    std::map<int, int> seen;
    int last = -1;
    for (int i = 0; i < 500; ++i) {
      const int pick = v.Pick(c.count, last);
      ASSERT_GE(pick, 0);
      ASSERT_LT(pick, std::max(c.count, 1));
      if (c.count > 1) {
        ASSERT_NE(pick, last) << "pick " << i << " of " << c.count;
      }
      ++seen[pick];
      last = pick;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.distinct) << c.count;
    if (c.count > 2) {
      for (const auto& [pick, n] : seen) EXPECT_GT(n, 500 / c.count / 2) << "choice " << pick << " of " << c.count;
    }
  }
}

}  // namespace
