// The built-in pilot: it steers from what it sees, keeps firing and takes a second life.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/random.h"
#include "game/state/field_layout.h"

#include "game/dev/autopilot.h"
#include "game/state/player_stats.h"
#include "game/player/ship_test_support.h"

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

// The search as it was first written: every spot against every thing seen, with no pruning.
// The pruned search must choose the very same spot.
Vec2 EverySpotAgainstEverything(Vec2 ship, const std::vector<Sighting>& seen, float shipSpeed) {
  constexpr float kShip = 0.5f, kHorizon = 0.6f, kUnsafe = -1e6f, kReach = field::kHalfWidth - 0.75f;
  auto gap = [&](Vec2 spot, const Sighting& s) {
    const float room = s.radius + kShip + s.margin;
    const Vec2 rel = s.position - spot;
    const float speed2 = s.velocity.x * s.velocity.x + s.velocity.y * s.velocity.y;
    float t = 0;
    if (speed2 > 1e-6f) t = std::clamp(-(rel.x * s.velocity.x + rel.y * s.velocity.y) / speed2, 0.0f, kHorizon);
    return std::min(rel.Length() - room, (rel + s.velocity * t).Length() - room + t * 0.5f);
  };
  auto pathClear = [&](Vec2 to) {
    const Vec2 d = to - ship;
    const float length = d.Length();
    if (length < 1e-3f) return true;
    if (shipSpeed <= 0) return false;
    const int steps = std::max(1, static_cast<int>(length / 0.3f));
    for (int i = 1; i <= steps; ++i) {
      const float part = static_cast<float>(i) / static_cast<float>(steps);
      const Vec2 p = ship + d * part;
      const float t = length * part / shipSpeed;
      for (const auto& s : seen)
        if (s.lethal && (s.position + s.velocity * t - p).Length() < s.radius + kShip) return false;
    }
    return true;
  };
  auto aimWorth = [&](Vec2 spot) {
    const Sighting* lowest = nullptr;
    for (const auto& s : seen) {
      if (!s.target || s.position.y < spot.y + 0.5f || s.position.y > field::kHalfHeight) continue;
      if (std::abs(s.position.x - spot.x) > s.radius * 0.8f) continue;
      if (!lowest || s.position.y < lowest->position.y) lowest = &s;
    }
    if (!lowest) return 0.0f;
    const float dy = lowest->position.y - spot.y;
    if (lowest->bursts && dy < 4.0f) return -2.0f;
    return 10.0f - 0.3f * dy;
  };
  Vec2 best = ship;
  float bestScore = 4 * kUnsafe;
  for (float y = -9.0f; y <= -4.0f + 1e-4f; y += 1.0f)
    for (float x = -kReach; x <= kReach + 1e-4f; x += 0.25f) {
      const Vec2 spot{x, y};
      float lethalGap = 1e9f, score = 0;
      for (const Sighting& s : seen) {
        const float g = gap(spot, s);
        if (s.lethal) {
          lethalGap = std::min(lethalGap, g);
        } else if (g < 0) {
          score -= s.cost;
        }
      }
      score += lethalGap < 0 ? kUnsafe + 1000 * lethalGap : -3.0f * std::max(0.0f, 1.5f - lethalGap);
      if (!pathClear(spot)) score += 2 * kUnsafe;
      score += aimWorth(spot);
      score -= 0.3f * (spot - ship).Length() + 0.5f * std::abs(y - -8.0f) + std::max(0.0f, std::abs(x) - 3.5f);
      if (score > bestScore) {
        bestScore = score;
        best = spot;
      }
    }
  return best;
}

