#pragma once
// Which bosses of the boss table the player has met: defeated in the current rotation (the
// saved flags) or seen in play since the game started.

#include <array>
#include <cstddef>

#include "game/state/level_finish_true_false.h"
#include "game/state/process_statics.h"

// Boss table index to the number of its defeat flag: 0 … 4 are bosses 01 … 05, 5 is boss 07.
inline constexpr std::array<int, 6> kGameBossNumbers{1, 2, 3, 4, 5, 7};

inline std::array<bool, kGameBossNumbers.size()> gameBossSeenInPlay{};
inline const StaticsReset kGameBossSeenReset{[] { gameBossSeenInPlay = {}; }};

// A completed rotation clears the defeat flags, so a boss seen this run stays met regardless.
inline bool GameBossMet(std::size_t index) {
  if (index >= kGameBossNumbers.size()) return false;
  return gameBossSeenInPlay[index] || GameBossWasDefeat(kGameBossNumbers[index]);
}
