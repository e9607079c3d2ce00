// The board's rate limits: a burst, then one request per refill, each key on its own.

#include <gtest/gtest.h>

#include "rate_limiter.h"

namespace {

using Clock = board::RateLimiter::Clock;

TEST(RateLimiter, ABurstThenTheRefillRateEachKeyOnItsOwn) {
  board::RateLimiter limit(2, 3);  // 2 a second, bursts of 3
  const Clock::time_point t0{};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.Allow("a", t0)) << i;
  EXPECT_FALSE(limit.Allow("a", t0));
  EXPECT_TRUE(limit.Allow("b", t0)) << "another key has its own bucket";
  EXPECT_FALSE(limit.Allow("a", t0 + std::chrono::milliseconds(400)));
  EXPECT_TRUE(limit.Allow("a", t0 + std::chrono::milliseconds(500)));
  EXPECT_FALSE(limit.Allow("a", t0 + std::chrono::milliseconds(500)));
  // A long pause refills no more than the burst.
  const Clock::time_point later = t0 + std::chrono::hours(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.Allow("a", later)) << i;
  EXPECT_FALSE(limit.Allow("a", later));
}

}  // namespace
