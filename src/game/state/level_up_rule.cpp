#include "game/state/level_up_rule.h"

float LevelUpFactor(int playerLevel) {
  if (playerLevel <= 9) return 2.0f;
  if (playerLevel <= 19) return 1.15f;
  if (playerLevel <= 29) return 1.04f;
  if (playerLevel <= 39) return 1.02f;
  if (playerLevel <= 49) return 1.01f;
  return 1.005f;
}

float ApplyLevelUp(PlayerStatsRecord& stats) {
  const float factor = LevelUpFactor(stats.playerLevel);
  // A target of 0 or less (a damaged save) would never stop levelling up.
  while (stats.playerTargetXp > 0 && stats.playerXp >= stats.playerTargetXp) {
    stats.playerLevel += 1;
    stats.playerXp -= stats.playerTargetXp;
    stats.playerTargetXp *= factor;
  }
  return factor;
}
