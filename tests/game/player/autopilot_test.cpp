// The built-in pilot: it steers from what it sees, keeps firing and takes a second life.

#include <vector>

#include "game/player/autopilot.h"
#include "game/state/player_stats.h"
#include "ship_test_support.h"

namespace {

using engine::Vec2;
using Sighting = Autopilot::Sighting;

// The bubble falls 3 units a second and crosses the ship's row at 0.5 s, so the chosen spot is
// checked against its whole first second in steps of 0.05. The limit 1.05 is the bubble's radius
// 0.55 plus 0.5 of room for the ship.
TEST(AutopilotChoice, StepsAsideFromABubbleFallingOntoTheShip) {
  const Vec2 ship{0, -8};
  const std::vector<Sighting> seen{{{0, -6.5f}, {0, -3}, 0.55f, true}};
  const Vec2 spot = Autopilot::ChooseSpot(ship, seen);
  for (float t = 0; t <= 1.0f; t += 0.05f) EXPECT_GT((seen[0].position + seen[0].velocity * t - spot).Length(), 1.05f);
}

// The second thing is nearer sideways (x -2 against 3) but is no target, so it must not draw the
// ship. The tolerance is the aiming width: 0.8 of the radius 0.75, or 0.6.
TEST(AutopilotChoice, GoesUnderTheBubbleItCanShoot) {
  const std::vector<Sighting> seen{{{3, 5}, {0, 0}, 0.75f, true}, {{-2, 8}, {0, 0}, 0.5f, false}};
  const Vec2 spot = Autopilot::ChooseSpot({-3, -8}, seen);
  EXPECT_NEAR(spot.x, 3, 0.75f * 0.8f);
}

// The blocker lies between the ship and the column under the target, so the straight line to the
// chosen spot is sampled, not just its end. The limit is 0.05 looser than the search's 0.5, since
// the search tests its path only at points roughly 0.3 apart.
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

TEST(AutopilotChoice, SeesAHitComingOnlyFromSomethingLethalAboutToMeetTheShip) {
  struct Case {
    const char* what;
    Sighting thing;
    bool coming;
  };
  // The glue is on the same falling course as the bubble, so only its lethal flag can make the
  // answer false.
  Sighting glue{{0, -7}, {0, -20}, 0.3f, false};
  glue.lethal = false;
  const Case cases[] = {
      {"a bubble falling onto the ship", {{0, -5}, {0, -20}, 0.5f, true}, true},
      {"the same bubble further up", {{0, 0}, {0, -20}, 0.5f, true}, false},
      {"a bubble rising away", {{0, -6.5f}, {0, 20}, 0.5f, true}, false},
      {"a bubble beside the ship's course", {{3, -5}, {0, -20}, 0.5f, true}, false},
      {"glue falling onto the ship", glue, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Autopilot::HitComing({0, -8}, {0, -8}, {c.thing}, Autopilot::kFreeSpeed), c.coming) << c.what;
  // Where the ship is being dragged to counts.
  EXPECT_TRUE(Autopilot::HitComing({0, -8}, {3, -8}, {{{3, -6}, {0, -20}, 0.5f, true}}, Autopilot::kFreeSpeed));
}

class AutopilotTest : public shiptest::ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    // The flag goes on before Load, so the battle is already under the pilot when it is built.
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
  // The bubble is removed while the offer is open, so the resumed battle does not begin with the
  // ship still inside it.
  engine.Destroy(bubble);
  Frames(6);
  EXPECT_TRUE(Logged("\"event\":\"offer_taken\""));
  EXPECT_EQ(engine.time.timeScale, 1);
  Seconds(1);
  EXPECT_GT(engine.FindAllWithTag(tags::kProjectileBlue).size(), 5u) << "the pilot takes the ship again";
}

TEST_F(AutopilotTest, RaisesTheShieldWhenAWallComesDownThatItCannotDodge) {
  Seconds(0.2);
  // Bubbles 1 wide stand 0.8 apart, so the wall has no gap. It starts 4 above the ship at 18 units
  // a second and touches it after roughly 0.17 s, leaving the shield as the way out.
  for (float x = -5.5f; x <= 5.5f; x += 0.8f) Thing(tags::kBlackEnemy, {x, ShipAt().y + 4}, 0.5f, {0, -18});
  Seconds(1);
  EXPECT_FALSE(Damage().destroyPlayer);
  EXPECT_TRUE(PlayerStats.shieldDeploy);
  EXPECT_FALSE(Active("ShieldPrButton"));
}

TEST_F(AutopilotTest, UsesRedOnTheFirstWaveAndGreenOnTheSecond) {
  PlayerStats.playerRedAttSec = PlayerStats.playerGreenAttSec = 30;
  auto wave = [&] {
    std::vector<engine::GameObject*> bubbles;
    for (int i = 0; i < 6; ++i) bubbles.push_back(&Thing(tags::kBlueEnemy, {-4.0f + 1.6f * i, 8}, 0.5f));
    return bubbles;
  };
  std::vector<engine::GameObject*> first = wave();
  Frames(3);
  EXPECT_TRUE(PlayerStats.prRedShoot);
  EXPECT_FALSE(PlayerStats.prGreenShoot);
  // The field is emptied for a second so that the next six bubbles count as a new wave. The check
  // after it shows that the empty field alone does not spend green.
  for (engine::GameObject* b : first) engine.Destroy(*b);
  Seconds(1);
  EXPECT_FALSE(PlayerStats.prGreenShoot);
  wave();
  Frames(3);
  EXPECT_TRUE(PlayerStats.prGreenShoot);
}

}  // namespace
