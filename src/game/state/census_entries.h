#pragma once
// The ten entries of the enemy census, in the order the census runs through them: each colour's
// kill counter and stage in PlayerStats, and how the page names and paints it.

#include <array>
#include <string_view>

#include "engine/math.h"
#include "game/state/player_stats.h"

struct CensusEntry {
  std::string_view colour;   // the lower-case prefix of its object names: "black" → blackEnemyCollectButton
  std::string_view caption;  // "Black"
  int PlayerStatsRecord::*destroyCount;
  int PlayerStatsRecord::*passCount;
  engine::Color color;
};

inline constexpr int kCensusEntryCount = 10;

// Green comes before gold here, unlike the level director's colour order.
inline constexpr std::array<CensusEntry, kCensusEntryCount> kCensusEntries{{
    {"black", "Black", &PlayerStatsRecord::blackEnemyDestroyCount, &PlayerStatsRecord::blackEnemyPassCount, {70, 70, 90, 255}},
    {"blue", "Blue", &PlayerStatsRecord::blueEnemyDestroyCount, &PlayerStatsRecord::blueEnemyPassCount, {70, 140, 255, 255}},
    {"cancel", "Cancel", &PlayerStatsRecord::cancelEnemyDestroyCount, &PlayerStatsRecord::cancelEnemyPassCount, {200, 200, 220, 255}},
    {"green", "Green", &PlayerStatsRecord::greenEnemyDestroyCount, &PlayerStatsRecord::greenEnemyPassCount, {90, 220, 110, 255}},
    {"gold", "Gold", &PlayerStatsRecord::goldEnemyDestroyCount, &PlayerStatsRecord::goldEnemyPassCount, {255, 200, 50, 255}},
    {"lightning", "Lightning", &PlayerStatsRecord::lightningEnemyDestroyCount, &PlayerStatsRecord::lightningEnemyPassCount, {150, 230, 255, 255}},
    {"orange", "Orange", &PlayerStatsRecord::orangeEnemyDestroyCount, &PlayerStatsRecord::orangeEnemyPassCount, {255, 140, 40, 255}},
    {"pink", "Pink", &PlayerStatsRecord::pinkEnemyDestroyCount, &PlayerStatsRecord::pinkEnemyPassCount, {255, 120, 200, 255}},
    {"purple", "Purple", &PlayerStatsRecord::purpleEnemyDestroyCount, &PlayerStatsRecord::purpleEnemyPassCount, {160, 90, 230, 255}},
    {"red", "Red", &PlayerStatsRecord::redEnemyDestroyCount, &PlayerStatsRecord::redEnemyPassCount, {235, 60, 70, 255}},
}};

inline int& CensusKills(int entry) { return PlayerStats.*kCensusEntries.at(entry).destroyCount; }
inline int& CensusStage(int entry) { return PlayerStats.*kCensusEntries.at(entry).passCount; }
