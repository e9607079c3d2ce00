/*
 * Guards the level choice, clears what the last battle left behind and opens a new cycle when all
 * slots are passed. ButtonPress checks the lock and hands over to ChooseLevel, which resets first
 * and then records the slot.
 */
#include "game/frontend/button_handler.h"

#include "game/daily/watch_ad.h"
#include "game/enemies/enemy_move.h"
#include "game/level/pause_button.h"
#include "game/level/you_win_bg.h"
#include "game/player/pl_destroy.h"
#include "game/player/player_shoot.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

void ButtonHandler::ButtonPress(ButtonName button) {
  // Enum values start at 0 and slots at 1: Level3 is value 2, so slot 3, and needs slot 2 passed.
  const int slot = static_cast<int>(button) + 1;
  if (slot < 1 || slot > 8) return;
  if (slot > 1 && !LevelPassedFlag(slot - 1)) return;
  ChooseLevel(slot);
}

void ButtonHandler::ChooseLevel(int slot) {
  ResetLevelBeforeStart();
  LevelFinishTrueFalse.levelNumber = slot;
  LevelFinishTrueFalse.levelXStorage = LevelDisplayNumber(slot);
}

void ButtonHandler::ResetLevelBeforeStart() {
  // These are process-wide statics and shared state, so they would otherwise carry over into the
  // next battle.
  WatchAd::stopDeathCountdown = false;
  YouWinBg::gameTimer = 0;
  EnemyMove::moveDoubleSpeed = false;
  PauseButton::pauseUnPauseGame = false;
  PlDestroy::bossDestoyedTurnOffCollider = false;
  PlDestroy::destroyPlayer = false;
  PlDestroy::glueDetected = false;
  PlDestroy::playerCanMove = true;
  LevelFinishTrueFalse.moveMoneyScTextToMiddle = false;
  LevelFinishTrueFalse.playerFinishLevel = false;
  PlayerShoot::playerCanShoot = true;
  PlayerStats.playerDead = false;
  PlayerStats.playerDeadCheckStar = false;
  PlayerStats.prGreenShoot = false;
  PlayerStats.prRedShoot = false;
  PlayerStats.shieldDeploy = false;
  PlayerStats.playerBubbleCoinScore = 0;
}

void ButtonHandler::StartNewCycleIfAllPassed() {
  for (int slot = 1; slot <= 8; ++slot)
    if (!LevelPassedFlag(slot)) return;
  for (int slot = 1; slot <= 8; ++slot) {
    LevelDisplayNumber(slot) += 8;
    // Clearing the flags makes the next frame's check return early, so the 8 is added once per
    // cycle: 3 becomes 11.
    LevelPassedFlag(slot) = false;
  }
}
