#include "game/level/you_win_xp.h"

#include "game/state/dev_options.h"
#include "game/level/compact_number.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/reward.h"

// The screen shows the XP the win pays: none in a practice run.
void YouWinXp::Update() {
  const float reward = game::PracticeRun() ? 0.0f : static_cast<float>(LevelFinishTrueFalse.levelXStorage) * 1000.0f;
  if (engine::Label* label = xpWinText.Get()) label->SetText(GeneralNumberText(reward));
  if (LevelFinishTrueFalse.playerFinishLevel && number == 0) {
    number = 1;
    if (!game::PracticeRun()) Pay(engine(), Reward::Xp, reward, "level");
  }
}
