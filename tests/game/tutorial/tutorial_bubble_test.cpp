// The tutorial's black and red bubbles: health, splits, poison by frame time, and what they do
// not do at death.

#include <gtest/gtest.h>

#include "game/enemies/bubble_test_support.h"
#include "game/tutorial/tutorial_bubble.h"

namespace {

class TutorialBubbleTest : public bubbletest::BubbleTest {
 protected:
  engine::GameObject& SpawnTutorial(int colour, int size, engine::Vec2 at = {}) {
    return engine.Spawn(TutorialBubbleTemplate(colour, size, {}), at);
  }
  static TutorialBubble& Of(engine::GameObject& o) { return *o.GetComponent<TutorialBubble>(); }
};

TEST_F(TutorialBubbleTest, BothColoursSplitDownToTheSmallestAndCountNothing) {
  const struct {
    int colour;
    std::string_view tag;
  } colours[] = {{0, tags::kBlackEnemy}, {1, tags::kRedEnemy}};
  for (const auto& c : colours) {
    SCOPED_TRACE(c.tag);
    LevelFinishTrueFalse.levelXStorage = 1;
    engine::GameObject& big = SpawnTutorial(c.colour, 3);
    EXPECT_EQ(big.tag, c.tag);
    Frames(1);
    // Health 10 × 0.25 only for a split child; spawned directly a size-3 bubble takes the full base.
    EXPECT_EQ(Of(big).maxHealth, 10);
    Of(big).maxHealth = 0.5f;
    HitAndRemove(big, tags::kProjectileBlue);
    const auto children = Tagged(c.tag);
    ASSERT_EQ(children.size(), 2u);
    for (engine::GameObject* child : children) {
      EXPECT_EQ(child->name, "numberTwo");
      EXPECT_EQ(Of(*child).maxHealth, 10.0f / 6.0f);
    }
    while (!Tagged(c.tag).empty()) HitAndRemove(*Tagged(c.tag).front(), tags::kProjectileRed);
  }
  EXPECT_EQ(PlayerStats.blackEnemyDestroyCount, 0);
  EXPECT_EQ(PlayerStats.redEnemyDestroyCount, 0);
  EXPECT_EQ(PlayerStats.dailyEnemyDestroyCountQuest01, 0);
  // A dying red battle bubble leaves a heal sign; a tutorial one leaves nothing.
  EXPECT_TRUE(Tagged(tags::kHealPlusSign).empty());
  EXPECT_EQ(EventCount("drop"), 0);
  EXPECT_EQ(EventCount("bubble_died"), 8);
  EXPECT_GT(Plays("EnemyPop"), 0);
}

// Before any level has been chosen the level factor is 0: every bubble pops at its first hit.
TEST_F(TutorialBubbleTest, WithoutAChosenLevelEveryHitPops) {
  LevelFinishTrueFalse.levelXStorage = 0;
  engine::GameObject& big = SpawnTutorial(0, 5);
  Frames(1);
  EXPECT_EQ(Of(big).maxHealth, 0);
  HitAndRemove(big, tags::kProjectileBlue);
  ASSERT_EQ(Tagged(tags::kBlackEnemy).size(), 2u);
  HitAndRemove(*Tagged(tags::kBlackEnemy).front(), tags::kProjectileBlue);
  EXPECT_EQ(Tagged(tags::kBlackEnemy).size(), 3u);
}

TEST_F(TutorialBubbleTest, PoisonTicksOnceASecondForTwentySecondsAndANewCloudRestartsIt) {
  PlayerStats.playerBlueAttMin = 1;
  PlayerStats.playerBlueAttMax = 2;  // every tick takes exactly 1
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 1000;
  const auto ticks = [&](TutorialBubble& b) { return static_cast<int>(1000 - b.maxHealth + 0.5f); };

  engine::GameObject& once = SpawnTutorial(1, 5, {-3, 0});
  Frames(1);
  EXPECT_FALSE(Hit(once, tags::kProjectileGreen)) << "the cloud goes with its contact";
  Seconds(0.9);
  EXPECT_EQ(ticks(Of(once)), 0);
  Seconds(0.2);
  EXPECT_EQ(ticks(Of(once)), 1);
  Seconds(20);
  const int afterPeriod = ticks(Of(once));
  EXPECT_GE(afterPeriod, 19);
  EXPECT_LE(afterPeriod, 20);
  Seconds(5);
  EXPECT_EQ(ticks(Of(once)), afterPeriod);

  engine::GameObject& twice = SpawnTutorial(1, 5, {3, 0});
  Frames(1);
  Hit(twice, tags::kProjectileGreen);
  Seconds(15);
  Hit(twice, tags::kProjectileGreen);
  Seconds(10);  // 25 s after the first cloud: a single cloud would have worn off
  const int at25 = ticks(Of(twice));
  Seconds(3);
  EXPECT_GT(ticks(Of(twice)), at25);
}

}  // namespace
