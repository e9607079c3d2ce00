#include "engine/recycling_pool.h"

#include <gtest/gtest.h>

namespace pool = engine::recycling_pool;

TEST(RecyclingPool, AGivenBackBlockIsHandedOutAgainForItsSizeOnly) {
  void* block = pool::Allocate(100);
  pool::Free(block, 100);
  void* otherSize = pool::Allocate(300);
  void* sameSize = pool::Allocate(97);  // rounds to the same size as 100
  EXPECT_NE(otherSize, block);
  EXPECT_EQ(sameSize, block);
  pool::Free(sameSize, 97);
  pool::Free(otherSize, 300);
}

#if defined(__SANITIZE_ADDRESS__)
// A kept block is still the program's memory; a late use of one must be reported all the same.
TEST(RecyclingPoolDeathTest, AUseAfterGivingBackIsStillCaught) {
  EXPECT_DEATH(
      {
        auto* p = static_cast<volatile char*>(pool::Allocate(64));
        pool::Free(const_cast<char*>(p), 64);
        p[8] = 1;
      },
      "use-after-poison");
}
#endif
