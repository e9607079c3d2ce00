#include "game/bosses/boss_hazards.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/black_hole_attack_sc.h"
#include "game/bosses/boss02/poison_cloud_sc.h"
#include "game/bosses/boss04/boss_shield.h"
#include "game/bosses/boss07/cancel_wave.h"
#include "game/bosses/boss07/neon_line07.h"
#include "game/state/tags.h"

namespace {

using engine::ColliderShape;
using engine::ShapeKind;

constexpr float kBombRadius = 0.45f;
constexpr float kBlastRadius = 1.2f;
constexpr float kShieldRadius = boss_shield::kRadius;
constexpr float kCloudRadius = PoisonCloudSc::kRadius;

// A pinwheel: long slanted edges from each arm's tip back to the inner radius read as a swirl.
std::vector<engine::Vec2> Pinwheel() {
  constexpr int kArms = 9;
  constexpr float kStep = 2 * std::numbers::pi_v<float> / kArms;
  std::vector<engine::Vec2> points;
  for (int i = 0; i < kArms; ++i) {
    const float a = static_cast<float>(i) * kStep;
    points.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    points.push_back({0.24f * std::cos(a + 0.8f * kStep), 0.24f * std::sin(a + 0.8f * kStep)});
  }
  return points;
}

}  // namespace

