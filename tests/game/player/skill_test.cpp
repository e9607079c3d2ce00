// The skill buttons and keys, and the timers of the red, green and shield skills.

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "game/daily/watch_ad.h"
#include "game/enemies/bubble_drops.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/player/activate_skill.h"
#include "game/state/player_stats.h"
#include "ship_test_support.h"
#include "skill_keys.h"

namespace {

using shiptest::ShipTest;

// The helpers are public because the shield test calls them through a SkillTest& inside lambdas;
// from the derived class that TEST_F makes, protected members could not be reached that way.
class SkillTest : public ShipTest {

 public:
  ActivateSkill& Skills() { return *engine.Find("ActivateSkill")->GetComponent<ActivateSkill>(); }
  void Press(const std::string& button) { engine.Find(button)->GetComponent<engine::Button>()->Click(); }
  void Key(engine::Key k) {
    // The key counts as pressed for exactly one frame. The frame is stepped on the engine itself,
    // so touches are not published in it.
    engine.input.keysDown[static_cast<int>(k)] = true;
    engine.Frame(shiptest::kFrame);
    engine.input.keysDown[static_cast<int>(k)] = false;
  }
  // The game time of the first event line holding `fragment`; -1 when there is none.
  static double EventTime(const std::string& fragment) {
    const std::string& lines = game::Events().lines;
    const std::size_t at = lines.find(fragment);
    if (at == std::string::npos) return -1;
    // Searches backwards from the fragment for the nearest time field, so the time must be written
    // ahead of the fragment in its event line. The 7 skips the characters of "time": with its
    // quotes and colon, and stod stops at the first character after the number.
    const std::size_t time = lines.rfind("\"time\":", at);
    return std::stod(lines.substr(time + 7));
  }
  // The second life: a lethal contact with an advert ready, then the advert button.
  void TakeSecondLife() {
    ads->ready = true;
    engine::GameObject& enemy = Thing(tags::kBlackEnemy, ShipAt());
    Frames(2);
    // The enemy goes before the button is pressed, so it no longer lies on the ship when the
    // second life begins.
    engine.Destroy(enemy);
    Press(std::string(WatchAd::kButtonName));
  }
};

TEST_F(SkillTest, TheShieldShowsAndBlinksOnItsTableWhetherPressedOrGivenByASecondLife) {
  const std::pair<const char*, std::function<void(SkillTest&)>> starts[] = {
      {"button", [](SkillTest& t) { t.Press("ShieldPrButton"); }},
      {"second life", [](SkillTest& t) { t.TakeSecondLife(); }},
  };
  for (const auto& [how, start] : starts) {
    SCOPED_TRACE(how);
    // The second round must not inherit flags or timers from the first; Load then builds the scene
    // afresh.
    ResetProcessStatics();
    Load();
    start(*this);
    // (seconds since the start, shield shown)
    const std::pair<double, bool> schedule[] = {{0.1, true},  {4.9, true},  {5.1, false}, {5.3, true},
                                                {5.5, false}, {5.7, true}, {5.9, false}};
    // Read after the start, because taking the second life already steps two frames of its own.
    const double pressed = engine.time.time;
    for (const auto& [at, shown] : schedule) {
      while (engine.time.time - pressed < at) Frames(1);
      EXPECT_EQ(Active("Shield"), shown) << "at " << at << " s";
    }
    EXPECT_FALSE(PlayerStats.shieldDeploy);
    EXPECT_EQ(Skills().shieldPrTime, 0);
  }
}

TEST_F(SkillTest, TheRedSkillEndsAfterItsUpgradedDurationAndPausingStretchesIt) {
  Load();
  PlayerStats.playerRedAttSec = 3.5f;
  Press("RedPrButton");
  EXPECT_FALSE(Active("RedPrButton"));
  Seconds(1);
  // Game time runs for 1 s, stands still for 2 s and runs for 2.4 s more: about 3.4 s, so the
  // skill is still on. Another 0.2 s makes 3.6 s, past the 3.5 s set above.
  engine.time.timeScale = 0;
  Seconds(2);
  engine.time.timeScale = 1;
  Seconds(2.4);
  EXPECT_TRUE(PlayerStats.prRedShoot);
  Seconds(0.2);
  EXPECT_FALSE(PlayerStats.prRedShoot);
  // Logged when it started and when it ended, 3.5 s of game time apart.
  const double on = EventTime(R"("event":"skill","kind":"red","state":"on")");
  const double off = EventTime(R"("event":"skill","kind":"red","state":"off")");
  // 3.5 s is 210 frames. The tolerance is far below the 0.0167 s of one frame, so ending a single
  // frame early or late fails.
  EXPECT_NEAR(off - on, 3.5, 1e-4) << game::Events().lines;
}

TEST_F(SkillTest, KeysOneTwoThreePressTheirButtonsOnceAndNotWhileTheGameStandsStill) {
  Load();
  engine.CreateObject("SoundAttachToButton").AddComponent<SoundAttachToButton>();
  Frames(1);
  PlayerStats.playerShieldSec = 1;
  for (const skilltest::SkillKeyCase& c : skilltest::kSkillKeyCases) {
    SCOPED_TRACE(c.button);
    engine.time.timeScale = 0;
    Key(c.key);
    EXPECT_FALSE(PlayerStats.*c.flag);
    EXPECT_TRUE(Active(c.button));
    engine.time.timeScale = 1;
    const int sounds = Plays("UseSkillSound");
    Key(c.key);
    EXPECT_TRUE(PlayerStats.*c.flag);
    EXPECT_FALSE(Active(c.button));
    EXPECT_EQ(Plays("UseSkillSound"), sounds + 1);
    // Once the skill is over, the key brings nothing back.
    Seconds(1.2);
    ASSERT_FALSE(PlayerStats.*c.flag);
    Key(c.key);
    EXPECT_FALSE(PlayerStats.*c.flag);
  }
}

TEST_F(SkillTest, AShockWaveEndsRedAndGreenWithinItsSecondButNotTheShield) {
  Load();
  // Ten seconds is far longer than the whole test, so only a wave can end the two skills here.
  PlayerStats.playerRedAttSec = PlayerStats.playerGreenAttSec = 10;
  Press("RedPrButton");
  Press("GreenPrButton");
  Frames(1);
  // A wave lasts one second: one the ship did not reach in time is gone.
  const engine::Handle<engine::GameObject> missed = engine.Spawn(bubble_drops::CancelShockWave(), {5, 5}).GetHandle();
  Seconds(0.95);
  EXPECT_TRUE(missed.Get());
  Seconds(0.1);
  EXPECT_FALSE(missed.Get());
  EXPECT_TRUE(PlayerStats.prRedShoot);

  Press("ShieldPrButton");
  // This wave sits on the ship while the shield is up and changes nothing. Clearing the flag by
  // hand then exposes the ship to the same wave, which still has most of its second left, and both
  // skills end.
  engine.Spawn(bubble_drops::CancelShockWave(), Ship().Position());
  Frames(2);
  EXPECT_TRUE(PlayerStats.prRedShoot) << "the shield ignores the wave";
  EXPECT_TRUE(PlayerStats.shieldDeploy);
  PlayerStats.shieldDeploy = false;
  Frames(2);
  EXPECT_FALSE(PlayerStats.prRedShoot);
  EXPECT_FALSE(PlayerStats.prGreenShoot);
}

TEST_F(SkillTest, TheShieldGoesWithTheShipsDeath) {
  Load();
  Press("ShieldPrButton");
  Frames(2);
  ASSERT_TRUE(Active("Shield"));
  // Death is set through the flag rather than by a contact, so it comes although the shield is up.
  Damage().destroyPlayer = true;
  Frames(2);
  EXPECT_FALSE(PlayerStats.shieldDeploy);
  EXPECT_FALSE(Active("Shield"));
  EXPECT_TRUE(Logged(R"("event":"skill","kind":"shield","state":"off")"));
}

TEST_F(SkillTest, UsingAllThreeSkillsCountsOnceForTheDailyQuest) {
  Load();
  Press("RedPrButton");
  Press("GreenPrButton");
  Frames(1);
  EXPECT_EQ(PlayerStats.dailyUserBothSkillsQuest06, 0);
  Press("ShieldPrButton");
  // Two frames, so that a count raised in every frame with all three skills used would pass 1 and
  // fail.
  Frames(2);
  EXPECT_EQ(PlayerStats.dailyUserBothSkillsQuest06, 1);
}

}  // namespace
