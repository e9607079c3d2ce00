// The level timer and the payments when the win screen opens: coins and XP on every win, stars on
// a first win (with the time stored at the previous win), nothing on a loss.

#include <gtest/gtest.h>

#include "game/state/dev_options.h"
#include "game/enemies/enemy_move.h"
#include "game/level/money_score_text.h"
#include "game/level/you_win_bg.h"
#include "game/level/you_win_star_reward.h"
#include "game/level/you_win_time_copy.h"
#include "game/level/you_win_xp.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/level/level_test_support.h"

namespace {

// The displays of one level scene, wired as the battle scene wires them.
struct LevelScene {
  engine::GameObject* timer;
  engine::Label* timerText;
  engine::GameObject* moneyScore;
  engine::Label* scoreText;
  engine::GameObject* youWinScene;
  engine::Label* xpWinText;
  engine::Label* timeCopyText;
  YouWinStarReward* stars;
};

class LevelEndTest : public leveltest::LevelTest {
 protected:
  LevelScene Build() {
    LevelScene s{};
    engine::GameObject& hud = Object("Hud");
    s.timer = &Object("Timer");
    s.timerText = &s.timer->AddComponent<engine::Label>();
    s.moneyScore = &Object("MoneyScore");
    s.scoreText = &s.moneyScore->AddComponent<engine::Label>();
    auto& bg = hud.AddComponent<YouWinBg>();
    bg.timer = s.timer->GetHandle();
    bg.timeLevelFinishText = leveltest::HandleTo(*s.timerText);
    auto& score = hud.AddComponent<MoneyScoreText>();
    score.moneyScore = s.moneyScore->GetHandle();
    score.moneyScoreText = leveltest::HandleTo(*s.scoreText);
    s.stars = &hud.AddComponent<YouWinStarReward>();

    s.youWinScene = &Object("YouWinScene", false);
    s.xpWinText = &s.youWinScene->AddChild("Xp").AddComponent<engine::Label>();
    s.youWinScene->AddComponent<YouWinXp>().xpWinText = leveltest::HandleTo(*s.xpWinText);
    s.timeCopyText = &s.youWinScene->AddChild("Time").AddComponent<engine::Label>();
    s.youWinScene->AddComponent<YouWinTimeCopy>().timeLevelFinishTextCopy = leveltest::HandleTo(*s.timeCopyText);
    return s;
  }

  // What the level director does: the boss phase ends (stars on a first win), then the win screen opens.
  void Win(LevelScene& s, bool firstWin) {
    LevelFinishTrueFalse.playerFinishLevel = true;
    if (firstWin) s.stars->GiveStarReward();
    Frames(1);
    LevelFinishTrueFalse.moveMoneyScTextToMiddle = true;
    s.youWinScene->SetActive(true);
    Frames(3);
  }