const BossHazardTable& BossHazards() {
  static const BossHazardTable kBodies{
      // A steel four-point star; it rides its own path, so no rigidbody.
      .shuriken = {.tag = tags::kShuriken,
                   .look = {.kind = ShapeKind::Star, .sides = 4, .innerRatio = 0.32f,
                            .fill = {200, 215, 235, 255}, .radialGradient = true, .centerColor = {70, 80, 100, 255},
                            .glow = 0.25f},
                   .size = {1.1f, 1.1f}, .colliderSize = {0.4f, 0.4f}, .moves = false},
      // Drawn upright; the spawn's turn lays the side arrows flat.
      .neonArrow = {.tag = tags::kNeonProjectile,
                    .look = NeonLook({255, 60, 220, 255}, {255, 235, 255, 255}),
                    .size = {0.22f, 1.6f}, .order = 13,
                    .collider = ColliderShape::Box, .colliderSize = {0.16f, 1.5f}},
      .blackHoleMiddle = {.tag = tags::kBlackHoleMiddle,
                          .look = {.kind = ShapeKind::Circle,
                                   .fill = {10, 0, 20, 255}, .radialGradient = true, .centerColor = {0, 0, 0, 255},
                                   .outlineWidth = 0.1f},
                          .size = {0.9f * black_hole::kDrawRadius, 0.9f * black_hole::kDrawRadius}, .order = 13,
                          .colliderSize = {black_hole::kMiddleRadius, black_hole::kMiddleRadius}, .moves = false},
      .aimedShot = {.tag = tags::kNeonProjectile,
                    .look = NeonLook({60, 255, 200, 255}, {235, 255, 250, 255}),
                    .size = {0.3f, 1.0f}, .order = 13,
                    .collider = ColliderShape::Box, .colliderSize = {0.22f, 0.9f}},
      // A faint haze as wide as the collider, under the puffs.
      .poisonCloud = {.tag = tags::kBossPoisonCloud,
                      .look = {.kind = ShapeKind::Circle,
                               .fill = {85, 110, 30, 60}, .radialGradient = true, .centerColor = {150, 175, 60, 110}},
                      .size = {2 * kCloudRadius, 2 * kCloudRadius}, .order = 11,
                      .colliderSize = {kCloudRadius, kCloudRadius}, .moves = false},
      // Drawn upright; the piece turns itself along its flight.
      .neonCircle = {.tag = tags::kNeonProjectile,
                     .look = NeonLook({70, 190, 255, 255}, {230, 250, 255, 255}),
                     .size = {0.22f, 0.8f}, .order = 13,
                     .collider = ColliderShape::Box, .colliderSize = {0.16f, 0.7f}},
      .bomb = {.tag = tags::kGameBoss03Bomb,
               .look = {.kind = ShapeKind::Circle,
                        .fill = {35, 35, 50, 255}, .radialGradient = true, .centerColor = {110, 110, 140, 255},
                        .highlight = 0.5f},
               .size = {2 * kBombRadius, 2 * kBombRadius}, .colliderSize = {kBombRadius, kBombRadius}},
      .bombExplosion = {.tag = tags::kGameBoss03Bomb,
                        .look = {.kind = ShapeKind::Star, .sides = 10, .innerRatio = 0.6f,
                                 .fill = {255, 110, 20, 235}, .radialGradient = true,
                                 .centerColor = {255, 250, 200, 255}, .glow = 0.35f},
                        .size = {2 * kBlastRadius, 2 * kBlastRadius}, .order = 14,
                        .colliderSize = {0.8f * kBlastRadius, 0.8f * kBlastRadius}, .moves = false},
      // A spinning blade reads as the shurikens do, and is as lethal.
      .fanBlade = {.tag = tags::kShuriken,
                   .look = {.kind = ShapeKind::Star, .sides = 3, .innerRatio = 0.3f,
                            .fill = {255, 190, 60, 255}, .radialGradient = true, .centerColor = {255, 250, 210, 255},
                            .glow = 0.3f},
                   .size = {0.8f, 0.8f}, .colliderSize = {0.28f, 0.28f}},
      // A bar, the same both ways: the route turns it with its course (down at 0°) and the dart
      // turns it the other way round.
      .neonArrow04 = {.tag = tags::kNeonProjectile,
                      .look = NeonLook({60, 255, 200, 255}, {230, 255, 250, 255}),
                      .size = {0.3f, 1.1f}, .order = 13,
                      .collider = ColliderShape::Box, .colliderSize = {0.22f, 1.0f}},
      // A thin bright rim where the shots end; the dome itself is drawn on the boss.
      .shield = {.tag = tags::kBossShield,
                 .look = {.kind = ShapeKind::Ring, .thickness = 0.03f, .fill = {255, 170, 120, 220}, .glow = 0.15f},
                 .size = {2 * kShieldRadius, 2 * kShieldRadius}, .order = 14,
                 .colliderSize = {kShieldRadius, kShieldRadius}, .moves = false},
      .spike = {.tag = tags::kBoss05Spike,
                .look = {.kind = ShapeKind::Custom, .points = {{0, 0.5f}, {0.22f, -0.3f}, {0, -0.5f}, {-0.22f, -0.3f}},
                         .fill = {230, 40, 60, 255}, .radialGradient = true, .centerColor = {255, 200, 200, 255},
                         .glow = 0.3f},
                .size = {0.5f, 1.3f}, .collider = ColliderShape::Box, .colliderSize = {0.25f, 1.0f}},
      // Its own collider carries it along its velocity and meets the bottom edge.
      .neonLines = {.collider = ColliderShape::Box, .colliderSize = {0.8f, 1.3f}},
      .neonLine05 = {.tag = tags::kNeonProjectile,
                     .look = NeonLook({255, 80, 200, 255}, {255, 235, 250, 255}),
                     .size = {0.16f, 1.4f}, .order = 13,
                     .collider = ColliderShape::Box, .colliderSize = {0.1f, 1.3f}, .moves = false},
      .neonLine07 = {.tag = tags::kNeonProjectile,
                     .look = NeonLook({120, 255, 240, 255}, {255, 255, 255, 255}, 0.9f),
                     .size = {0.35f, neon_line07::kLength}, .order = 14,
                     .collider = ColliderShape::Box, .colliderSize = {0.2f, neon_line07::kLength}, .moves = false},
      .mine = {.tag = tags::kBoss07Mine,
               .look = {.kind = ShapeKind::Star, .sides = 10, .innerRatio = 0.72f,
                        .fill = {70, 70, 85, 255}, .radialGradient = true, .centerColor = {150, 150, 170, 255}},
               .size = {0.9f, 0.9f}, .colliderSize = {0.35f, 0.35f}, .moves = false},
      // The reach is the grown ring's from the start (the wave is brief); only its picture grows.
      .cancelWave = {.tag = tags::kCancelShockWave,
                     .colliderSize = {cancel_wave::kReach, cancel_wave::kReach}, .moves = false},
      .blackHoleSwirl = {.kind = ShapeKind::Custom, .points = Pinwheel(),
                         .fill = {200, 120, 255, 255}, .radialGradient = true, .centerColor = {40, 0, 70, 255}},
      // Murky like the green bubbles' smoke: the enemies' poison, never the player's bright clouds.
      .poisonPuff = {.kind = ShapeKind::Circle,
                     .fill = {85, 110, 30, 200}, .radialGradient = true, .centerColor = {150, 175, 60, 230}},
      .bombFuse = {.kind = ShapeKind::Star, .sides = 6, .innerRatio = 0.45f,
                   .fill = {255, 170, 40, 255}, .radialGradient = true, .centerColor = {255, 255, 200, 255},
                   .glow = 0.5f, .glowColor = {255, 120, 20, 170}},
      .neonLinePath = {.kind = ShapeKind::Ring, .thickness = 0.01f, .fill = {120, 255, 240, 120}},
      .neonLinePathStart = {.kind = ShapeKind::Circle, .fill = {160, 255, 240, 255},
                            .glow = 0.5f, .glowColor = {60, 255, 220, 160}},
      .mineLight = {.kind = ShapeKind::Circle,
                    .fill = {255, 40, 40, 255}, .radialGradient = true, .centerColor = {255, 220, 220, 255},
                    .glow = 0.6f, .glowColor = {255, 30, 30, 160}},
      .cancelWaveRing = {.kind = ShapeKind::Ring, .thickness = 0.07f, .fill = {235, 240, 250, 255}, .glow = 0.35f},
  };
  return kBodies;
}
