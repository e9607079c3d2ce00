// A boss that appears in play counts as met for the Game info page, also after its rotation's
// defeat flags are cleared; a practice run leaves that record alone.

#include <gtest/gtest.h>

#include "boss_test_support.h"
#include "game/state/game_boss_met.h"

namespace {

using bosstest::BossTest;

TEST_F(BossTest, ABossInPlayIsMetUnlessItIsAPracticeRun) {
  for (const bool practice : {false, true}) {
    FreshStatics();
    game::devOptions.boss = practice ? 5 : -1;
    for (const int index : {0, 5}) {
      ASSERT_FALSE(GameBossMet(static_cast<std::size_t>(index)));
      BossFrame& boss = SpawnBoss(index);
      EXPECT_EQ(GameBossMet(static_cast<std::size_t>(index)), !practice) << "boss " << index;
      engine.Destroy(boss.gameObject());
      Frames(1);
    }
    EXPECT_FALSE(GameBossMet(1));
  }
  game::devOptions.boss = -1;
}

}  // namespace
