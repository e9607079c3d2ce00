// The built-in pilot: it steers from what it sees, keeps firing and takes a second life.

#include <vector>

#include "game/player/autopilot.h"
#include "ship_test_support.h"

namespace {

using engine::Vec2;
using Sighting = Autopilot::Sighting;

TEST(AutopilotChoice, StepsAsideFromABubbleFallingOntoTheShip) {
  const Vec2 ship{0, -8};
  const std::vector<Sighting> seen{{{0, -6.5f}, {0, -3}, 0.55f, true}};
  const Vec2 spot = Autopilot::ChooseSpot(ship, seen);
  for (float t = 0; t <= 1.0f; t += 0.05f) EXPECT_GT((seen[0].position + seen[0].velocity * t - spot).Length(), 1.05f);
}

TEST(AutopilotChoice, GoesUnderTheBubbleItCanShoot) {
  const std::vector<Sighting> seen{{{3, 5}, {0, 0}, 0.75f, true}, {{-2, 8}, {0, 0}, 0.5f, false}};
  const Vec2 spot = Autopilot::ChooseSpot({-3, -8}, seen);
  EXPECT_NEAR(spot.x, 3, 0.75f * 0.8f);
}

TEST(AutopilotChoice, NeverDragsTheShipThroughABubble) {
  const Vec2 ship{-3, -8};
  const Sighting blocker{{0, -8.5f}, {0, 0}, 0.55f, true};
  const std::vector<Sighting> seen{blocker, {{3, 5}, {0, 0}, 0.75f, true}};
  for (float speed : {Autopilot::kFreeSpeed, 12.0f}) {
    const Vec2 spot = Autopilot::ChooseSpot(ship, seen, speed);
    for (float part = 0; part <= 1.0f; part += 0.02f)
      EXPECT_GT((ship + (spot - ship) * part - blocker.position).Length(), blocker.radius + 0.45f) << "speed " << speed;
  }
}

class AutopilotTest : public shiptest::ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    game::devOptions.autoplay = true;
    Load();
  }
};

TEST_F(AutopilotTest, HoldsTheFingerDownAndFiresFromUnderATarget) {
  Thing(tags::kBlueEnemy, {2.5f, 4}, 0.75f);
  Seconds(1);
  EXPECT_NEAR(ShipAt().x, 2.5f, 0.6f);
  EXPECT_GT(engine.FindAllWithTag(tags::kProjectileBlue).size(), 5u);
  EXPECT_NE(engine.Find("blueExplosion"), nullptr);
}

TEST_F(AutopilotTest, TapsTheSecondLifeButton) {
  ads->ready = true;
  Seconds(0.2);
  engine::GameObject& bubble = Thing(tags::kRedEnemy, ShipAt());
  Frames(2);
  ASSERT_TRUE(Logged("\"event\":\"offer_shown\""));
  engine.Destroy(bubble);
  Frames(6);
  EXPECT_TRUE(Logged("\"event\":\"offer_taken\""));
  EXPECT_EQ(engine.time.timeScale, 1);
  Seconds(1);
  EXPECT_GT(engine.FindAllWithTag(tags::kProjectileBlue).size(), 5u) << "the pilot takes the ship again";
}

}  // namespace
