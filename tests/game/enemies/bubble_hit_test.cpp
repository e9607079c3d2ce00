/*
 * Brings projectiles, clouds and smoke into contact with bubbles and checks damage, score, poison
 * and which side destroys the other. Damage is drawn at random, so HitMany repeats a hit and
 * gathers the distinct results for comparison with the full expected set. The purple shield tests
 * set the cycle timer by hand to reach exact moments, since whether the shield is up decides if a
 * hit counts.
 */
#include <set>

#include "bubble_test_support.h"
#include "game/state/save_value_text.h"
#include "game/state/tags.h"

namespace bubbletest {
namespace {

class BubbleHitTest : public BubbleTest {
 protected:
  void SetUp() override {
    BubbleTest::SetUp();
    LevelFinishTrueFalse.enemyBubbleBaseHealth = 10000;  // never dies here
  }
  // Sets keep only the distinct values, so a comparison fails both on an unexpected value and on
  // one that never came up.
  struct Outcome {
    std::set<int> damages;
    std::set<int> scores;
  };
  Outcome HitMany(BubbleColour colour, std::string_view tag, int hits) {
    engine::GameObject& b = Spawn(colour, 5);
    Frames(1);
    Outcome out;
    for (int i = 0; i < hits; ++i) {
      // Damage and score are taken as differences around each hit, so neither needs resetting
      // between hits.
      const float health = Bubble(b).maxHealth, score = PlayerStats.playerBubbleCoinScore;
      EXPECT_FALSE(Hit(b, tag)) << "the bubble destroys the projectile";
      out.damages.insert(static_cast<int>(health - Bubble(b).maxHealth));
      out.scores.insert(static_cast<int>(PlayerStats.playerBubbleCoinScore - score));
    }
    return out;
  }
};

TEST_F(BubbleHitTest, DamageAndScoreDrawsByProjectileAndColour) {
  struct Case {
    BubbleColour colour;
    std::string_view tag;
    std::set<int> damages;
    std::set<int> scores;
  };
  // Blue draws 1 or 2, as from the range 1 up to but excluding 3. Doubling the bounds gives 2 up
  // to but excluding 6, so red deals 2 to 5; the odd values show that the range is doubled and not
  // the result. Gold doubles the score and leaves the damage alone.
  const Case cases[] = {
      {BubbleColour::Green, tags::kProjectileBlue, {1, 2}, {1, 2}},
      // A draw in the doubled range, and a red hit scores like a blue one.
      {BubbleColour::Green, tags::kProjectileRed, {2, 3, 4, 5}, {1, 2}},
      {BubbleColour::Gold, tags::kProjectileBlue, {1, 2}, {2, 4}},
      {BubbleColour::Gold, tags::kProjectileRed, {2, 3, 4, 5}, {2, 4}},
  };
  for (const Case& c : cases) {
    // With four equally likely values, 60 independent hits miss one of them less than once in a
    // million runs.
    const Outcome o = HitMany(c.colour, c.tag, 60);
    EXPECT_EQ(o.damages, c.damages) << ColourInfo(c.colour).name << " " << c.tag;
    EXPECT_EQ(o.scores, c.scores) << ColourInfo(c.colour).name << " " << c.tag;
  }
}

TEST_F(BubbleHitTest, AttackBoundsAsLargeAsASaveHoldsScoreWithoutOverflow) {
  PlayerStats.playerBlueAttMin = kSaveIntLimit;
  // Equal bounds pin the blue draw to the limit itself.
  PlayerStats.playerBlueAttMax = kSaveIntLimit;
  // Large enough for the bubble to outlive a hit of billions.
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 1e30f;
  for (const std::string_view tag : {tags::kProjectileBlue, tags::kProjectileRed}) {
    // Reset for each tag, or the blue hit's score would satisfy the check for the red one.
    PlayerStats.playerBubbleCoinScore = 0;
    engine::GameObject& b = Spawn(BubbleColour::Gold, 5);
    Frames(1);
    Hit(b, tag);
    // Gold scores twice a draw of a billion; the sanitiser build stops on an int overflow.
    EXPECT_GE(PlayerStats.playerBubbleCoinScore, 2.0f * kSaveIntLimit) << tag;
  }
}

TEST_F(BubbleHitTest, GreenCloudsPoisonWithoutDamageAndOtherTagsDoNothing) {
  engine::GameObject& b = Spawn(BubbleColour::Blue, 4);
  Frames(1);
  const float health = Bubble(b).maxHealth;
  EXPECT_TRUE(Hit(b, tags::kProjectileGreen)) << "the cloud decides its own end";
  // Contact only raises the flag; the health check below shows that the touch itself costs
  // nothing.
  EXPECT_TRUE(Bubble(b).doPoisonDamage);
  EXPECT_TRUE(Hit(b, tags::kGreenSmoke));
  EXPECT_FLOAT_EQ(Bubble(b).maxHealth, health);
  EXPECT_FLOAT_EQ(PlayerStats.playerBubbleCoinScore, 0);
}

TEST_F(BubbleHitTest, TwoHitsInOneFrameOnADyingBubbleSplitOrCountOnce) {
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 10;
  // Size 3 takes the split path and size 1 the death path.
  for (int size : {3, 1}) {
    PlayerStats.playerBubbleCoinScore = 0;
    audio->plays.clear();
    engine::GameObject& b = Spawn(BubbleColour::Orange, size, {30.0f * size, 0});
    Frames(1);
    // Cleared after the bubble itself has spawned, so that bubble_spawned counts only its
    // children.
    game::Events().lines.clear();
    BubbleSc& bubble = Bubble(b);
    bubble.maxHealth = 1;
    // Both contacts of one physics step, delivered as the engine delivers them.
    engine::GameObject& first = Touching(tags::kProjectileBlue, {-50, 0});
    engine::GameObject& second = Touching(tags::kProjectileBlue, {-60, 0});
    bubble.OnTriggerEnter(*first.GetComponent<engine::Collider>());
    bubble.OnTriggerEnter(*second.GetComponent<engine::Collider>());
    // Each hit deals at least 1, so 1 - 1 - 1 = -1 is the highest health possible if the second
    // hit still counts.
    EXPECT_LE(bubble.maxHealth, -1) << "both hits subtract";
    EXPECT_GE(PlayerStats.playerBubbleCoinScore, 2) << "both hits score";
    EXPECT_TRUE(first.IsDestroying() && second.IsDestroying());
    if (size > 1) {
      EXPECT_EQ(EventCount("bubble_split"), 1);
    } else {
      EXPECT_EQ(PlayerStats.orangeEnemyDestroyCount, 1);
      // Size 3 ran first without resetting this counter, so a total of 1 also shows that a split
      // adds nothing.
      EXPECT_EQ(PlayerStats.dailyEnemyDestroyCountQuest01, 1);
      EXPECT_EQ(EventCount("bubble_died"), 1);
    }
    // Taken while the bubble still exists; after the next frame `b` and `bubble` must not be used.
    const engine::Handle<engine::GameObject> handle = b.GetHandle();
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Plays("EnemyPop"), 1) << "one pop per split or death";
    EXPECT_EQ(EventCount("bubble_spawned"), size > 1 ? 2 : 0) << "two children, not four";
  }
}

class PurpleShieldTest : public BubbleTest {
 protected:
  void SetUp() override {
    BubbleTest::SetUp();
    LevelFinishTrueFalse.enemyBubbleBaseHealth = 10000;
  }
  // With time frozen, one frame applies the cycle rule to exactly this timer value.
  void FrameAt(BubbleSc& b, float timer) {
    engine.time.timeScale = 0;
    b.deployEveryTimer = timer;
    Frames(1);
    engine.time.timeScale = 1;
  }
};

TEST_F(PurpleShieldTest, ShieldIsUpBelow3_35AndDownUpTo10ThenTheCycleRestarts) {
  engine::GameObject& o = Spawn(BubbleColour::Purple, 3);
  BubbleSc& b = Bubble(o);
  engine::GameObject* shield = b.purpleShield.Get();
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->tag, tags::kPurpleShield);
  Frames(1);
  EXPECT_TRUE(b.shieldDeploy);
  EXPECT_TRUE(shield->activeSelf());

