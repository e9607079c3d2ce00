/*
 * Compares the tag lists and object names with texts written out by hand, so a changed letter, a
 * moved entry or a missing one makes a test fail. The lists are first checked whole, then for a
 * few tags that belong to one list and not the other, and last come the names whose spelling or
 * numbering is irregular.
 */
#include "game/state/tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Brings arrays of different lengths to one type that can be compared and printed. The views copy
// no characters and still point at the constants' own text.
template <std::size_t N>
std::vector<std::string_view> AsVector(const std::array<std::string_view, N>& a) {
  return {a.begin(), a.end()};
}

TEST(TagLists, HoldTheExactTextsInOrder) {
  const std::vector<std::string_view> enemyAndBoss{"blackEnemy",  "greenEnemy",      "redEnemy",    "blueEnemy",
                                                   "orangeEnemy", "lightningBubble", "purpleEnemy", "goldEnemy",
                                                   "pinkEnemy",   "cancelEnemy",     "gameBoss01"};
  // Order counts: cancelEnemy stands before goldEnemy here and in the next list, but after
  // pinkEnemy in the one above.
  const std::vector<std::string_view> destroyPlayer{
      "blackEnemy",      "greenEnemy",      "redEnemy",       "blueEnemy",   "orangeEnemy",
      "lightningBubble", "purpleEnemy",     "cancelEnemy",    "goldEnemy",   "pinkEnemy",
      "blueEnemySpikes", "blackHoleMiddle", "greenSmoke",     "gameBoss01",  "shuriken",
      "neonProjectile",  "bossPoisonCloud", "GameBoss03Bomb", "Boss05Spike", "Boss07Mine"};
  // Two entries, purpleShield and bossShield, are not in the player list; the other 16 are in
  // both.
  const std::vector<std::string_view> destroyProjectile{
      "blackEnemy",  "greenEnemy",      "redEnemy",   "blueEnemy",       "orangeEnemy",  "lightningBubble",
      "purpleEnemy", "cancelEnemy",     "goldEnemy",  "pinkEnemy",       "purpleShield", "gameBoss01",
      "shuriken",    "bossPoisonCloud", "bossShield", "blackHoleMiddle", "Boss07Mine",   "neonProjectile"};
  EXPECT_EQ(AsVector(tags::kEnemyAndBossTags), enemyAndBoss);
  EXPECT_EQ(AsVector(tags::kTagsThatDestroyPlayer), destroyPlayer);
  EXPECT_EQ(AsVector(tags::kTagsThatDestroyProjectile), destroyProjectile);
}

TEST(TagLists, BombAndBossSpikesPassThroughProjectilesButKillTheShip) {
  auto has = [](const auto& list, std::string_view t) { return std::find(list.begin(), list.end(), t) != list.end(); };
  for (auto t : {tags::kGameBoss03Bomb, tags::kBoss05Spike}) {
    EXPECT_TRUE(has(tags::kTagsThatDestroyPlayer, t)) << t;
    EXPECT_FALSE(has(tags::kTagsThatDestroyProjectile, t)) << t;
  }
  // The reverse case: bossShield stops projectiles but does not kill the ship.
  EXPECT_FALSE(has(tags::kTagsThatDestroyPlayer, tags::kBossShield));
}

TEST(ObjectNames, KeepTheirOddSpellings) {
  // The tag and the object name differ only in the case of the first letter, so one cannot stand
  // in for the other.
  EXPECT_EQ(tags::kPlayer, "Player");
  EXPECT_EQ(names::kPlayer, "player");
  // The name is one below the number passed in: 5 gives numberFour. The small t in numberthree is
  // part of the text, and 1 gives an empty name as nothing lies below it.
  EXPECT_EQ(names::SplitChildName(5), "numberFour");
  EXPECT_EQ(names::SplitChildName(4), "numberthree");
  EXPECT_EQ(names::SplitChildName(3), "numberTwo");
  EXPECT_EQ(names::SplitChildName(2), "numberOne");
  EXPECT_EQ(names::SplitChildName(1), "");
  // Black hole numbers start at 0 and have no leading zero, while the points below run from 01
  // with two digits.
  EXPECT_EQ(names::BlackHoleName(0), "BlackHole0");
  EXPECT_EQ(names::BlackHoleName(12), "BlackHole12");
  EXPECT_EQ(names::kPoints.front(), "Point01");
  EXPECT_EQ(names::kPoints.back(), "Point16");
  // The number does not follow from the index: counting from 01, index 2 would be 03, but it holds
  // 02Right.
  EXPECT_EQ(names::kGameBoss04NeonAttackPositions[2], "GameBoss04NeonAttackPos02Right");
  EXPECT_EQ(names::kGameBoss04NeonAttackPositions.back(), "GameBoss04NeonAttackPos08");
}

}  // namespace