  // What a level button does before the next level scene.
  void NextLevel() {
    for (engine::GameObject* o : engine.Objects()) engine.Destroy(*o);
    Frames(1);
    YouWinBg::gameTimer = 0;
    LevelFinishTrueFalse.playerFinishLevel = false;
    LevelFinishTrueFalse.moveMoneyScTextToMiddle = false;
    PlayerStats.playerBubbleCoinScore = 0;
  }
};

TEST_F(LevelEndTest, TimerCountsPlayedSecondsUntilTheLevelEnds) {
  LevelScene s = Build();
  Seconds(37);
  EXPECT_EQ(YouWinBg::gameTimer, 37);
  Frames(1);
  EXPECT_EQ(s.timerText->text, "37/100");
  engine.time.timeScale = 0;
  Frames(300);
  EXPECT_EQ(YouWinBg::gameTimer, 37) << "a frozen game does not count";
  engine.time.timeScale = 1;
  Seconds(2);
  EXPECT_EQ(YouWinBg::gameTimer, 39);
  LevelFinishTrueFalse.playerFinishLevel = true;
  Seconds(5);
  EXPECT_EQ(YouWinBg::gameTimer, 39) << "the end of the boss phase stops the count for good";
}

TEST_F(LevelEndTest, BubblesDoubleTheirSpeedFromSecond101) {
  LevelScene s = Build();
  YouWinBg::gameTimer = 99;
  Seconds(1);
  EXPECT_EQ(YouWinBg::gameTimer, 100);
  EXPECT_FALSE(EnemyMove::moveDoubleSpeed);
  Seconds(1);
  EXPECT_EQ(s.timerText->text, "101/100");
  EXPECT_TRUE(EnemyMove::moveDoubleSpeed);
}

TEST_F(LevelEndTest, WinPaysScoreAndXpOnceAndStoresTheTime) {
  LevelScene s = Build();
  LevelFinishTrueFalse.levelXStorage = 3;
  PlayerStats.playerBubbleCoinScore = 1500;
  Seconds(42);
  Win(s, true);
  Frames(30);
  EXPECT_EQ(PlayerStats.playerBubbleCoin, 11500);
  EXPECT_EQ(PlayerStats.playerXp, 3000);
  EXPECT_EQ(PlayerStats.playerStars, 3);
  EXPECT_EQ(YouWinStarReward::timeStore, 42);
  EXPECT_FALSE(s.moneyScore->activeSelf());
  EXPECT_FALSE(s.timer->activeSelf());
  EXPECT_EQ(s.xpWinText->text, "3000");
  EXPECT_EQ(s.timeCopyText->text, "42/100");
  EXPECT_EQ(PlayerStats.playerBubbleCoinScore, 1500) << "the score stays until the next level starts";
}

TEST_F(LevelEndTest, APracticeWinShowsAndPaysNoXp) {
  LevelScene s = Build();
  LevelFinishTrueFalse.levelXStorage = 4;
  game::devOptions.boss = 2;
  Win(s, false);
  game::devOptions.boss = -1;
  EXPECT_EQ(PlayerStats.playerXp, 0);
  EXPECT_EQ(s.xpWinText->text, "0");
}

TEST_F(LevelEndTest, LossPaysNothing) {
  Build();
  PlayerStats.playerBubbleCoinScore = 800;
  Seconds(10);
  EXPECT_EQ(PlayerStats.playerBubbleCoin, 10000);
  EXPECT_EQ(PlayerStats.playerXp, 0);
  EXPECT_EQ(PlayerStats.playerBubbleCoinScore, 800);
}

TEST_F(LevelEndTest, ReplayPaysCoinsAndXpButNoStars) {
  LevelFinishTrueFalse.levelXStorage = 1;
  LevelScene first = Build();
  PlayerStats.playerBubbleCoinScore = 500;
  Win(first, true);
  NextLevel();
  LevelScene replay = Build();
  PlayerStats.playerBubbleCoinScore = 700;
  Win(replay, false);
  EXPECT_EQ(PlayerStats.playerBubbleCoin, 10000 + 500 + 700);
  EXPECT_EQ(PlayerStats.playerXp, 2000);
  EXPECT_EQ(PlayerStats.playerStars, 3);
}

TEST_F(LevelEndTest, TimeStarReadsThePreviousWinsTime) {
  // A slow first win still earns the time star: the stored time is that of no earlier win (0).
  LevelScene slow = Build();
  YouWinBg::gameTimer = 120;
  Win(slow, true);
  EXPECT_EQ(PlayerStats.playerStars, 3);
  EXPECT_EQ(YouWinStarReward::timeStore, 120);
  // A fast next win is judged by the slow one's time.
  NextLevel();
  LevelScene fast = Build();
  Seconds(50);
  Win(fast, true);
  EXPECT_EQ(PlayerStats.playerStars, 5);
  EXPECT_EQ(YouWinStarReward::timeStore, 50);
}

}  // namespace
