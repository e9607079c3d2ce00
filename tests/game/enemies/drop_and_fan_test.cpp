// What dying bubbles leave behind: the drops' lifetimes, the fans' motion rules, the bottom edge
// and the heal sign being taken once.

#include <functional>

#include "bubble_test_support.h"
#include "game/enemies/attack_fan_move.h"
#include "game/enemies/bubble_drops.h"
#include "game/state/tags.h"

namespace bubbletest {
namespace {

// Adds what the drop tests need beyond bubbles: a bottom edge that can be placed anywhere and
// direct access to an object's body.
class DropAndFanTest : public BubbleTest {
 protected:
  // The edge is recognised by its tag. It stays in the world until the caller destroys it.
  engine::GameObject& BottomEdge(engine::Vec2 at) {
    engine::GameObject& edge = engine.CreateObject("BottomEdge");
    edge.tag = std::string(tags::kBottomEnemyTeleportUp);
    edge.SetPosition(at);
    edge.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{80, 1});
    return edge;
  }
  static engine::Rigidbody& Body(engine::GameObject& o) { return *o.GetComponent<engine::Rigidbody>(); }
};

// One kind of drop. The function wrapper lets the table hold both plain template functions and
// lambdas that pick one member out of a fan, and nothing is built until a test calls it.
struct Drop {
  const char* name;
  std::function<engine::Template()> make;
  double lifetime;  // 0: ends only at the bottom edge
};

// The fans are sampled by a first, a middle and a last member, so the table covers both slanted
// directions and the straight fall.
const Drop kDrops[] = {
    {"heal sign", bubble_drops::HealPlusSign, 20},
    {"shock wave", bubble_drops::CancelShockWave, 1},
    {"black hole", bubble_drops::BlackHole, 10},
    {"green smoke", bubble_drops::GreenSmoke, 0},
    {"lightning", [] { return bubble_drops::LightningFan()[0]; }, 0},
    {"glue", [] { return bubble_drops::GlueFan()[2]; }, 0},
    {"pink", [] { return bubble_drops::PinkFan()[4]; }, 0},
};

TEST_F(DropAndFanTest, TimedDropsEndOnTimeAndTheOthersOnlyAtTheBottomEdge) {
  for (const Drop& d : kDrops) {
    SCOPED_TRACE(d.name);
    const engine::Template t = d.make();
    engine::Handle<engine::GameObject> drop = engine.Spawn(t, {0, 0}).GetHandle();
    if (d.lifetime > 0) {
      // Checks 0.05 s, or three frames, on either side of the lifetime: the heal sign must exist
      // at 19.95 s and be gone at 20.05 s.
      Seconds(d.lifetime - 0.05);
      EXPECT_TRUE(drop.Get());
      Seconds(0.1);
      EXPECT_FALSE(drop.Get());
      continue;
    }
    // Far from any edge it lives on, however long it flies.
    Seconds(25);
    ASSERT_TRUE(drop.Get());
    // The edge goes where the drop is now, not where it spawned. The glue member falls at 20 a
    // second, so after 25 s it is about 500 below its start.
    engine::GameObject& edge = BottomEdge(drop.Get()->Position().XY());
    Frames(3);
    EXPECT_FALSE(drop.Get());
    // Removed so that the next drop again flies with no edge in the world.
    engine.Destroy(edge);
    Frames(1);
  }
}

TEST_F(DropAndFanTest, EveryFanMemberLeavesAtItsVelocityAndOnlyGlueAndPinkHoldIt) {
  struct Family {
    const char* name;
    std::array<engine::Template, 5> members;
    bool heldEveryFrame;
  };
  const Family families[] = {{"lightning", bubble_drops::LightningFan(), false},
                             {"glue", bubble_drops::GlueFan(), true},
                             {"pink", bubble_drops::PinkFan(), true}};
  // Shared by all three families: member m moves sideways at 20 - 10m, so m = 3 gives -10, and
  // every member falls at 20.
  const engine::Vec2 velocities[] = {{20, -20}, {10, -20}, {0, -20}, {-10, -20}, {-20, -20}};
  for (const Family& f : families) {
    for (std::size_t m = 0; m < 5; ++m) {
      SCOPED_TRACE(std::string(f.name) + " member " + std::to_string(m + 1));
      engine::GameObject& o = engine.Spawn(f.members[m], {0, 5});
      Frames(2);
      const engine::Vec2 v = Body(o).velocity;
      EXPECT_FLOAT_EQ(v.x, velocities[m].x);
      EXPECT_FLOAT_EQ(v.y, velocities[m].y);
      // Something pushes the member aside.
      Body(o).SetVelocity({3, 4});
      // One frame is enough to tell the two rules apart: a held velocity overwrites the push,
      // while one that is set only at the start leaves 3 and 4 standing.
      Frames(1);
      const engine::Vec2 after = Body(o).velocity;
      if (f.heldEveryFrame) {
        EXPECT_FLOAT_EQ(after.x, velocities[m].x);
        EXPECT_FLOAT_EQ(after.y, velocities[m].y);
      } else {
        EXPECT_FLOAT_EQ(after.x, 3);
        EXPECT_FLOAT_EQ(after.y, 4);
      }
      // Every member spawns at the same point, so each is removed before the next arrives.
      engine.Destroy(o);
      Frames(1);
    }
  }
}

TEST_F(DropAndFanTest, NoDropOrFanIsHurtByTheShipsProjectiles) {
  for (const Drop& d : kDrops) {
    SCOPED_TRACE(d.name);
    const engine::Template t = d.make();
    engine::Handle<engine::GameObject> drop = engine.Spawn(t, {0, 0}).GetHandle();
    // All three probes sit on the drop at once. Their radius is 0.3 instead of the default 0.1, as
    // a fan member falls about a third of a unit each frame.
    for (std::string_view tag : {tags::kProjectileBlue, tags::kProjectileRed, tags::kProjectileGreen})
      Touching(tag, drop.Get()->Position().XY(), 0.3f);
    // Two frames hold a physics step yet stay far below the shortest lifetime of 1 s, so a drop
    // missing here did not simply expire.
    Frames(2);
    EXPECT_TRUE(drop.Get());
    for (std::string_view tag : {tags::kProjectileBlue, tags::kProjectileRed, tags::kProjectileGreen})
      for (engine::GameObject* o : Tagged(tag)) engine.Destroy(*o);
    if (drop.Get()) engine.Destroy(*drop.Get());
    Frames(1);
  }
}

TEST_F(DropAndFanTest, AHealSignHealsOnlyTheFirstBubbleThatTouchesIt) {
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 10;
  engine::GameObject& first = Spawn(BubbleColour::Green, 1, {0, 0});
  engine::GameObject& second = Spawn(BubbleColour::Blue, 1, {0.2f, 0});
  Frames(1);
  // Both start at 1, so a healed bubble reads 10 and one that got nothing still reads 1.
  Bubble(first).maxHealth = Bubble(second).maxHealth = 1;
  // Both reach the sign in the same step; the older bubble takes it.
  engine::Handle<engine::GameObject> sign = engine.Spawn(bubble_drops::HealPlusSign(), {0.1f, 0}).GetHandle();
  Frames(2);
  EXPECT_FLOAT_EQ(Bubble(first).maxHealth, 10);
  EXPECT_FLOAT_EQ(Bubble(second).maxHealth, 1);
  EXPECT_FALSE(sign.Get());
  // Further frames show that the second bubble gets no late heal from a sign already taken.
  Frames(2);
  EXPECT_FLOAT_EQ(Bubble(second).maxHealth, 1);
}

TEST_F(DropAndFanTest, EachDropAndFanMemberIsLogged) {
  for (BubbleColour c : {BubbleColour::Red, BubbleColour::Lightning}) {
    engine::GameObject& o = Spawn(c, 1, {1, 2});
    // Health is set to zero and checked directly, so the death and its log lines come without a
    // projectile or a frame.
    Bubble(o).maxHealth = 0;
    Bubble(o).CheckHealth();
  }
  const std::string& lines = game::Events().lines;
  EXPECT_NE(lines.find(R"("event":"drop","kind":"heal","x":1,"y":2})"), std::string::npos) << lines;
  // The fan's middle member leaves lowest.
  EXPECT_NE(lines.find(R"("event":"drop","kind":"lightning","x":1,"y":1})"), std::string::npos) << lines;
  // One heal sign from the red bubble plus five fan members from the lightning one.
  EXPECT_EQ(EventCount("drop"), 6);
}

}  // namespace
}  // namespace bubbletest
