// The star reward: one star for finishing, one for a clean run, one for beating the clock, with
// the clock read from the previous win's stored time.

#include <gtest/gtest.h>

#include "game/level/you_win_star_reward.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"
#include "game/level/level_test_support.h"

namespace {

class StarRewardTest : public leveltest::LevelTest {
 protected:
  struct Reward {
    YouWinStarReward* reward;
    engine::GameObject *s1, *s2, *s3;
  };
  // The reward object with its three star images, inactive until earned.
  Reward MakeReward() {
    engine::GameObject& o = Object("StarReward");
    Reward r{&o.AddComponent<YouWinStarReward>(), &o.AddChild("Star1"), &o.AddChild("Star2"), &o.AddChild("Star3")};
    for (engine::GameObject* s : {r.s1, r.s2, r.s3}) s->SetActive(false);
    r.reward->star1 = r.s1->GetHandle();
    r.reward->star2 = r.s2->GetHandle();
    r.reward->star3 = r.s3->GetHandle();
    SaveManager::saveAfterAction = false;
    return r;
  }
};

TEST_F(StarRewardTest, PaysByCleanRunAndStoredTime) {
  const struct {
    const char* what;
    bool deadCheck;
    int timeStore;
    int stars;
    bool star1, star2, star3;
  } cases[] = {
      {"clean, under the mark", false, 99, 3, true, true, true},
      {"clean, at the mark", false, 100, 2, true, true, false},
      {"clean, over the mark", false, 130, 2, true, true, false},
      {"second life, under the mark", true, 0, 2, true, true, false},
      {"second life, over the mark", true, 101, 1, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessStatics();
    Reward r = MakeReward();
    EXPECT_EQ(YouWinStarReward::instance.Get(), r.reward);
    LevelFinishTrueFalse.playerFinishLevel = true;
    PlayerStats.playerStars = 4;
    PlayerStats.playerDeadCheckStar = c.deadCheck;
    YouWinStarReward::timeStore = c.timeStore;
    r.reward->GiveStarReward();
    r.reward->GiveStarReward();  // guarded: a second call pays nothing more
    EXPECT_EQ(PlayerStats.playerStars, 4 + c.stars);
    EXPECT_EQ(r.s1->activeSelf(), c.star1);
    EXPECT_EQ(r.s2->activeSelf(), c.star2);
    EXPECT_EQ(r.s3->activeSelf(), c.star3);
    EXPECT_TRUE(SaveManager::saveAfterAction);
  }
}

TEST_F(StarRewardTest, NothingBeforeTheLevelIsFinished) {
  Reward r = MakeReward();
  r.reward->GiveStarReward();
  EXPECT_EQ(PlayerStats.playerStars, 0);
  EXPECT_FALSE(r.s1->activeSelf());
}

}  // namespace
