/*
 * Poisons bubbles by letting a green projectile touch them, then measures the damage over
 * simulated time. Each test spawns a bubble, runs one frame, applies the contact and advances
 * frames before reading health and the poison flag. With every tick worth 1, the health lost
 * between two readings is the number of ticks.
 */
#include "bubble_test_support.h"
#include "game/state/tags.h"

namespace bubbletest {
namespace {

class BubblePoisonTest : public BubbleTest {
 protected:
  void SetUp() override {
    BubbleTest::SetUp();
    // High enough that the few ticks of a test cannot kill the bubble. The kill test lowers it
    // again before it spawns.
    LevelFinishTrueFalse.enemyBubbleBaseHealth = 1000;
    // Every tick deals exactly 1, so the lost health counts the ticks.
    PlayerStats.playerBlueAttMin = 1;
    PlayerStats.playerBlueAttMax = 2;
  }
  void Poison(engine::GameObject& b) { HitAndRemove(b, tags::kProjectileGreen); }
  // Runs `seconds` and returns the ticks counted in that time.
  int TicksOver(BubbleSc& b, double seconds) {
    // The bubble must outlive the wait, since its health is read again through the same reference.
    const float before = b.maxHealth;
    Seconds(seconds);
    return static_cast<int>(before - b.maxHealth);
  }
};

TEST_F(BubblePoisonTest, FourTicksInATenSecondPeriodAndNineInTwenty) {
  struct Case {
    BubbleColour colour;
    int ticks;
    double period;
  };
  for (const Case& c : {Case{BubbleColour::Cancel, 4, 10}, Case{BubbleColour::Red, 9, 20}}) {
    engine::GameObject& o = Spawn(c.colour, 5);
    BubbleSc& b = Bubble(o);
    Frames(1);
    Poison(o);
    engine::GameObject* mark = b.poisonEnemyImage.Get();
    EXPECT_TRUE(mark->activeSelf());
    // Stops 0.2 s short of the end: 9.8 s holds the ticks at 2, 4, 6 and 8 s, and 19.8 s holds the
    // nine from 2 to 18 s.
    EXPECT_EQ(TicksOver(b, c.period - 0.2), c.ticks) << ColourInfo(c.colour).name;
    EXPECT_TRUE(b.doPoisonDamage);
    EXPECT_EQ(TicksOver(b, 5), 0) << "a tick due at the end of the period deals nothing";
    EXPECT_FALSE(b.doPoisonDamage);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_FLOAT_EQ(PlayerStats.playerBubbleCoinScore, 0) << "ticks never score";
  }
}

TEST_F(BubblePoisonTest, ASecondContactRestartsThePeriodAndTheTicks) {
  engine::GameObject& o = Spawn(BubbleColour::Green, 5);
  BubbleSc& b = Bubble(o);
  Frames(1);
  Poison(o);
  EXPECT_EQ(TicksOver(b, 5), 2);  // at 2 and 4 s
  Poison(o);
  // From the second contact: one tick every 2 s, never two in an interval, for 10 s. The
  // intervals are offset by 1 s so that no tick falls on their borders.
  EXPECT_EQ(TicksOver(b, 1), 0);
  // These cover 1 to 9 s after the second contact, with ticks at 2, 4, 6 and 8 s. A first timer
  // still running would add a second tick to an interval.
  for (int interval = 0; interval < 4; ++interval) EXPECT_EQ(TicksOver(b, 2), 1) << "interval " << interval;
  EXPECT_TRUE(b.poisonEnemyImage.Get()->activeSelf());
  EXPECT_EQ(TicksOver(b, 0.9), 0);
  EXPECT_TRUE(b.doPoisonDamage) << "still poisoned just before 10 s after the second contact";
  Seconds(0.2);
  EXPECT_FALSE(b.doPoisonDamage);
  EXPECT_FALSE(b.poisonEnemyImage.Get()->activeSelf());
}

TEST_F(BubblePoisonTest, ATickKillsASmallBubbleAndSplitsALargerOne) {
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 10;
  engine::GameObject& small = Spawn(BubbleColour::Black, 1, {-20, 0});
  engine::GameObject& mid = Spawn(BubbleColour::Black, 3, {20, 0});
  Frames(1);
  Bubble(small).maxHealth = Bubble(mid).maxHealth = 1;
  // Handles can be checked after the objects are destroyed, when the references no longer can.
  const engine::Handle<engine::GameObject> smallAlive = small.GetHandle(), midAlive = mid.GetHandle();
  Poison(small);
  Poison(mid);
  Seconds(2.1);
  EXPECT_FALSE(smallAlive);
  EXPECT_FALSE(midAlive);
  // Only the small bubble counts as destroyed, because the larger one splits.
  EXPECT_EQ(PlayerStats.blackEnemyDestroyCount, 1);
  EXPECT_EQ(PlayerStats.dailyEnemyDestroyCountQuest01, 1);
  EXPECT_NE(game::Events().lines.find("\"cause\":\"poison\""), std::string::npos);
  EXPECT_EQ(EventCount("bubble_split"), 1);
  int children = 0;
  for (engine::GameObject* c : Tagged(tags::kBlackEnemy)) {
    EXPECT_EQ(c->name, "numberTwo");
    EXPECT_FALSE(Bubble(*c).doPoisonDamage) << "a child starts without poison";
    ++children;
  }
  EXPECT_EQ(children, 2);
}

}  // namespace
}  // namespace bubbletest
