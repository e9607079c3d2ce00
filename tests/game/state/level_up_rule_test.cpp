/*
 * Checks how experience turns into levels. ApplyLevelUp takes the target off the xp and multiplies
 * the target by LevelUpFactor for as long as the xp reaches it, changing the record it is given or
 * the shared PlayerStats when given none. Floats are compared exactly, so a change in the order of
 * the arithmetic can show up here.
 */
#include "game/state/level_up_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelUpFactor, FollowsTheLevelBands) {
  // Both ends of each band are listed, so a boundary moved by one level fails.
  const struct {
    int level;
    float factor;
  } cases[] = {{1, 2.0f},   {9, 2.0f},   {10, 1.15f}, {19, 1.15f},  {20, 1.04f},  {29, 1.04f},  {30, 1.02f},
               {39, 1.02f}, {40, 1.01f}, {49, 1.01f}, {50, 1.005f}, {59, 1.005f}, {60, 1.005f}, {500, 1.005f}};
  for (const auto& c : cases) EXPECT_EQ(LevelUpFactor(c.level), c.factor) << "level " << c.level;
}

TEST(ApplyLevelUp, TurnsXpIntoLevels) {
  // Two levels in one call: 3000 - 1000 leaves 2000 and doubles the target to 2000, which takes
  // the rest and becomes 4000. Reaching the target exactly is enough.
  const struct {
    const char* what;
    int level;
    float xp, target;
    int wantLevel;
    float wantXp, wantTarget;
  } cases[] = {
      {"one level, rest kept", 1, 2500, 1000, 2, 1500, 2000},
      {"two levels in one call", 1, 3000, 1000, 3, 0, 4000},
      {"just short", 1, 999, 1000, 1, 999, 1000},
      {"exactly the target", 1, 1000, 1000, 2, 0, 2000},
      {"level 9 to 10 still doubles", 9, 256000, 256000, 10, 0, 512000},
      {"level 10 grows by 1.15", 10, 512000, 512000, 11, 0, 512000 * 1.15f},
      // The factor is chosen once, from the level at entry, even when the call crosses a band.
      {"band crossed in one call", 9, 768000, 256000, 11, 0, 1024000},
  };
  for (const auto& c : cases) {
    PlayerStatsRecord s;
    s.playerLevel = c.level;
    s.playerXp = c.xp;
    s.playerTargetXp = c.target;
    ApplyLevelUp(s);
    EXPECT_EQ(s.playerLevel, c.wantLevel) << c.what;
    EXPECT_EQ(s.playerXp, c.wantXp) << c.what;
    EXPECT_EQ(s.playerTargetXp, c.wantTarget) << c.what;
  }
}

TEST(ApplyLevelUp, ReturnsTheFactorUsed) {
  PlayerStatsRecord s;
  s.playerLevel = 25;
  EXPECT_EQ(ApplyLevelUp(s), 1.04f);
}

TEST(ApplyLevelUp, FreshPlayerNeeds256000ForLevel9) {
  PlayerStatsRecord s;
  // Eight doublings lead from level 1 to 9: 1000 * 2^8 = 256000.
  for (int level = 1; level < 9; ++level) {
    s.playerXp = s.playerTargetXp;
    ApplyLevelUp(s);
  }
  EXPECT_EQ(s.playerLevel, 9);
  EXPECT_EQ(s.playerTargetXp, 256000.0f);
}

TEST(ApplyLevelUp, ZeroTargetFromADamagedSaveDoesNotHang) {
  PlayerStatsRecord s;
  s.playerXp = 50;
  // Taking away 0 never lowers the xp, so a loop that merely compares xp with target would not
  // end.
  s.playerTargetXp = 0;
  ApplyLevelUp(s);
  EXPECT_EQ(s.playerLevel, 1);
  EXPECT_EQ(s.playerXp, 50);
}

TEST(ApplyLevelUp, WorksOnThePlayerStatsByDefault) {
  PlayerStats = {};
  PlayerStats.playerXp = 2500;
  ApplyLevelUp();
  EXPECT_EQ(PlayerStats.playerLevel, 2);
  // The record is shared by the whole process, so it is put back for later tests.
  PlayerStats = {};
}

}  // namespace
