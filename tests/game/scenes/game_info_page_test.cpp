// The Game info page in the real menu: one entry per colour and per boss of the table, bosses
// locked until met, skill durations from the upgrades, and a scroll that stops at both ends.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/scroll_view.h"
#include "game/bosses/boss_descriptions.h"
#include "game/bosses/boss_table.h"
#include "game/scenes/menu/game_info_texts.h"
#include "game/progression/menu_test_support.h"
#include "game/state/game_boss_met.h"
#include "game/state/player_stats.h"

namespace {

class GameInfoPageTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    Open("GameInfoButton");
  }
  engine::ScrollView& View() { return *Named("GameInfoPage").GetComponent<engine::ScrollView>(); }
  std::string Boss(std::size_t index) { return "GameInfoBoss" + std::to_string(index); }
  bool Unlocked(std::size_t index) {
    const bool look = Named(Boss(index) + "Look").activeSelf();
    EXPECT_NE(look, Named(Boss(index) + "Silhouette").activeSelf()) << "boss " << index;
    return look;
  }
  // A finger put down at canvas height `fromY`, moved to `toY` in a few steps and lifted.
  void Drag(float fromY, float toY) {
    auto at = [&](float y) { return engine::Vec2{540, y + 960}; };
    engine.input.touches = {{0, at(fromY), engine::TouchPhase::Began}};
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
      engine.input.touches = {{0, at(fromY + (toY - fromY) * step / 4), engine::TouchPhase::Moved}};
      Frames(1);
    }
    engine.input.touches = {{0, at(toY), engine::TouchPhase::Ended}};
    Frames(1);
    engine.input.touches.clear();
    Frames(1);
  }
};

TEST_F(GameInfoPageTest, ListsEveryColourAndEveryBossOfTheTable) {
  ASSERT_EQ(GameBossTable().size(), 6u);
  EXPECT_NE(game::Events().lines.find(R"("event":"game_info","colours":10,"bosses":6,"met":0)"), std::string::npos)
      << game::Events().lines;
  for (const BubbleColourInfo& c : kBubbleColours) {
    const std::string name = GameInfoColourName(c.colour);
    EXPECT_EQ(Text("GameInfo" + name.substr(0, name.find(' ')) + "Name"), name);
  }
  for (std::size_t i = 0; i < GameBossTable().size(); ++i) EXPECT_FALSE(Unlocked(i)) << "boss " << i;
}

TEST_F(GameInfoPageTest, ColourLinesCarryTheFactsOfTheGameTables) {
  const struct {
    const char* card;
    const char* fact;
  } cases[] = {
      {"GameInfoBlackLines", "1 in 8 leave a black hole"},  {"GameInfoCancelLines", "1 in 10 leave a shock wave (1 s)"},
      {"GameInfoGreenLines", "1 in 8 leave deadly green"},  {"GameInfoLightningLines", "5 lightning bolts"},
      {"GameInfoOrangeLines", "slowing the ship for 4 s"},  {"GameInfoPinkLines", "silencing your weapon for 1 s"},
      {"GameInfoPurpleLines", "Shield up 3.35 s of every 10 s"}, {"GameInfoRedLines", "heal sign (20 s)"},
      {"GameInfoGoldLines", "Scores 2 times"},              {"GameInfoOrangeLines", "Poison hurts it for 20 s"},
      {"GameInfoBlueLines", "Poison hurts it for 10 s"},
  };
  for (const auto& c : cases) EXPECT_NE(Text(c.card).find(c.fact), std::string::npos) << c.card << ": " << Text(c.card);
}

TEST_F(GameInfoPageTest, BossEntryUnlocksOnceItsDefeatFlagIsSetOrItWasSeenInPlay) {
  const struct {
    std::size_t index;
    bool seenInPlay;  // otherwise its saved defeat flag
  } cases[] = {{0, false}, {3, false}, {5, false}, {2, true}};
  for (const auto& c : cases) {
    ASSERT_FALSE(Unlocked(c.index));
    if (c.seenInPlay) {
      gameBossSeenInPlay[c.index] = true;
    } else {
      GameBossWasDefeat(kGameBossNumbers[c.index]) = true;
    }
    Frames(1);
    EXPECT_TRUE(Unlocked(c.index)) << "boss " << c.index;
    EXPECT_EQ(Text(Boss(c.index) + "Name"), kGameBossDescriptions[c.index].name);
    EXPECT_EQ(Text(Boss(c.index) + "Lines"), kGameBossDescriptions[c.index].signature);
  }
  EXPECT_FALSE(Unlocked(1));
  EXPECT_EQ(Text(Boss(1) + "Name"), "Not met yet");
  // A finished rotation clears the flags; a boss seen in this run stays met.
  for (int number : kGameBossNumbers) GameBossWasDefeat(number) = false;
  Frames(1);
  EXPECT_FALSE(Unlocked(0));
  EXPECT_TRUE(Unlocked(2));
}

