#pragma once
// The level-up rule: turns collected XP into player levels.

#include "game/state/player_stats.h"

// Growth of the XP target per level-up, by the level band the player is in.
float LevelUpFactor(int playerLevel);

// Levels up while the XP reaches the target; one factor, chosen from the level at entry,
// serves every level-up of the call. Returns that factor.
float ApplyLevelUp(PlayerStatsRecord& stats = PlayerStats);
