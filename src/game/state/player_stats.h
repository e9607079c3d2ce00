#pragma once
// The player's progress, currencies, upgrades, settings, daily counters and per-level flags.

#include <array>

#include "game/state/process_statics.h"

struct PlayerStatsRecord {
  int playerLevel = 1;
  // XP still to be spent on levels, not a lifetime total, since ApplyLevelUp subtracts the target
  // at each level gained.
  float playerXp = 0;
  // Must stay above 0, or ApplyLevelUp grants no levels. From the starting values, 3500 XP gives
  // level 2 with 2500 left and a target of 2000, then level 3 with 500 left and a target of 4000.
  float playerTargetXp = 1000;
  float playerBubbleCoin = 10000;
  float playerBubbleCoinScore = 0;
  float playerBlueGemstone = 10;
  int playerType = 1;
  int chosenplayerType = 1;
  // Skin 1 starts as owned, which matches the starting value 1 of playerType and chosenplayerType.
  bool playerType01 = true;
  bool playerType02 = false;
  bool playerType03 = false;
  bool playerType04 = false;
  bool playerType05 = false;
  bool playerType06 = false;
  int playerStars = 0;
  bool playerDead = false;
  bool playerDeadCheckStar = false;
  int dailyEnemyDestroyCountQuest01 = 0;
  int dailyWatchAdCountQuest02 = 0;
  int dailyPassLevelCountQuest03 = 0;
  int dailyDestroyGamebossQuest04 = 0;
  int dailyUseBlueGemstonesQuest05 = 0;
  int dailyUserBothSkillsQuest06 = 0;
  // Targets start at 0, so they need real values before progress is compared with them: a count of
  // 0 already equals a target of 0.
  int dailyEnemyDestroyCountTargetQuest01 = 0;
  int dailyWatchAdsTargetQuest02 = 0;
  int dailyLevelPassTargetQuest03 = 0;
  int dailyDestroyGamebossTargetQuest04 = 0;
  int dailyUseBlueGemstonesTargetQuest05 = 0;
  int dailyUserBothSkillsTargetQuest06 = 0;
  bool dailyQuestCollected01 = false;
  bool dailyQuestCollected02 = false;
  bool dailyQuestCollected03 = false;
  bool dailyQuestCollected04 = false;
  bool dailyQuestCollected05 = false;
  bool dailyQuestCollected06 = false;
  int ads5PerDay = 5;
  int playerBlueAttMin = 1;
  int playerBlueAttMax = 3;
  // Starts at 1.0001, not 1.0: existing saves and the upgrade display carry that value.
  float playerGreenAttSec = 1.0001f;
  float playerRedAttSec = 1.0001f;
  int playerShieldSec = 6;
  int bluePrUpTimes = 1;
  int redPrUpTimes = 1;
  int greenPrUpTimes = 1;
  bool prGreenShoot = false;
  bool prRedShoot = false;
  bool shieldDeploy = false;
  float poisonActiveDuration = 10;
  float poisonDoDamageIntervals = 2;
  bool phoneVibrateOnOff = true;
  bool phoneSoundOnOff = true;
  bool howToPlayOnOff = true;
  bool googlePlayOnOff = true;
  float greenPrPoisonActiveTime = 20;
  // In the enemy pairs from here on, destroy counts start at 0 and pass counts at 1. They have no
  // lookup table, so code reaches them by name.
  int blackEnemyDestroyCount = 0;
  int blackEnemyPassCount = 1;
  int blueEnemyDestroyCount = 0;
  int blueEnemyPassCount = 1;
  int cancelEnemyDestroyCount = 0;
  int cancelEnemyPassCount = 1;
  int goldEnemyDestroyCount = 0;
  int goldEnemyPassCount = 1;
  int greenEnemyDestroyCount = 0;
  int greenEnemyPassCount = 1;
  int lightningEnemyDestroyCount = 0;
  int lightningEnemyPassCount = 1;
  int orangeEnemyDestroyCount = 0;
  int orangeEnemyPassCount = 1;
  int pinkEnemyDestroyCount = 0;
  int pinkEnemyPassCount = 1;
  int purpleEnemyDestroyCount = 0;
  int purpleEnemyPassCount = 1;
  int redEnemyDestroyCount = 0;
  int redEnemyPassCount = 1;

  bool operator==(const PlayerStatsRecord&) const = default;
};

inline PlayerStatsRecord PlayerStats;
// Overwrites the record in place, so references obtained from the accessors stay valid and show
// the default values.
inline const StaticsReset kPlayerStatsReset{[] { PlayerStats = {}; }};

// Numbered fields by number, for code that loops over them. Out-of-range numbers abort.
inline constexpr std::array kPlayerTypeOwnedFields{&PlayerStatsRecord::playerType01, &PlayerStatsRecord::playerType02,
                                                   &PlayerStatsRecord::playerType03, &PlayerStatsRecord::playerType04,
                                                   &PlayerStatsRecord::playerType05, &PlayerStatsRecord::playerType06};
// The count, target and collected tables must list the quests in the same order, because one quest
// number indexes all three. Their length is deduced, so a missing entry shortens the table and the
// highest number is then rejected by at().
inline constexpr std::array kDailyQuestCountFields{
    &PlayerStatsRecord::dailyEnemyDestroyCountQuest01, &PlayerStatsRecord::dailyWatchAdCountQuest02,
    &PlayerStatsRecord::dailyPassLevelCountQuest03,    &PlayerStatsRecord::dailyDestroyGamebossQuest04,
    &PlayerStatsRecord::dailyUseBlueGemstonesQuest05,  &PlayerStatsRecord::dailyUserBothSkillsQuest06};
inline constexpr std::array kDailyQuestTargetFields{
    &PlayerStatsRecord::dailyEnemyDestroyCountTargetQuest01, &PlayerStatsRecord::dailyWatchAdsTargetQuest02,
    &PlayerStatsRecord::dailyLevelPassTargetQuest03,         &PlayerStatsRecord::dailyDestroyGamebossTargetQuest04,
    &PlayerStatsRecord::dailyUseBlueGemstonesTargetQuest05,  &PlayerStatsRecord::dailyUserBothSkillsTargetQuest06};
inline constexpr std::array kDailyQuestCollectedFields{
    &PlayerStatsRecord::dailyQuestCollected01, &PlayerStatsRecord::dailyQuestCollected02,
    &PlayerStatsRecord::dailyQuestCollected03, &PlayerStatsRecord::dailyQuestCollected04,
    &PlayerStatsRecord::dailyQuestCollected05, &PlayerStatsRecord::dailyQuestCollected06};

// Skin 1 … 6 owned (`playerType01` … `playerType06`).
inline bool& PlayerTypeOwned(int skin) { return PlayerStats.*kPlayerTypeOwnedFields.at(skin - 1); }
// Daily quest 1 … 6: progress counter, target and collected flag.
inline int& DailyQuestCount(int quest) { return PlayerStats.*kDailyQuestCountFields.at(quest - 1); }
// Quest 3 reads index 2, dailyLevelPassTargetQuest03. The matching counter is
// dailyPassLevelCountQuest03, so the names cannot be derived from one another.
inline int& DailyQuestTarget(int quest) { return PlayerStats.*kDailyQuestTargetFields.at(quest - 1); }
inline bool& DailyQuestCollected(int quest) { return PlayerStats.*kDailyQuestCollectedFields.at(quest - 1); }
