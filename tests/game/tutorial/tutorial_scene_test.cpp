// The how-to-play scene entered from the menu: the eight tap stages, the frozen ship, the finish
// panel and the way back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.h"
#include "game/player/pl_destroy.h"
#include "game/player/skill_keys.h"
#include "game/progression/menu_test_support.h"
#include "game/state/player_stats.h"
#include "game/state/tags.h"
#include "game/tutorial/htp_pl_shoot.h"
#include "game/tutorial/tap_screen_next.h"

namespace {

class TutorialSceneTest : public menutest::MenuSceneTest {
 protected:
  void EnterTutorial() {
    Open("HowToPlayButton");
    Press("StartTutorialButton");
    Frames(2);
  }
  void TapNext() { Press("blackBackgroundButton"); }
  void TapTo(int taps) {
    for (int t = 1; t <= taps; ++t) {
      TapNext();
      // After the seventh tap the tap button is away for a second.
      if (t == 7) Seconds(1.0);
    }
  }
  bool Logged(const std::string& fragment) const { return game::Events().lines.find(fragment) != std::string::npos; }
  int Count(const std::string& fragment) const {
    int n = 0;
    for (auto at = game::Events().lines.find(fragment); at != std::string::npos;
         at = game::Events().lines.find(fragment, at + 1))
      ++n;
    return n;
  }
  int Projectiles() { return static_cast<int>(engine.FindAllWithTag(tags::kProjectileBlue).size()); }
  // A finger down on the empty middle of the field, dragged for a few frames, then cancelled so
  // that no button under it is clicked.
  engine::Vec2 Drag() {
    const engine::Vec2 from{540, 600}, to{740, 800};
    engine.input.touches = {{0, from, engine::TouchPhase::Began}};
    Frames(1);
    engine.input.touches = {{0, to, engine::TouchPhase::Moved}};
    Frames(1);
    engine.input.touches = {{0, to, engine::TouchPhase::Stationary}};
    Frames(8);
    const engine::Vec2 at = Named("player").Position().XY();
    engine.input.touches = {{0, to, engine::TouchPhase::Canceled}};
    Frames(1);
    engine.input.touches.clear();
    return at;
  }
};

TEST_F(TutorialSceneTest, HowToPlayButtonEntersWithAFreshScoreAndAFreeShip) {
  PlayerStats.playerBubbleCoinScore = 250;
  PlDestroy::playerCanMove = false;
  EnterTutorial();
  EXPECT_TRUE(Active("tutorialStartTextOff"));
  EXPECT_TRUE(Active("blackBackgroundButton"));
  EXPECT_FALSE(Active("player"));
  EXPECT_FALSE(Active("youWinBg"));
  EXPECT_EQ(PlayerStats.playerBubbleCoinScore, 0);
  EXPECT_TRUE(PlDestroy::playerCanMove);
}

TEST_F(TutorialSceneTest, EachTapClosesItsExplanationAndOpensTheNext) {
  const struct {
    std::vector<const char*> opened;
    std::vector<const char*> closing;  // still shown, playing its closing state; gone 1 s later
    const char* closingState;
  } stages[] = {
      {{"moneyScoreEx", "moneyScoreText"}, {"tutorialStartTextOff"}, "TutorialStartClose"},
      {{"timerEx", "timerText"}, {"moneyScoreEx"}, "BCScoreExplainedClose"},
      {{"RedPrButton", "redPrExText"}, {"timerEx"}, "TimerExplainedClose"},
      {{"GreenPrButton", "greenPrExText"}, {"redPrExText"}, "RedSkillExplainedClose"},
      {{"ShieldPrButton", "shieldExText"}, {"greenPrExText"}, "GreenSkillExplainedClose"},
      {{"player", "playerEx"}, {"shieldExText"}, "ShieldExplainedClose"},
      {{"firstWaveText"}, {"playerEx"}, "PlayerExplainedClose"},
      {{}, {"fWaveBEnemyEx", "fWavePlEx"}, nullptr},
  };
  EnterTutorial();
  int tap = 0;
  for (const auto& s : stages) {
    ++tap;
    TapNext();
    EXPECT_EQ(TapScreenNext::timesTapedSc, tap);
    EXPECT_TRUE(Logged("\"event\":\"tutorial\",\"stage\":" + std::to_string(tap))) << tap;
    for (const char* o : s.opened) EXPECT_TRUE(Active(o)) << "tap " << tap << ": " << o;
    for (const char* o : s.closing) {
      EXPECT_TRUE(Active(o)) << "tap " << tap << ": " << o << " went at once";
      if (s.closingState) {
        EXPECT_EQ(Named(o).GetComponent<engine::Animator>()->CurrentState(), s.closingState) << tap;
      }
    }
    // The seventh tap takes the tap button away for a second.
    EXPECT_EQ(Active("blackBackgroundButton"), tap < 7) << tap;
    Seconds(1.0);
    for (const char* o : s.closing) EXPECT_FALSE(Active(o)) << "tap " << tap << ": " << o;
    // The first-wave title alone goes again after its second.
    for (const char* o : s.opened) EXPECT_EQ(Active(o), tap != 7) << "tap " << tap << ": " << o;
  }
  // The first wave's explanations came a second after tap 7, with the tap button.
  EXPECT_EQ(Count("\"event\":\"bubble_spawned\",\"colour\":\"black\",\"size\":5"), 1);
  EXPECT_EQ(Count("\"event\":\"bubble_spawned\",\"colour\":\"red\",\"size\":5"), 1);
  EXPECT_FALSE(Active("blackBackgroundButton"));
}

TEST_F(TutorialSceneTest, FirstWaveExplanationsComeASecondAfterTheSeventhTap) {
  EnterTutorial();
  TapTo(6);
  TapNext();
  EXPECT_TRUE(Active("firstWaveText"));
  EXPECT_FALSE(Active("fWaveBEnemyEx"));
  Seconds(1.0);
  EXPECT_FALSE(Active("firstWaveText"));
  EXPECT_TRUE(Active("fWaveBEnemyEx"));
  EXPECT_TRUE(Active("fWavePlEx"));
  EXPECT_TRUE(Active("blackBackgroundButton"));
}

TEST_F(TutorialSceneTest, ShipStaysFrozenFromTheSixthTapUntilTheEighth) {
  EnterTutorial();
  TapTo(6);
  const engine::Vec2 start = Named("player").Position().XY();
  EXPECT_EQ(Drag().x, start.x);
  EXPECT_EQ(Projectiles(), 0);
  // The drag above was cancelled, so it did not count as a tap.
  EXPECT_EQ(TapScreenNext::timesTapedSc, 6);
  TapTo(7);
  Seconds(1.0);
  EXPECT_EQ(Drag().x, start.x);
  EXPECT_EQ(Projectiles(), 0);

  TapNext();
  EXPECT_TRUE(PlDestroy::playerCanMove);
  EXPECT_TRUE(HTPPlShoot::playerCanShoot);
  EXPECT_GT(Drag().x, start.x + 1);
  EXPECT_GT(Projectiles(), 0);

  // The skill buttons work here, but using all three is no battle for the daily quest.
  for (const char* skill : {"RedPrButton", "GreenPrButton", "ShieldPrButton"}) Press(skill);
  Frames(1);
  EXPECT_TRUE(PlayerStats.prRedShoot);
  EXPECT_TRUE(PlayerStats.prGreenShoot);
  EXPECT_EQ(PlayerStats.dailyUserBothSkillsQuest06, 0);
}

TEST_F(TutorialSceneTest, SkillKeysWaitUntilTheLastExplanationIsTappedAway) {
  auto key = [this](engine::Key k) {
    engine.input.keysDown[static_cast<int>(k)] = true;
    Frames(1);
    engine.input.keysDown[static_cast<int>(k)] = false;
  };
  EnterTutorial();
  TapTo(5);  // all three buttons shown, under the tap-to-continue layer
  for (const skilltest::SkillKeyCase& c : skilltest::kSkillKeyCases) {
    key(c.key);
    EXPECT_FALSE(PlayerStats.*c.flag) << c.button;
    EXPECT_TRUE(Active(c.button)) << c.button;
  }
  TapNext();
  TapNext();
  Seconds(1.0);
  TapNext();  // the eighth: the fight
  for (const skilltest::SkillKeyCase& c : skilltest::kSkillKeyCases) {
    key(c.key);
    EXPECT_TRUE(PlayerStats.*c.flag) << c.button;
    EXPECT_FALSE(Active(c.button)) << c.button;
  }
}

TEST_F(TutorialSceneTest, FinishPanelWaitsForTheEighthTapAndAnEmptyField) {
  EnterTutorial();
  TapTo(7);
  for (std::string_view tag : {tags::kBlackEnemy, tags::kRedEnemy})
    for (engine::GameObject* o : engine.FindAllWithTag(tag)) engine.Destroy(*o);
  Seconds(1.0);
  EXPECT_FALSE(Active("youWinBg"));  // the wave is gone, but the last explanations are still up

  TapNext();
  Frames(1);
  EXPECT_TRUE(Active("youWinBg"));
  Frames(30);
  EXPECT_EQ(Count("\"stage\":\"finished\""), 1);

  // Taps past the eighth do nothing.
  Named("blackBackgroundButton").GetComponent<TapScreenNext>()->NextStep();
  EXPECT_EQ(TapScreenNext::timesTapedSc, 9);
  EXPECT_FALSE(Logged("\"stage\":9"));
  EXPECT_TRUE(Active("youWinBg"));

  Press("TutorialFinishButton");
  Frames(2);
  EXPECT_TRUE(engine.Find("MainMenu"));
  EXPECT_TRUE(Logged(R"("event":"highlight","target":"LevelsButton","reason":"tutorial")")) << "the way on is a level";
  EXPECT_EQ(TapScreenNext::timesTapedSc, 0);
  EXPECT_FALSE(Logged("\"stage\":\"skipped\""));
}

TEST_F(TutorialSceneTest, SkipLeavesForTheMenuAndUndoesTheFreeze) {
  EnterTutorial();
  TapTo(6);
  PlayerStats.playerBubbleCoinScore = 40;
  engine.time.timeScale = 0.5;
  Press("SkipTutorialButton");
  Frames(2);
  EXPECT_TRUE(engine.Find("MainMenu"));
  EXPECT_FALSE(engine.Find("HowToPlayLevelX"));
  EXPECT_EQ(TapScreenNext::timesTapedSc, 0);
  EXPECT_TRUE(PlDestroy::playerCanMove);
  EXPECT_TRUE(HTPPlShoot::playerCanShoot);
  EXPECT_EQ(PlayerStats.playerBubbleCoinScore, 0);
  EXPECT_EQ(engine.time.timeScale, 1);
  EXPECT_TRUE(Logged("\"stage\":\"skipped\",\"taps\":6"));

  // A second visit starts from the beginning.
  EnterTutorial();
  TapNext();
  EXPECT_EQ(TapScreenNext::timesTapedSc, 1);
  EXPECT_TRUE(Active("moneyScoreEx"));
}

}  // namespace