TEST_F(GameInfoPageTest, SkillDurationsFollowTheUpgradesAndTheShieldSetting) {
  EXPECT_NE(Text("GameInfoSkill0Lines").find("for 1.0 s"), std::string::npos) << Text("GameInfoSkill0Lines");
  EXPECT_NE(Text("GameInfoSkill2Lines").find("for 5.8 s"), std::string::npos) << Text("GameInfoSkill2Lines");
  Press("GameInfoPageClose");
  Frames(30);
  EXPECT_FALSE(Active("GameInfoPage"));  // closed with the pages' own animation
  PlayerStats.playerBubbleCoin = 1e6f;
  Open("UpgradesButton");
  Press("UpButtonRed");
  Press("UpButtonGreen");
  Press("UpButtonGreen");
  Press("UpgradesPageClose");
  Frames(30);
  PlayerStats.playerShieldSec = 8;
  Open("GameInfoButton");
  const struct {
    const char* lines;
    const char* duration;
  } cases[] = {{"GameInfoSkill0Lines", "for 1.1 s"},
               {"GameInfoSkill1Lines", "for 1.2 s"},
               {"GameInfoSkill2Lines", "for 7.8 s"},
               {"GameInfoSkill3Lines", "shielded for 7.8 s"}};
  for (const auto& c : cases) EXPECT_NE(Text(c.lines).find(c.duration), std::string::npos) << Text(c.lines);
}

TEST_F(GameInfoPageTest, DragWheelAndKeysScrollWithinBothEnds) {
  engine::ScrollView& view = View();
  ASSERT_GT(view.MaxOffset(), 2000.0f);  // the entries do not fit
  EXPECT_TRUE(Active("GameInfoBlack"));
  EXPECT_FALSE(Active("GameInfoSkill3"));

  Drag(-300, 300);  // a finger moved up shows what lies below
  EXPECT_FLOAT_EQ(view.Offset(), 600);
  for (int i = 0; i < 6; ++i) Drag(-700, 600);
  EXPECT_FLOAT_EQ(view.Offset(), view.MaxOffset());
  EXPECT_TRUE(Active("GameInfoSkill3"));
  EXPECT_FALSE(Active("GameInfoBlack"));
  EXPECT_NE(game::Events().lines.find(R"("event":"game_info_scrolled")"), std::string::npos);

  engine.input.scrollWheel = 3;  // away from the user: back up
  Frames(1);
  engine.input.scrollWheel = 0;
  EXPECT_FLOAT_EQ(view.Offset(), view.MaxOffset() - 3 * view.wheelStep);
  engine.input.scrollWheel = 1000;
  Frames(1);
  engine.input.scrollWheel = 0;
  EXPECT_FLOAT_EQ(view.Offset(), 0);
  // Notches in quick succession are one scroll in the log, told once the wheel rests.
  const auto logged = [] {
    const std::string& lines = game::Events().lines;
    int n = 0;
    for (auto at = lines.find("game_info_scrolled"); at != std::string::npos; at = lines.find("game_info_scrolled", at + 1))
      ++n;
    return n;
  };
  Frames(30);
  const int before = logged();
  for (int notch = 0; notch < 4; ++notch) {
    engine.input.scrollWheel = -1;
    Frames(1);
    engine.input.scrollWheel = 0;
    Frames(3);
  }
  EXPECT_EQ(logged(), before);
  Frames(30);
  EXPECT_EQ(logged(), before + 1);
  EXPECT_FLOAT_EQ(view.Offset(), 4 * view.wheelStep);
  view.ScrollTo(0);

  engine.input.vertical = 1;  // up at the top stays at the top
  Frames(10);
  EXPECT_FLOAT_EQ(view.Offset(), 0);
  engine.input.vertical = -1;
  Frames(30);
  engine.input.vertical = 0;
  EXPECT_NEAR(view.Offset(), 30 * view.keySpeed / 60, 1.0f);

  // A drag that starts outside the list (on the title) moves nothing.
  const float stood = view.Offset();
  Drag(700, -700);
  EXPECT_FLOAT_EQ(view.Offset(), stood);
}

}  // namespace
