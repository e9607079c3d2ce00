#pragma once
// One registry that puts every process-wide static back to its launch value.
//
// Next to every static the game keeps, register how to reset it:
//
//   inline PlayerStatsRecord PlayerStats;
//   inline const StaticsReset kPlayerStatsReset{[] { PlayerStats = {}; }};
//
// Class statics do the same next to their declaration:
//
//   class SaveManager { public: static inline bool saveAfterAction = true; ... };
//   inline const StaticsReset kSaveManagerReset{[] { SaveManager::saveAfterAction = true; }};
//
// A per-run flag is a field of LevelRun with a row in its table instead (level_run_elements.h):
// that table resets it.
//
// Tests call ResetProcessStatics() between cases; the game itself never needs it.

struct StaticsReset {
  explicit StaticsReset(void (*fn)());
};

void ResetProcessStatics();
