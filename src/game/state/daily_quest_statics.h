#pragma once
// Which quest each of the three daily-quest slots shows (0 or 1); kept in the save file.

#include "game/state/process_statics.h"

struct DailyQuestStatics {
  int randomQuest01 = 0;
  int randomQuest02 = 0;
  int randomQuest03 = 0;
};

inline DailyQuestStatics DailyQuest;
inline const StaticsReset kDailyQuestReset{[] { DailyQuest = {}; }};
