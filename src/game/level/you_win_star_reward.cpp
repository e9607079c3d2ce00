/*
 * Pays level stars one by one through Grant, whose guard flags let GiveStarReward run again
 * without paying the same star twice.
 */
#include "game/level/you_win_star_reward.h"

#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/reward.h"
#include "game/state/save_manager.h"

namespace {

void Grant(engine::Engine& engine, bool& guard, engine::Handle<engine::GameObject>& star) {
  if (guard) return;
  guard = true;
  // Only the picture needs the handle: the star is paid even when its object is gone.
  if (engine::GameObject* s = star.Get()) s->SetActive(true);
  Pay(engine, Reward::Stars, 1, "level");
}

}  // namespace

void YouWinStarReward::Awake() { instance = engine::GameObject::HandleOf(this); }

void YouWinStarReward::GiveStarReward() {
  const bool finished = LevelFinishTrueFalse.playerFinishLevel;
  if (finished) Grant(engine(), just1time1, star1);
  if (finished && !PlayerStats.playerDeadCheckStar) Grant(engine(), just1time2, star2);
  // Strictly below 100: a stored time of 99 earns the time star, 100 does not.
  if (finished && timeStore < 100) {
    // A second life costs the clean-run star; beating the clock earns star 2 back instead of star 3.
    if (PlayerStats.playerDeadCheckStar)
      Grant(engine(), just1time3, star2);
    else
      Grant(engine(), just1time4, star3);
  }
  SaveManager::saveAfterAction = true;
}
