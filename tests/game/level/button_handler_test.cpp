// Level button presses: the lock, the per-level reset and the new cycle.

#include <gtest/gtest.h>

#include "game/daily/watch_ad.h"
#include "game/enemies/enemy_move.h"
#include "game/level/button_handler.h"
#include "game/level/pause_button.h"
#include "game/level/you_win_bg.h"
#include "game/player/pl_destroy.h"
#include "game/player/player_shoot.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"

namespace {

class ButtonHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStatics(); }
  void TearDown() override { ResetProcessStatics(); }
  // Leaves every field of the per-level reset in its non-reset state.
  static void Dirty() {
    WatchAd::stopDeathCountdown = true;
    YouWinBg::gameTimer = 57;
    EnemyMove::moveDoubleSpeed = true;
    PauseButton::pauseUnPauseGame = true;
    PlDestroy::bossDestoyedTurnOffCollider = true;
    PlDestroy::destroyPlayer = true;
    PlDestroy::glueDetected = true;
    PlDestroy::playerCanMove = false;
    LevelFinishTrueFalse.moveMoneyScTextToMiddle = true;
    LevelFinishTrueFalse.playerFinishLevel = true;
    PlayerShoot::playerCanShoot = false;
    PlayerStats.playerDead = true;
    PlayerStats.playerDeadCheckStar = true;
    PlayerStats.prGreenShoot = true;
    PlayerStats.prRedShoot = true;
    PlayerStats.shieldDeploy = true;
    PlayerStats.playerBubbleCoinScore = 42;
  }
  static bool IsReset() {
    return !WatchAd::stopDeathCountdown && YouWinBg::gameTimer == 0 && !EnemyMove::moveDoubleSpeed &&
           !PauseButton::pauseUnPauseGame && !PlDestroy::bossDestoyedTurnOffCollider && !PlDestroy::destroyPlayer &&
           !PlDestroy::glueDetected && PlDestroy::playerCanMove && !LevelFinishTrueFalse.moveMoneyScTextToMiddle &&
           !LevelFinishTrueFalse.playerFinishLevel && PlayerShoot::playerCanShoot && !PlayerStats.playerDead &&
           !PlayerStats.playerDeadCheckStar && !PlayerStats.prGreenShoot && !PlayerStats.prRedShoot &&
           !PlayerStats.shieldDeploy && PlayerStats.playerBubbleCoinScore == 0;
  }
  ButtonHandler handler;
};

TEST_F(ButtonHandlerTest, APressResetsTheLevelAndRecordsTheSlotAndItsNumber) {
  LevelFinishTrueFalse.level3number = 11;
  LevelFinishTrueFalse.level2 = true;
  Dirty();
  handler.ButtonPress(ButtonName::Level3);
  EXPECT_TRUE(IsReset());
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 3);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 11);
  // Level 1 twice: the reset twice, the number stays.
  Dirty();
  handler.ButtonPress(ButtonName::Level1);
  handler.ButtonPress(ButtonName::Level1);
  EXPECT_TRUE(IsReset());
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, LevelFinishTrueFalse.level1number);
}

TEST_F(ButtonHandlerTest, ALockedSlotChangesNothing) {
  Dirty();
  handler.ButtonPress(ButtonName::Level3);  // level 2 not passed
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 0);
  EXPECT_TRUE(PlayerStats.playerDead) << "no reset either";
  // The dev entry chooses it anyway.
  ButtonHandler::ChooseLevel(3);
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 3);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 3);
  EXPECT_TRUE(IsReset());
}

TEST_F(ButtonHandlerTest, AllEightPassedStartsANewCycleEightNumbersHigher) {
  for (int slot = 1; slot <= 7; ++slot) LevelPassedFlag(slot) = true;
  ButtonHandler::StartNewCycleIfAllPassed();
  EXPECT_EQ(LevelFinishTrueFalse.level1number, 1) << "seven of eight is not a cycle";
  LevelFinishTrueFalse.level8 = true;
  ButtonHandler::StartNewCycleIfAllPassed();
  for (int slot = 1; slot <= 8; ++slot) {
    EXPECT_EQ(LevelDisplayNumber(slot), slot + 8);
    EXPECT_FALSE(LevelPassedFlag(slot));
  }
  ButtonHandler::StartNewCycleIfAllPassed();
  EXPECT_EQ(LevelFinishTrueFalse.level1number, 9);
}

}  // namespace
