// The black hole's pull and lifetime, with a plain object standing in for the ship.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/bosses/boss01/black_hole_attack_sc.h"
#include "game/state/process_statics.h"
#include "game/state/tags.h"

namespace {

constexpr double kStep = 0.02;  // one physics step per frame

// The depth starts at 0.5 rather than 0, so that a test can see the hole flatten it.
engine::GameObject& Ship(engine::Engine& e, engine::Vec2 at, std::string_view tag = tags::kPlayer) {
  engine::GameObject& o = e.CreateObject(std::string(names::kPlayer));
  o.tag = std::string(tag);
  o.SetPosition({at.x, at.y, 0.5f});
  o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.2f, 0.2f});
  return o;
}

engine::GameObject& Hole(engine::Engine& e, engine::Vec2 at) {
  engine::GameObject& o = e.CreateObject("blackHole");
  o.SetPosition(at);
  BuildBlackHoleBody(o);
  o.AddComponent<BlackHoleAttackSc>();
  return o;
}

void Steps(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Frame(kStep);
}

// The statics outlive an engine, so they are reset on both sides of a test: before, against what
// earlier tests left, and after, for those that follow.
class BlackHoleTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStatics(); }
  void TearDown() override { ResetProcessStatics(); }
};

TEST_F(BlackHoleTest, PullsTheShipByOneTenthPerStepForEachOverlappingHole) {
  struct Case {
    const char* what;
    std::vector<engine::Vec2> holes;
    std::string_view tag;
    float expectedX;  // after three steps, from x = 0.8
  };
  // Three steps of 0.1 take the ship from 0.8 to 0.5. Two holes on the same spot each pull in
  // every step, 0.6 in all, which leaves 0.2.
  const std::vector<Case> cases{
      {"one hole", {{0, 0}}, tags::kPlayer, 0.5f},
      {"two holes, two steps each time", {{0, 0}, {0, 0}}, tags::kPlayer, 0.2f},
      {"a hole out of reach", {{5, 0}}, tags::kPlayer, 0.8f},
      {"another tag is not pulled", {{0, 0}}, tags::kProjectileBlue, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case, so the holes of the case before cannot add their pull.
    engine::Engine e{1};
    engine::GameObject& ship = Ship(e, {0.8f, 0}, c.tag);
    for (engine::Vec2 at : c.holes) Hole(e, at);
    Steps(e, 3);
    EXPECT_NEAR(ship.Position().x, c.expectedX, 1e-4f);
    EXPECT_FLOAT_EQ(ship.Position().y, 0);
  }
}

TEST_F(BlackHoleTest, AnEscapedShipIsNoLongerPulledAndTheDepthIsFlattened) {
  engine::Engine e{1};
  engine::GameObject& ship = Ship(e, {0.8f, 0});
  Hole(e, {0, 0});
  Steps(e, 1);
  EXPECT_FLOAT_EQ(ship.Position().z, 0);
  // Moved out of reach by hand. A hole that kept hold of a ship it had once touched would shift it
  // by 0.3 over the next three steps.
  ship.SetPosition({3, 0, 0});
  Steps(e, 3);
  EXPECT_FLOAT_EQ(ship.Position().x, 3);
}

TEST_F(BlackHoleTest, TheCentreIsTaggedAndTheHoleGoesTenSecondsAfterItsFirstFrame) {
  engine::Engine e{1};
  // A handle rather than a reference, because the object is destroyed during the test and the
  // handle then tests false.
  engine::Handle<engine::GameObject> hole = Hole(e, {0, 0}).GetHandle();
  engine::GameObject* middle = hole->FindChild(tags::kBlackHoleMiddle);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->tag, tags::kBlackHoleMiddle);
  EXPECT_NE(middle->GetComponent<engine::Collider>(), nullptr);
  // Frames of 1/60 s: 10 s is frame 600 after the first.
  for (int i = 0; i < 600; ++i) e.Frame(1.0 / 60.0);
  // The loop's 600 frames include the first one, so only 599 have followed it and the hole is just
  // short of its ten seconds. The next frame is the 600th after the first and removes it.
  EXPECT_TRUE(hole);
  e.Frame(1.0 / 60.0);
  EXPECT_FALSE(hole);
}

}  // namespace
