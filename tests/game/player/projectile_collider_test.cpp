// No projectile slips through the smallest bubble or a thin attack object between two physics
// steps, whatever its offset and the phase of the step at which it arrives.

#include <string>
#include <vector>

#include "game/enemies/bubble_sizes.h"
#include "game/player/projectile_templates.h"
#include "game/state/player_stats.h"
#include "ship_test_support.h"

namespace {

using engine::Vec2;

struct TargetCase {
  const char* name;
  std::string_view tag;
  bool circle;
  Vec2 size;  // circle: radius in x; box: width and height
  Vec2 velocity;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }


class PassThroughTest : public shiptest::ShipTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(PassThroughTest, EveryShotAimedAtTheTargetHitsIt) {
  const TargetCase& c = GetParam();
  // At level 1 the shot climbs at its full 60 units per second from the start.
  PlayerStats.playerLevel = 1;
  const float halfWidth = c.circle ? c.size.x : c.size.x / 2;
  const float reach = halfWidth + projectile_shape::kColliderWidth / 2 - 0.01f;
  // Each pair gets its own lane, far enough from the others to meet nothing else.
  constexpr float kLane = 6;
  struct Pair {
    engine::Handle<engine::GameObject> shot;
    std::string what;
  };
  std::vector<Pair> pairs;
  int lane = 0;
  for (float dx = -reach; dx <= reach + 1e-4f; dx += reach / 12) {
    for (float phase = 0; phase < 1.2f; phase += 0.1f) {
      const float x = static_cast<float>(lane++) * kLane;
      engine::GameObject& target = engine.CreateObject("Target");
      target.tag = c.tag;
      target.SetPosition(Vec2{x, 4});
      if (c.circle)
        target.AddComponent<engine::Collider>(engine::ColliderShape::Circle, Vec2{c.size.x, c.size.x});
      else
        target.AddComponent<engine::Collider>(engine::ColliderShape::Box, c.size);
      target.AddComponent<engine::Rigidbody>().SetVelocity(c.velocity);
      engine::GameObject& shot = engine.Spawn(BlueProjectileTemplate(1), engine::Vec3{x + dx, -1.0f - phase, 0});
      pairs.push_back({shot.GetHandle(), "dx " + std::to_string(dx) + " phase " + std::to_string(phase)});
    }
  }
  Seconds(0.5);
  for (const Pair& p : pairs) EXPECT_FALSE(p.shot) << c.name << ": passed through at " << p.what;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PassThroughTest,
    ::testing::Values(TargetCase{"StillBubble", tags::kBlackEnemy, true, {field::kBubbleRadius[1], 0}, {0, 0}},
                      TargetCase{"FallingBubble", tags::kGreenEnemy, true, {field::kBubbleRadius[1], 0}, {0, -6}},
                      TargetCase{"RisingBubble", tags::kPinkEnemy, true, {field::kBubbleRadius[1], 0}, {0, 8}},
                      TargetCase{"ThinNeonLine", tags::kNeonProjectile, false, {0.6f, 0.02f}, {0, -20}},
                      TargetCase{"Shuriken", tags::kShuriken, true, {0.2f, 0}, {0, -18}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
