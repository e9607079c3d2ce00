// A battle's starting values are accepted only where a real game could start a level, and
// they place the battle in its game's progress.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/state/dev_options.h"
#include "game/level/button_handler.h"
#include "game/replay/replay_start_state.h"
#include "game/level/level_x.h"
#include "game/level/pause_button.h"
#include "game/level/you_win_bg.h"
#include "game/replay/start_progress.h"
#include "game/player/pl_destroy.h"
#include "game/player/player_shoot.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"

namespace {

class StartProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStatics(); }
  void TearDown() override {
    game::devOptions = {};
    ResetProcessStatics();
  }
  // The records as a game that has passed `passes` levels leaves them when its next level
  // button is pressed: the passed slots of this cycle, the numbers of the cycle, the count, and
  // the bases as far as the last battle climbed them.
  static void GameThatPassed(int passes) {
    const int cycle = passes / 8, slot = passes % 8 + 1;
    for (int s = 1; s <= 8; ++s) {
      LevelPassedFlag(s) = s < slot;
      LevelDisplayNumber(s) = s + 8 * cycle;
    }
    LevelFinishTrueFalse.totalLevelPassCount = passes;
    for (LevelX::levelToBeat = 0; LevelX::levelToBeat < passes; ++LevelX::levelToBeat) {
      LevelFinishTrueFalse.enemyBubbleBaseHealth += 1.5f;
      LevelFinishTrueFalse.gameBossBaseHealth += 60;
      LevelFinishTrueFalse.poisonCloudBaseHealth += 0.5f;
    }
    ButtonHandler::ChooseLevel(slot);
  }
};

TEST_F(StartProgressTest, PlacesARealStartInItsGamesProgress) {
  struct Case {
    int passes;
    int slot, cycle;
  };
  for (const Case c : {Case{0, 1, 0}, Case{3, 4, 0}, Case{7, 8, 0}, Case{8, 1, 1}, Case{21, 6, 2}}) {
    SCOPED_TRACE(c.passes);
    ResetProcessStatics();
    GameThatPassed(c.passes);
    const game::StartState before = game::CaptureStartState();
    game::StartProgress p;
    std::string why;
    ASSERT_TRUE(game::RealGameCouldStart(p, why)) << why;
    EXPECT_EQ(p.slot, c.slot);
    EXPECT_EQ(p.cycle, c.cycle);
    EXPECT_EQ(p.passes, c.passes);
    // The check leaves the battle's values as they were.
    EXPECT_EQ(game::CaptureStartState(), before);
  }
}

TEST_F(StartProgressTest, ANewPlayersPlaceholderCountIsARealStart) {
  GameThatPassed(0);
  LevelFinishTrueFalse.totalLevelPassCount = 1;
  LevelFinishTrueFalse.totalLevelPassCountNotZero = true;
  game::StartProgress p;
  std::string why;
  EXPECT_TRUE(game::RealGameCouldStart(p, why)) << why;
  EXPECT_EQ(p.passes, 0);
}

// The rest of the frame that left the last battle runs after the reset: the ship can die once
// more, the battle clock count one more second.
TEST_F(StartProgressTest, WhatTheLeavingFrameSetsAfterTheResetIsARealStart) {
  GameThatPassed(5);
  PlDestroy::destroyPlayer = true;
  PlDestroy::playerCanMove = false;
  PlayerShoot::playerCanShoot = false;
  PlayerStats.playerDead = true;
  YouWinBg::gameTimer = 1;
  game::StartProgress p;
  std::string why;
  EXPECT_TRUE(game::RealGameCouldStart(p, why)) << why;
  YouWinBg::gameTimer = -5;
  EXPECT_FALSE(game::RealGameCouldStart(p, why)) << "a clock that gives time back helps";
  EXPECT_NE(why.find("gameTimer"), std::string::npos) << why;
}

TEST_F(StartProgressTest, RefusesWhatNoRealGameStartsFrom) {
  struct Case {
    const char* name;
    std::function<void()> edit;
    const char* why;
  };
  const Case cases[] = {
      {"invulnerable", [] { game::devOptions.invulnerable = true; }, "invulnerable"},
      {"boss practice", [] { game::devOptions.boss = 2; }, "boss practice"},
      {"slot passed already", [] { LevelPassedFlag(3) = true; }, "passed already"},
      {"a later slot than due", [] { ButtonHandler::ChooseLevel(5); }, "due to pass next"},
      {"a gap in the passed slots", [] { LevelPassedFlag(1) = false; }, "due to pass next"},
      {"another cycle's number", [] { LevelDisplayNumber(4) = 12; }, "level numbers"},
      {"count beyond the passed slots", [] { LevelFinishTrueFalse.totalLevelPassCount = 9; }, "passed-level count"},
      {"count below the passed slots", [] { LevelFinishTrueFalse.totalLevelPassCount = 1; }, "passed-level count"},
      {"softer bubbles", [] { LevelFinishTrueFalse.enemyBubbleBaseHealth = 1; }, "difficulty bases"},
      {"climb beyond the count", [] { LevelX::levelToBeat = 50; }, "difficulty climb"},
      {"paused already", [] { PauseButton::pauseUnPauseGame = true; }, "pauseUnPauseGame"},
      {"ship cannot be destroyed", [] { PlDestroy::bossDestoyedTurnOffCollider = true; }, "bossDestoyedTurnOffCollider"},
      {"level already finished", [] { LevelFinishTrueFalse.playerFinishLevel = true; }, "playerFinishLevel"},
      {"coins already scored", [] { PlayerStats.playerBubbleCoinScore = 900; }, "saved record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProcessStatics();
    game::devOptions = {};
    GameThatPassed(2);
    c.edit();
    game::StartProgress p;
    std::string why;
    EXPECT_FALSE(game::RealGameCouldStart(p, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

}  // namespace
