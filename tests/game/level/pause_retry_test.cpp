// Pause freezes scaled time and resumes where it stood; retry clears the level state and plays the
// same slot again.

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "game/enemies/enemy_move.h"
#include "game/feedback/sound_manager.h"
#include "game/level/level_test_support.h"
#include "game/level/pause_button.h"
#include "game/level/retry_button.h"
#include "game/level/you_win_bg.h"
#include "game/player/pl_destroy.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

class PauseRetryTest : public leveltest::LevelTest {};

// Wires the pause button by hand to a timer, a sound source and an overlay, then presses it twice
// with a long wait in between.
TEST_F(PauseRetryTest, PauseFreezesScaledTimersAndResumeContinues) {
  engine::GameObject& sounds = Object("SoundManager");
  engine::AudioSource& source = sounds.AddComponent<engine::AudioSource>();
  sounds.AddComponent<SoundManager>();
  Object("Timer").AddComponent<YouWinBg>();
  engine::GameObject& overlay = Object("PauseBackground", false);
  auto& pause = Object("PauseButton").AddComponent<PauseButton>();
  // The button finds its overlay through this handle, so it must be set before the first press.
  pause.pauseBackground = overlay.GetHandle();
  Seconds(3);
  ASSERT_EQ(YouWinBg::gameTimer, 3);

  pause.PressButton();
  EXPECT_EQ(engine.time.timeScale, 0);
  EXPECT_TRUE(PauseButton::pauseUnPauseGame);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_TRUE(source.paused);
  // The engine keeps running frames here; only scaled time stands still, so the timer has to
  // remain at 3.
  Frames(600);
  EXPECT_EQ(YouWinBg::gameTimer, 3);

  pause.PressButton();
  EXPECT_EQ(engine.time.timeScale, 1);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_FALSE(source.paused);
  Seconds(2);
  // 3 s before the pause and 2 s after it make 5, so the 600 paused frames added nothing and no
  // time was lost on resuming.
  EXPECT_EQ(YouWinBg::gameTimer, 5);
}

TEST_F(PauseRetryTest, RetryResetsTheLevelAndReloadsTheSameSlot) {
  int gameScenesBuilt = 0;
  engine.scenes().Register("Scenes/Game", [&](engine::Engine& e) {
    ++gameScenesBuilt;
    e.CreateObject("GameScene");
  });
  // The two slot values differ on purpose: 3 and 11 must each come back unchanged, and a retry
  // that copied one over the other would fail.
  LevelFinishTrueFalse.levelNumber = 3;
  LevelFinishTrueFalse.levelXStorage = 11;
  // A sample of the per-level state; the full list belongs to the level buttons' reset.
  YouWinBg::gameTimer = 57;
  EnemyMove::moveDoubleSpeed = true;
  PlDestroy::destroyPlayer = true;
  PlayerStats.playerDead = true;
  PlayerStats.playerBubbleCoinScore = 640;
  LevelFinishTrueFalse.playerFinishLevel = true;

  Object("RetryButton").AddComponent<RetryButton>().RetryB();
  Frames(1);
  // One frame is enough for the reload, and a count of exactly 1 rules out loading the scene
  // twice.
  EXPECT_EQ(gameScenesBuilt, 1);
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Game");
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 3);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 11);
  EXPECT_EQ(YouWinBg::gameTimer, 0);
  EXPECT_FALSE(EnemyMove::moveDoubleSpeed);
  EXPECT_FALSE(PauseButton::pauseUnPauseGame);
  EXPECT_FALSE(PlDestroy::destroyPlayer);
  EXPECT_FALSE(PlayerStats.playerDead);
  EXPECT_EQ(PlayerStats.playerBubbleCoinScore, 0);
  EXPECT_FALSE(LevelFinishTrueFalse.playerFinishLevel);
}

}  // namespace