  FrameAt(b, 3.349f);
  EXPECT_TRUE(b.shieldDeploy);
  // 3.35 itself already belongs to the lowered part, while 10 still does: the shield is up below
  // 3.35, down from 3.35 to 10 inclusive, and the timer restarts only above 10.
  FrameAt(b, 3.35f);
  EXPECT_FALSE(b.shieldDeploy);
  EXPECT_FALSE(shield->activeSelf());
  FrameAt(b, 10.0f);
  EXPECT_FALSE(b.shieldDeploy);
  FrameAt(b, 10.001f);
  EXPECT_FLOAT_EQ(b.deployEveryTimer, 0);
  EXPECT_FALSE(b.shieldDeploy) << "the reset frame leaves the shield as it was";
  // The shield rises one frame after the reset, once the rule sees the small timer value.
  Frames(1);
  EXPECT_TRUE(b.shieldDeploy);

  // In real time: up for 3.35 s of every 10 s cycle.
  o.GetComponent<engine::Rigidbody>()->velocity = {};
  int upFrames = 0;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    upFrames += b.shieldDeploy;
  }
  // The figures fit 60 frames a second: 600 frames make one 10 s cycle, and 3.35 s is about 201 of
  // them. The tolerance covers the cycle having already begun and the reset frame.
  EXPECT_NEAR(upFrames, 200, 3);
}

