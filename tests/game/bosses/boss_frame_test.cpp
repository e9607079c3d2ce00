// The frame every boss shares, on a placeholder boss (index 1) and, for the half-health step,
// on boss 01.

#include <gtest/gtest.h>

#include <vector>

#include "boss_test_support.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/level/pause_button.h"
#include "game/player/pl_destroy.h"

namespace bosstest {
namespace {

// Drives real bosses through the engine in frames of a sixtieth of a second and checks health,
// hits, poison, defeat, patrol and the low-health thresholds. Most tests spawn a boss, force its
// health, position or flags, add tagged probes that it meets on a physics step, and then read its
// public state, the event log and the recorded sounds. Statics and the log outlive a single boss,
// so tests that loop over cases reset or account for what the previous case left.
constexpr int kPlaceholder = 1;

TEST_F(BossTest, HealthIsFixedFromTheBasesWhenTheBossIsBuilt) {
  struct Case {
    float base;
    int levelNumber;
    float expected;
  };
  // Full health is the base times the level number: 500 * 1 = 500 and 680 * 4 = 2720.
  for (const Case& c : std::vector<Case>{{500, 1, 500}, {680, 4, 2720}}) {
    LevelFinishTrueFalse.gameBossBaseHealth = c.base;
    LevelFinishTrueFalse.levelXStorage = c.levelNumber;
    BossFrame& boss = SpawnBoss(kPlaceholder);
    // Later changes of the bases do not reach a boss already alive.
    LevelFinishTrueFalse.gameBossBaseHealth += 60;
    Frames(1);
    EXPECT_FLOAT_EQ(boss.maxHealth, c.expected);
    EXPECT_FLOAT_EQ(boss.currentHealth, c.expected);
    engine.Destroy(boss.gameObject());
    Frames(1);
  }
}

// One boss takes the four contacts in turn, so damage and score are measured against values read
// just before each contact. The green contact also starts the poison, but its first tick comes two
// seconds later, and the shuriken case ends a few frames after it, so neither row sees poison
// damage.
TEST_F(BossTest, HitRulesByTag) {
  struct Case {
    std::string_view tag;
    float minDamage, maxDamage;
    bool removesProjectile;
    bool scores;
  };
  const std::vector<Case> cases{
      {tags::kProjectileBlue, 1, 1, true, true},
      {tags::kProjectileRed, 2, 3, true, true},  // a draw in [2, 4)
      {tags::kProjectileGreen, 0, 0, false, false},
      {tags::kShuriken, 0, 0, false, false},
  };
  BossFrame& boss = SpawnBoss(kPlaceholder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const float before = boss.currentHealth, scoreBefore = PlayerStats.playerBubbleCoinScore;
    engine::Handle<engine::GameObject> probe = Touch(c.tag);
    Frames(2);
    const float taken = before - boss.currentHealth;
    EXPECT_GE(taken, c.minDamage);
    EXPECT_LE(taken, c.maxDamage);
    // A removed projectile may be gone already or still be marked for destruction, and both count
    // as removed.
    EXPECT_EQ(!probe || probe->IsDestroying(), c.removesProjectile);
    EXPECT_EQ(PlayerStats.playerBubbleCoinScore > scoreBefore, c.scores);
    // Green and shuriken probes survive the contact, and one left on the boss would still be there
    // during the next case.
    if (engine::GameObject* left = probe.Get()) engine.Destroy(*left);
    Frames(1);
  }
}

// A blue hit takes 1, so health 1 falls to exactly 0 and defeats, while health 2 stays at 1 and
// does not. In the last case blue and red together take at least 3 from a health of 1, yet the
// event and the quest counters must rise by one, not by one per hit.
TEST_F(BossTest, ZeroHealthDefeatsAndHitsCrossingZeroTogetherDefeatOnce) {
  struct Case {
    const char* what;
    float health;
    std::vector<std::string_view> hitsInOneFrame;
    bool defeated;
  };
  const std::vector<Case> cases{
      {"a hit to exactly 0", 1, {tags::kProjectileBlue}, true},
      {"a hit that leaves 1", 2, {tags::kProjectileBlue}, false},
      {"two hits crossing 0 together", 1, {tags::kProjectileBlue, tags::kProjectileRed}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The quest counters, the collider flag and the event lines are shared by the cases, so they
    // start afresh here; the reset also sets the blue damage back to 1.
    FreshStatics();
    game::Events().lines.clear();
    BossFrame& boss = SpawnBoss(kPlaceholder);
    boss.currentHealth = c.health;
    for (std::string_view tag : c.hitsInOneFrame) Touch(tag);
    Frames(2);
    EXPECT_EQ(boss.gameBossDestroyed, c.defeated);
    EXPECT_EQ(Count("\"boss_defeated\""), c.defeated ? 1 : 0);
    EXPECT_EQ(PlayerStats.dailyDestroyGamebossQuest04, c.defeated ? 1 : 0);
    EXPECT_EQ(PlayerStats.dailyEnemyDestroyCountQuest01, c.defeated ? 1 : 0);
    EXPECT_EQ(PlDestroy::bossDestoyedTurnOffCollider, c.defeated);
    // A defeated boss is removed 3 s after the blow, so this wait lets it go before the next case
    // spawns another.
    Seconds(3.5);
  }
}

// Counted from the first call, the sprite is white by frame 9 and the blink flag drops at frame
// 18, which is 0.3 s. Had the second call at frame 6 restarted the blink, the flag would have
// lasted until frame 24.
TEST_F(BossTest, TheHitBlinkDoesNotRestartWhileItRuns) {
  BossFrame& boss = SpawnBoss(kPlaceholder);
  engine::Sprite& sprite = *boss.sprite;
  boss.BossWhenHitBlinksRedAndWhite();
  EXPECT_EQ(sprite.color, BossFrame::kBlinkRed);
  Frames(6);
  boss.BossWhenHitBlinksRedAndWhite();  // 0.1 s in: neither restarts nor lengthens it
  Frames(3);
  EXPECT_EQ(sprite.color, (engine::Color{255, 255, 255, 255}));
  Frames(8);
  EXPECT_TRUE(boss.whenHitBlinkRedAndWhite);
  Frames(1);
  EXPECT_FALSE(boss.whenHitBlinkRedAndWhite);
}

// A tick takes 1 health, so the health lost equals the number of ticks. A new contact drops what
// is left of the running period and starts a full one: the contact at 5 s cancels the ticks due at
// 6 and 8 s and brings four more from 7 s on, six in total.
TEST_F(BossTest, PoisonTicksEveryIntervalOfAPeriodThatRestartsOnEachGreenContact) {
  struct Case {
    const char* what;
    std::vector<double> contactsAt;
    double runUntil;
    float expectedTicks;
  };
  const std::vector<Case> cases{
      {"one contact: 2, 4, 6 and 8 s", {0}, 12, 4},
      {"a second contact 5 s later: 2 and 4, then 7, 9, 11 and 13 s", {0, 5}, 17, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStatics();
    BossFrame& boss = SpawnBoss(kPlaceholder);
    const double start = engine.time.time;
    for (double at : c.contactsAt) {
      // The wait is measured from the start because Hit itself uses two frames; waiting the full
      // gap after it would make the second contact late.
      Seconds(at - (engine.time.time - start));
      Hit(tags::kProjectileGreen);
      EXPECT_TRUE(boss.poisonEnemyImage->activeSelf());
    }
    Seconds(c.runUntil - (engine.time.time - start));
    EXPECT_FLOAT_EQ(boss.maxHealth - boss.currentHealth, c.expectedTicks);
    EXPECT_FALSE(boss.doPoisonDamage);
    EXPECT_FALSE(boss.poisonEnemyImage->activeSelf());
    engine.Destroy(boss.gameObject());
    Frames(1);
  }
}

// The green contact itself does no damage. Hit runs 2 frames and 1.9 s adds 114, which makes 116,
// short of the 120 frames before the first tick; the next 12 frames pass it.
TEST_F(BossTest, AGreenHitAtOneHealthDefeatsOnlyWithTheFirstTick) {
  BossFrame& boss = SpawnBoss(kPlaceholder);
  boss.currentHealth = 1;
  Hit(tags::kProjectileGreen);
  Seconds(1.9);
  EXPECT_FALSE(boss.gameBossDestroyed);
  Seconds(0.2);
  EXPECT_TRUE(boss.gameBossDestroyed);
}

TEST_F(BossTest, TheDefeatBurnsExplodesAndRemovesTheBossThreeSecondsAfterTheKillingBlow) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    audio->plays.clear();
    PlayerStats.phoneSoundOnOff = soundOn;
    BossFrame& boss = SpawnBoss(kPlaceholder);
    boss.currentHealth = 1;
    Touch(tags::kProjectileBlue);
    int frames = 0;
    // The physics does not step in each frame, so the blow may land one frame later. Stepping
    // singly finds the exact frame of the defeat, from which the later frame counts run; the limit
    // of 10 stops an endless loop if no hit lands.
    while (!boss.gameBossDestroyed && frames < 10) {
      Frames(1);
      ++frames;
    }
    ASSERT_TRUE(boss.gameBossDestroyed);
    EXPECT_TRUE(boss.fireBallParticles->activeSelf());
    auto lit = [&] {
      int n = 0;
      for (const auto& e : boss.explosions) n += e->activeSelf() ? 1 : 0;
      return n;
    };
    // Frames after the blow, and how many of the ten explosions show by then.
    const std::vector<std::pair<int, int>> groups{{5, 0}, {6, 4}, {23, 4}, {24, 7}, {53, 7}, {54, 10}};
    int at = 0;
    for (const auto& [frame, expected] : groups) {
      // The table holds frames since the blow, so the loop runs the difference from the previous
      // entry, for example 23 - 6 = 17.
      Frames(frame - at);
      at = frame;
      EXPECT_EQ(lit(), expected) << "frame " << frame;
    }
    Frames(168 - at);  // 2.8 s: the final explosion and the pop
    EXPECT_NE(engine.Find("finalExplosion"), nullptr);
    EXPECT_EQ(Plays("EnemyPop"), soundOn ? 1 : 0);
    EXPECT_EQ(Plays("GameBossSmallExplosions") > 0, soundOn);
    Frames(11);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle->IsDestroying());
    Frames(1);  // 3.0 s
    EXPECT_FALSE(handle);
    // The event log is not cleared between the two passes, so the second pass finds its own
    // removal and the first one's.
    EXPECT_EQ(Count("\"boss_removed\""), soundOn ? 1 : 2);
  }
}

// Pointers to members let the table name the leg being left and the one that follows. The boss is
// put right on the locator, so the frame counts as an arrival.
TEST_F(BossTest, ThePatrolSwitchesLegsInTheFrameOfArrivalExceptAfterTheRightLocator) {
  using F = BossFrame;
  struct Case {
    const char* what;
    bool F::*leg;
    const char* standingOn;
    bool F::*next;
    bool movesOnAtOnce;
  };
  const std::vector<Case> cases{
      {"bottom, then left", &F::bossMoveToBottom, "GameBossBottomLocator", &F::bossMoveToLeft, true},
      {"left, then top", &F::bossMoveToLeft, "GameBossLeftLocator", &F::bossMoveToTop, true},
      {"top, then right", &F::bossMoveToTop, "GameBossTopLocator", &F::bossMoveToRight, true},
      {"right, then bottom in the next frame", &F::bossMoveToRight, "GameBossRightLocator", &F::bossMoveToBottom,
       false},
  };
  BossFrame& boss = SpawnBoss(kPlaceholder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the four flags first keeps the leg begun by the previous case from running beside
    // the one under test.
    boss.bossMoveToBottom = boss.bossMoveToLeft = boss.bossMoveToTop = boss.bossMoveToRight = false;
    boss.*c.leg = true;
    const engine::Vec3 locator = engine.Find(c.standingOn)->Position();
    boss.gameObject().SetPosition(locator);
    Frames(1);
    EXPECT_FALSE(boss.*c.leg);
    EXPECT_TRUE(boss.*c.next);
    // After the right locator the flag for the next leg is already set, but the boss still stands
    // on the spot when the frame ends; after the other three it has already moved off.
    EXPECT_EQ(!BossFrame::SamePlace(boss.gameObject().Position(), locator), c.movesOnAtOnce);
  }
}

TEST_F(BossTest, APausedFrameDoesNotMoveTheBoss) {
  BossFrame& boss = SpawnBoss(kPlaceholder);
  const engine::Vec3 before = boss.gameObject().Position();
  PauseButton::pauseUnPauseGame = true;
  Frames(10);
  EXPECT_EQ(boss.gameObject().Position(), before);
  PauseButton::pauseUnPauseGame = false;
  Frames(1);
  // A new boss heads downwards, and moveSpeed is a distance per frame, so one unpaused frame
  // lowers it by exactly that much.
  EXPECT_NEAR(before.y - boss.gameObject().Position().y, boss.moveSpeed, 1e-4f);
}

// With a full health of 500, for example, 250 does not start the dive but 249 does, and 125 dives
// at the normal speed while 124 also switches to the hurried one. The dive shows as startMovement
// turning false within one frame.
TEST_F(BossTest, TheThresholdsAreStrict) {
  struct Case {
    const char* what;
    float fraction;  // of full health, minus `below` points
    float below;
    bool dives;
    bool hurried;
  };
  const std::vector<Case> cases{
      {"exactly half", 0.5f, 0, false, false},
      {"just under half", 0.5f, 1, true, false},
      {"exactly a quarter", 0.25f, 0, true, false},
      {"just under a quarter", 0.25f, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameBoss01Script& boss = SpawnBoss<GameBoss01Script>(GameBoss01Script::kTableIndex);
    boss.currentHealth = c.fraction * boss.maxHealth - c.below;
    Frames(1);
    EXPECT_EQ(!boss.startMovement, c.dives);
    EXPECT_FLOAT_EQ(boss.moveSpeed, c.hurried ? BossFrame::kHurriedMoveSpeed : 0.05f);
    engine.Destroy(boss.gameObject());
    Frames(1);
  }
}

// Below a quarter every boss hurries; the defeat's zero speed must still hold for a step of the
// boss's own, such as boss 05's flight to its centre point for the lightning.
TEST_F(BossScenePointsTest, ADefeatedBossStandsStillWhileItBurnsAlsoWhenHurried) {
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    BossFrame& boss = SpawnBoss(index, {3, 12});
    boss.currentHealth = 0.2f * boss.maxHealth;
    Frames(10);  // on its way somewhere, at the hurried speed
    boss.currentHealth = 0;
    boss.CheckHealth();
    ASSERT_TRUE(boss.gameBossDestroyed);
    const engine::Vec3 at = boss.gameObject().Position();
    Seconds(1);
    EXPECT_EQ(boss.gameObject().Position(), at);
    engine.Destroy(boss.gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace bosstest
