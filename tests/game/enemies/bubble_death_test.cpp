/*
 * Kills bubbles by setting their health to zero and calling CheckHealth, then checks what the
 * death leaves behind: counters, drops, sound, vibration and attached spikes. KillSmall notes the
 * place of death, and Live then gathers the drops by tag before a frame can move them. Because
 * Live searches by tag and not by bubble, the tests destroy the drops they find before the next
 * kill; otherwise old drops would be counted again.
 */
#include "bubble_test_support.h"
#include "game/enemies/bubble_classes.h"
#include "game/state/tags.h"

namespace bubbletest {
namespace {

class BubbleDeathTest : public BubbleTest {
 protected:
  // Spawns a size-1 bubble, lets it start, and kills it between frames, so that what it leaves
  // can be looked at before anything moves.
  BubbleSc& KillSmall(BubbleColour colour, engine::Vec2 at) {
    engine::GameObject& o = Spawn(colour, 1, at);
    Frames(1);
    BubbleSc& b = Bubble(o);
    // Taken after the first frame, since the bubble may have moved from `at`, and before the kill,
    // since drops are measured from here. The returned reference should be used only before the
    // next frame, when the dead bubble is removed.
    diedAt = o.Position();
    b.maxHealth = 0;
    b.CheckHealth();
    return b;
  }
  engine::Vec3 diedAt;
  // The drops that carry `tag`, on themselves or on a part (the black hole's centre).
  std::vector<engine::GameObject*> Live(std::string_view tag) {
    // Objects already marked for destruction are skipped, as they can still be found by tag until
    // they are removed.
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : Tagged(tag))
      if (!o->IsDestroying()) out.push_back(o->Parent() ? o->Parent() : o);
    return out;
  }
};

TEST_F(BubbleDeathTest, SmallestBubblesCountAndLeaveTheirColoursDrop) {
  struct Case {
    BubbleColour colour;
    // A pointer to member lets one loop read a different colour counter in each case.
    int PlayerStatsRecord::*counter;
    std::string_view leaves;  // tag of what is always left; empty for nothing
    int count;
  };
  const Case cases[] = {
      {BubbleColour::Red, &PlayerStatsRecord::redEnemyDestroyCount, tags::kHealPlusSign, 1},
      {BubbleColour::Lightning, &PlayerStatsRecord::lightningEnemyDestroyCount, tags::kLightning, 5},
      {BubbleColour::Orange, &PlayerStatsRecord::orangeEnemyDestroyCount, tags::kGlueSplash, 5},
      {BubbleColour::Pink, &PlayerStatsRecord::pinkEnemyDestroyCount, tags::kPinkProjectile, 5},
      {BubbleColour::Gold, &PlayerStatsRecord::goldEnemyDestroyCount, {}, 0},
      {BubbleColour::Purple, &PlayerStatsRecord::purpleEnemyDestroyCount, {}, 0},
      {BubbleColour::Blue, &PlayerStatsRecord::blueEnemyDestroyCount, {}, 0},
  };
  int deaths = 0;
  for (const Case& c : cases) {
    KillSmall(c.colour, {3.0f * deaths, 2});
    ++deaths;
    EXPECT_EQ(PlayerStats.*c.counter, 1) << ColourInfo(c.colour).name;
    // The daily quest counter ignores colour, so it climbs from 1 to 7 while each colour's own
    // counter stands at 1.
    EXPECT_EQ(PlayerStats.dailyEnemyDestroyCountQuest01, deaths);
    if (c.count == 0) continue;
    std::vector<engine::GameObject*> left = Live(c.leaves);
    ASSERT_EQ(static_cast<int>(left.size()), c.count) << ColourInfo(c.colour).name;
    // A fan is an arrow-head: the middle member lowest.
    const float drop[5] = {0, 0.5f, 1, 0.5f, 0};
    // This relies on Live returning a fan in the order it was spawned. With five drops the y
    // offsets are 0, 0.5, 1, 0.5 and 0 below the bubble; a single heal sign uses only index 0 and
    // lies level with it.
    for (std::size_t i = 0; i < left.size(); ++i) {
      EXPECT_FLOAT_EQ(left[i]->Position().x, diedAt.x);
      EXPECT_FLOAT_EQ(left[i]->Position().y, diedAt.y - drop[i]);
      EXPECT_FLOAT_EQ(left[i]->Position().z, diedAt.z + 0.01f);
    }
    for (engine::GameObject* o : left) engine.Destroy(*o);
    Frames(1);
  }
}

TEST_F(BubbleDeathTest, ChanceDropsComeExactlyWhenTheTwoDrawsMatch) {
  struct Case {
    BubbleColour colour;
    std::string_view tag;
    int range;
    float depth;
  };
  for (const Case& c : {Case{BubbleColour::Green, tags::kGreenSmoke, 8, 0.01f},
                        Case{BubbleColour::Black, tags::kBlackHoleMiddle, 8, 0.01f},
                        Case{BubbleColour::Cancel, tags::kCancelShockWave, 10, 0.5f}}) {
    int drops = 0;
    for (int i = 0; i < 80; ++i) {
      const BubbleSc& b = KillSmall(c.colour, {0, 0});
      EXPECT_GE(b.chance, 0);
      EXPECT_LT(b.chance, c.range);
      std::vector<engine::GameObject*> left = Live(c.tag);
      // The drop must appear exactly when the two stored draws are equal, so each kill is checked
      // against its own draws and the test needs no fixed random seed.
      EXPECT_EQ(left.size(), b.chance == b.chance1 ? 1u : 0u) << ColourInfo(c.colour).name;
      for (engine::GameObject* o : left) {
        EXPECT_FLOAT_EQ(o->Position().z, c.depth);
        engine.Destroy(*o);
        ++drops;
      }
      Frames(1);
    }
    // If both draws are even over the range, 80 kills give about 10 drops at range 8 and 8 at
    // range 10, so both limits leave wide room for chance.
    EXPECT_GT(drops, 0) << ColourInfo(c.colour).name;
    EXPECT_LT(drops, 30) << ColourInfo(c.colour).name;
  }
}

TEST_F(BubbleDeathTest, BlackHolesAreNumberedOnAcrossTheRun) {
  std::vector<std::string> names;
  // Holes come only by chance, so the loop kills until it has three names, with 200 as a stop in
  // case none appear.
  for (int i = 0; i < 200 && names.size() < 3; ++i) {
    KillSmall(BubbleColour::Black, {0, 0});
    for (engine::GameObject* o : Live(tags::kBlackHoleMiddle)) {
      names.push_back(o->name);
      engine.Destroy(*o);
    }
    Frames(1);
  }
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names, (std::vector<std::string>{"BlackHole0", "BlackHole1", "BlackHole2"}));
  // Numbering starts at 0, so after three holes the shared counter holds the next free number.
  EXPECT_EQ(BlackBubbleSc01::blackHoleNumber, 3);
}