TEST_F(PurpleShieldTest, ARaisedShieldStopsDamageAndPoison) {
  for (int size : {1, 2}) {
    engine::GameObject& o = Spawn(BubbleColour::Purple, size, {20.0f * size, 0});
    BubbleSc& b = Bubble(o);
    Frames(1);
    ASSERT_TRUE(b.shieldDeploy);
    const float health = b.maxHealth;
    for (std::string_view tag : {tags::kProjectileBlue, tags::kProjectileRed}) {
      // The projectile is used up even though the shield blocks its damage and score.
      EXPECT_FALSE(Hit(o, tag)) << tag;
    }
    EXPECT_FLOAT_EQ(b.maxHealth, health);
    EXPECT_FLOAT_EQ(PlayerStats.playerBubbleCoinScore, 0);
    const engine::Handle<engine::GameObject> cloud = Hit(o, tags::kProjectileGreen);
    EXPECT_FALSE(b.doPoisonDamage);
    // Size 1 leaves the cloud alone; the larger ones swallow it.
    EXPECT_EQ(!cloud, size > 1) << "size " << size;
    // A cloud left over from size 1 is removed so that it cannot touch the next bubble.
    if (cloud) engine.Destroy(*cloud);
  }
}

TEST_F(PurpleShieldTest, WithTheShieldDownLargerPurplesArePoisonedAndSwallowTheCloud) {
  for (int size : {1, 4}) {
    engine::GameObject& o = Spawn(BubbleColour::Purple, size, {20.0f * size, 0});
    BubbleSc& b = Bubble(o);
    Frames(1);
    // 5 lies inside the lowered stretch from 3.35 to 10.
    FrameAt(b, 5);
    ASSERT_FALSE(b.shieldDeploy);
    const engine::Handle<engine::GameObject> cloud = Hit(o, tags::kProjectileGreen);
    EXPECT_TRUE(b.doPoisonDamage);
    // The same size rule as with the shield up: whether the cloud is swallowed depends on the
    // size, not on the shield.
    EXPECT_EQ(!cloud, size > 1) << "size " << size;
    if (cloud) engine.Destroy(*cloud);
  }
}

}  // namespace
}  // namespace bubbletest