// A busy field: bubbles at rest and falling, fast shots, glue, targets side by side at one
// height (ties), some things near the ship and many far above.
std::vector<Sighting> BusyField(engine::Random& r, int count) {
  std::vector<Sighting> seen;
  for (int i = 0; i < count; ++i) {
    Sighting s;
    s.position = {r.Range(-6.0f, 6.0f), r.Range(-11.0f, 11.0f)};
    if (i % 7 == 0) s.position.y = 3;  // a row of equals
    const int kind = r.Range(0, 4);
    s.velocity = kind == 0 ? Vec2{} : kind == 3 ? Vec2{r.Range(-2.0f, 2.0f), r.Range(-40.0f, -10.0f)}
                                                 : Vec2{r.Range(-4.0f, 4.0f), r.Range(-6.0f, 6.0f)};
    s.radius = r.Range(0.1f, 1.4f);
    s.target = r.Range(0, 3) != 0;
    s.margin = r.Range(0.0f, 0.4f);
    s.lethal = r.Range(0, 5) != 0;
    s.cost = s.lethal ? 0 : r.Range(20.0f, 400.0f);
    s.bursts = s.radius <= 0.45f && r.Range(0, 2) == 0;
    seen.push_back(s);
  }
  return seen;
}

TEST(AutopilotChoice, ChoosesExactlyTheSpotThatWeighingEverySpotAgainstEverythingChooses) {
  engine::Random r(11);
  for (int scene = 0; scene < 60; ++scene) {
    const int count = scene < 20 ? scene : 40 + scene * 5;
    const std::vector<Sighting> seen = BusyField(r, count);
    const Vec2 ship{r.Range(-4.8f, 4.8f), r.Range(-9.0f, -4.0f)};
    for (float speed : {Autopilot::kFreeSpeed, 12.0f, 0.5f}) {
      const Vec2 want = EverySpotAgainstEverything(ship, seen, speed);
      const Vec2 got = Autopilot::ChooseSpot(ship, seen, speed);
      EXPECT_EQ(got.x, want.x) << "scene " << scene << " speed " << speed;
      EXPECT_EQ(got.y, want.y) << "scene " << scene << " speed " << speed;
    }
  }
}

TEST(AutopilotChoice, SeesAHitComingOnlyFromSomethingLethalAboutToMeetTheShip) {
  struct Case {
    const char* what;
    Sighting thing;
    bool coming;
  };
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

TEST(AutopilotChoice, KeepsLastFramesSpotOnlyWhileNothingNearItChanged) {
  const Vec2 spot{1, -8};
  const Sighting target{{1, 4}, {0, 0}, 0.75f, true};
  Sighting glue{{1, -6.5f}, {0, 0}, 0.3f, false, 0.3f};
  glue.lethal = false;
  glue.cost = 250;
  struct Case {
    const char* what;
    Vec2 ship;
    std::vector<Sighting> seen;
    bool keeps;
  };
  const Case cases[] = {
      {"a target above and nothing near", spot, {target, {{-4, -8}, {0, 0}, 0.5f, true}}, true},
      {"the ship still on its way", {2, -8}, {target}, false},
      {"no target above", spot, {{{4, 4}, {0, 0}, 0.75f, true}}, false},
      {"a bubble falling onto the spot", spot, {target, {{1, -2}, {0, -10}, 0.5f, false}}, false},
      {"a fast shot whose course passes the spot", spot, {target, {{-6, -8}, {15, 0}, 0.2f, false}}, false},
      {"something lethal just beyond the search's own room", spot, {target, {{1, -4.8f}, {0, 0}, 0.5f, false}}, false},
      {"glue beside the spot", spot, {target, glue}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Autopilot::StillGood(c.ship, spot, c.seen), c.keeps) << c.what;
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

TEST_F(AutopilotTest, RaisesTheShieldWhenAWallComesDownThatItCannotDodge) {
  Seconds(0.2);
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
  for (engine::GameObject* b : first) engine.Destroy(*b);
  Seconds(1);
  EXPECT_FALSE(PlayerStats.prGreenShoot);
  wave();
  Frames(3);
  EXPECT_TRUE(PlayerStats.prGreenShoot);
}

}  // namespace
