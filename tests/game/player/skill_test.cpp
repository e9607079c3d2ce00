// The skill buttons and the timers of the red, green and shield skills.

#include <string>

#include "engine/ui/widgets.h"
#include "game/player/activate_skill.h"
#include "game/state/player_stats.h"
#include "ship_test_support.h"

namespace {

using shiptest::ShipTest;

class SkillTest : public ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    Load();
  }
  ActivateSkill& Skills() { return *engine.Find("ActivateSkill")->GetComponent<ActivateSkill>(); }
  void Press(const std::string& button) { engine.Find(button)->GetComponent<engine::Button>()->Click(); }
};

TEST_F(SkillTest, TheShieldBlinksTwiceInItsLastSecondAndEndsAtFivePointEight) {
  Press("ShieldPrButton");
  EXPECT_FALSE(Active("ShieldPrButton"));
  // (seconds since the press, shield shown)
  const std::pair<double, bool> schedule[] = {{0.1, true}, {4.9, true}, {5.1, false}, {5.3, true},
                                              {5.5, false}, {5.7, true}, {5.9, false}};
  const double pressed = engine.time.time;
  for (const auto& [at, shown] : schedule) {
    while (engine.time.time - pressed < at) Frames(1);
    EXPECT_EQ(Active("Shield"), shown) << "at " << at << " s";
  }
  EXPECT_FALSE(PlayerStats.shieldDeploy);
  EXPECT_EQ(Skills().shieldPrTime, 0);
}

TEST_F(SkillTest, TheRedSkillEndsAfterItsUpgradedDurationAndPausingStretchesIt) {
  PlayerStats.playerRedAttSec = 3.5f;
  Press("RedPrButton");
  EXPECT_FALSE(Active("RedPrButton"));
  Seconds(1);
  engine.time.timeScale = 0;
  Seconds(2);
  engine.time.timeScale = 1;
  Seconds(2.4);
  EXPECT_TRUE(PlayerStats.prRedShoot);
  Seconds(0.2);
  EXPECT_FALSE(PlayerStats.prRedShoot);
}

TEST_F(SkillTest, UsingAllThreeSkillsCountsOnceForTheDailyQuest) {
  Press("RedPrButton");
  Press("GreenPrButton");
  Frames(1);
  EXPECT_EQ(PlayerStats.dailyUserBothSkillsQuest06, 0);
  Press("ShieldPrButton");
  Frames(2);
  EXPECT_EQ(PlayerStats.dailyUserBothSkillsQuest06, 1);
}

}  // namespace