TEST_F(BubbleDeathTest, EveryDeathPopsOnceAndVibratesAsTheSettingsAllow) {
  KillSmall(BubbleColour::Red, {0, 0});
  EXPECT_EQ(Plays("EnemyPop"), 1);
  EXPECT_EQ(engine.services.vibrationCount, 1);
  // The two settings are switched off one after the other to show that neither silences the
  // other's effect.
  PlayerStats.phoneSoundOnOff = false;
  KillSmall(BubbleColour::Gold, {2, 0});
  EXPECT_EQ(Plays("EnemyPop"), 1) << "sound off: no pop";
  EXPECT_EQ(engine.services.vibrationCount, 2) << "but the vibration still comes";
  PlayerStats.phoneVibrateOnOff = false;
  KillSmall(BubbleColour::Gold, {4, 0});
  EXPECT_EQ(engine.services.vibrationCount, 2);
}

TEST_F(BubbleDeathTest, BlueSpikesFollowTheBubbleAndGoWithIt) {
  // Size 2 splits at zero health and size 1 dies; the spikes must go in both cases.
  for (int size : {2, 1}) {
    engine::GameObject& o = Spawn(BubbleColour::Blue, size, {10.0f * size, 0});
    Frames(1);
    BubbleSc& b = Bubble(o);
    engine::GameObject* spikes = b.spikesStored.Get();
    ASSERT_NE(spikes, nullptr);
    EXPECT_EQ(spikes->tag, tags::kBlueEnemySpikes);
    EXPECT_EQ(spikes->name, "spikes0" + std::to_string(size));
    Seconds(0.5);
    EXPECT_EQ(spikes->Position(), o.Position());
    // Without this, spikes that never move would pass the position check beside a bubble standing
    // still.
    EXPECT_GT(o.Position().y, 2.0f) << "the bubble has moved";
    // Copied out, because the bubble that owns the field is gone after the next frame.
    const engine::Handle<engine::GameObject> handle = b.spikesStored;
    b.maxHealth = 0;
    b.CheckHealth();
    Frames(1);
    EXPECT_FALSE(handle) << "size " << size;
  }
}

}  // namespace
}  // namespace bubbletest
