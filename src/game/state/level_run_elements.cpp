#include "game/state/level_run_elements.h"

#include <array>

#include "game/state/dev_options.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"

namespace {

using LR = LevelRunRecord;
using LF = LevelFinishTrueFalseRecord;
using PS = PlayerStatsRecord;
using DO = game::DevOptions;

template <class Record, class T>
LevelRunElement Row(std::string_view name, Record& record, T Record::*member, AtLevelButton atLevelButton,
                    InReplay inReplay = InReplay::Always) {
  static const Record launch{};
  return {name, RunField<T>{&(record.*member), launch.*member}, atLevelButton, inReplay};
}

constexpr AtLevelButton kKept = AtLevelButton::Kept;
constexpr AtLevelButton kCleared = AtLevelButton::Cleared;

// What the save file leaves out: the level being started and its per-level flags, the difficulty
// bases and how many passes they hold, the simulation switch, the boss of a practice run and
// where the how-to-play level stands. A replay keeps them in this order.
const std::array<LevelRunElement, 29>& Table() {
  static const std::array<LevelRunElement, 29> table{{
      Row("levelNumber", LevelFinishTrueFalse, &LF::levelNumber, kKept),
      Row("levelXStorage", LevelFinishTrueFalse, &LF::levelXStorage, kKept),
      Row("playerFinishLevel", LevelFinishTrueFalse, &LF::playerFinishLevel, kCleared),
      Row("moveMoneyScTextToMiddle", LevelFinishTrueFalse, &LF::moveMoneyScTextToMiddle, kCleared),
      Row("gameBossBaseHealth", LevelFinishTrueFalse, &LF::gameBossBaseHealth, kKept),
      Row("enemyBubbleBaseHealth", LevelFinishTrueFalse, &LF::enemyBubbleBaseHealth, kKept),
      Row("poisonCloudBaseHealth", LevelFinishTrueFalse, &LF::poisonCloudBaseHealth, kKept),
      Row("playerBubbleCoinScore", PlayerStats, &PS::playerBubbleCoinScore, kCleared),
      Row("playerDead", PlayerStats, &PS::playerDead, kCleared),
      Row("playerDeadCheckStar", PlayerStats, &PS::playerDeadCheckStar, kCleared),
      Row("levelToBeat", LevelRun, &LR::levelToBeat, kKept),
      Row("gameTimer", LevelRun, &LR::gameTimer, kCleared),
      Row("timeStore", LevelRun, &LR::timeStore, kKept),
      Row("pauseUnPauseGame", LevelRun, &LR::pauseUnPauseGame, kCleared),
      Row("stopDeathCountdown", LevelRun, &LR::stopDeathCountdown, kCleared),
      Row("moveDoubleSpeed", LevelRun, &LR::moveDoubleSpeed, kCleared),
      Row("blackHoleNumber", LevelRun, &LR::blackHoleNumber, kKept),
      Row("glueDetected", LevelRun, &LR::glueDetected, kCleared),
      Row("destroyPlayer", LevelRun, &LR::destroyPlayer, kCleared),
      Row("playerCanMove", LevelRun, &LR::playerCanMove, kCleared),
      Row("bossDestoyedTurnOffCollider", LevelRun, &LR::bossDestoyedTurnOffCollider, kCleared),
      Row("playerCanShoot", LevelRun, &LR::playerCanShoot, kCleared),
      Row("invulnerable", game::devOptions, &DO::invulnerable, kKept),
      Row("boss", game::devOptions, &DO::boss, kKept),
      Row("htpPlayerCanShoot", LevelRun, &LR::htpPlayerCanShoot, kKept),
      Row("timesTapedSc", LevelRun, &LR::timesTapedSc, kKept),
      // A skill left running when its battle was left stays on into the how-to-play level.
      Row("prGreenShoot", PlayerStats, &PS::prGreenShoot, kCleared, InReplay::Added),
      Row("prRedShoot", PlayerStats, &PS::prRedShoot, kCleared, InReplay::Added),
      Row("shieldDeploy", PlayerStats, &PS::shieldDeploy, kCleared, InReplay::Added),
  }};
  return table;
}

}  // namespace

std::span<const LevelRunElement> LevelRunElements() { return Table(); }

void SetToLaunchValue(const LevelRunElement& element) {
  std::visit([](const auto& f) { *f.value = f.launch; }, element.field);
}
