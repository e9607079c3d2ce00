#include "game/bosses/boss_looks.h"

namespace {

using engine::ShapeKind;

constexpr float kBoss02Radius = 1.7f;

// One of boss 02's two vents.
engine::Shape Vent() {
  return {.kind = ShapeKind::Circle,
          .fill = {30, 60, 20, 255}, .radialGradient = true, .centerColor = {200, 255, 120, 255},
          .outlineWidth = 0.12f, .outline = {90, 40, 130, 255}};
}

// One of boss 05's spike pods, pointing out on `side` (1 right, -1 left), drawn so rather than turned.
engine::Shape Pod(float side) {
  return {.kind = ShapeKind::Custom, .points = {{0, 0.5f}, {0.5f * side, 0}, {0, -0.5f}, {-0.2f * side, 0}},
          .fill = {230, 40, 60, 255}, .radialGradient = true, .centerColor = {255, 190, 190, 255},
          .outlineWidth = 0.05f, .outline = {255, 230, 230, 255}};
}

// An eight-pointed crimson star with a glowing eye.
BossLook Boss01() {
  return {.hull = {.kind = ShapeKind::Star, .sides = 8, .innerRatio = 0.72f,
                   .fill = {150, 30, 60, 255}, .radialGradient = true, .centerColor = {255, 150, 120, 255},
                   .glow = 0.15f, .highlight = 0.35f},
          .radius = 1.7f,
          .parts = {{"bossEye",
                     {.kind = ShapeKind::Circle,
                      .fill = {40, 10, 30, 255}, .radialGradient = true, .centerColor = {255, 230, 90, 255},
                      .outlineWidth = 0.1f, .outline = {255, 120, 60, 255}},
                     {1.1f, 1.1f}, 11}},
          .neonFlash = {255, 120, 240, 255}};
}

// A toxic hexagon, dark violet with a sickly green core, in a crown of green spikes, with two
// vents low on the body, where the aimed shots leave.
BossLook Boss02() {
  return {.hull = {.kind = ShapeKind::Polygon, .sides = 6,
                   .fill = {70, 30, 110, 255}, .radialGradient = true, .centerColor = {150, 255, 110, 255},
                   .glow = 0.18f, .highlight = 0.3f},
          .radius = kBoss02Radius,
          .parts = {{"bossSpikes",
                     {.kind = ShapeKind::Star, .sides = 6, .innerRatio = 0.78f,
                      .fill = {120, 200, 80, 255}, .radialGradient = true, .centerColor = {40, 20, 60, 255}},
                     {2.5f * kBoss02Radius, 2.5f * kBoss02Radius}, 9, {}, true},
                    {"bossVent", Vent(), {0.75f, 0.75f}, 11, {-0.55f * kBoss02Radius, -0.35f * kBoss02Radius}},
                    {"bossVent", Vent(), {0.75f, 0.75f}, 11, {0.55f * kBoss02Radius, -0.35f * kBoss02Radius}}},
          .neonFlash = {140, 255, 230, 255}};
}

// A cog of twelve teeth, steel blue round a molten core.
BossLook Boss03() {
  return {.hull = {.kind = ShapeKind::Star, .sides = 12, .innerRatio = 0.84f,
                   .fill = {40, 80, 160, 255}, .radialGradient = true, .centerColor = {150, 200, 255, 255},
                   .glow = 0.15f, .highlight = 0.3f},
          .radius = 1.7f,
          .parts = {{"bossCore",
                     {.kind = ShapeKind::Circle,
                      .fill = {255, 120, 30, 255}, .radialGradient = true, .centerColor = {255, 245, 180, 255},
                      .outlineWidth = 0.08f, .outline = {30, 40, 80, 255},
                      .glow = 0.2f, .glowColor = {255, 140, 40, 120}},
                     {1.2f, 1.2f}, 11}},
          .neonFlash = {120, 220, 255, 255}};
}

// A squat armoured hexagon with a glowing core: a fortress rather than boss 01's star.
BossLook Boss04() {
  return {.hull = {.kind = ShapeKind::Polygon, .sides = 6,
                   .fill = {40, 90, 150, 255}, .radialGradient = true, .centerColor = {150, 210, 255, 255},
                   .glow = 0.12f, .highlight = 0.3f},
          .radius = 1.6f,
          .parts = {{"bossCore",
                     {.kind = ShapeKind::Star, .sides = 6, .innerRatio = 0.55f,
                      .fill = {20, 40, 80, 255}, .radialGradient = true, .centerColor = {120, 255, 230, 255},
                      .outlineWidth = 0.06f, .outline = {120, 255, 230, 255}},
                     {1.3f, 1.3f}, 11}},
          .neonFlash = {60, 255, 200, 255}};
}

// A storm eye: a many-pointed violet star around a pale core, with two spike pods at its sides.
BossLook Boss05() {
  return {.hull = {.kind = ShapeKind::Star, .sides = 14, .innerRatio = 0.78f,
                   .fill = {110, 40, 170, 255}, .radialGradient = true, .centerColor = {230, 200, 255, 255},
                   .glow = 0.15f, .highlight = 0.3f},
          .radius = 1.6f,
          .parts = {{"leftPod", Pod(-1), {1.0f, 1.0f}, 11, {-1.55f, 0}, true},
                    {"rightPod", Pod(1), {1.0f, 1.0f}, 11, {1.55f, 0}, true}},
          .neonFlash = {190, 110, 255, 255}};
}

// A manta: a round body between two swept wings (the wings flap, so the boss builds them).
BossLook Boss07() {
  return {.hull = {.kind = ShapeKind::Circle,
                   .fill = {20, 110, 110, 255}, .radialGradient = true, .centerColor = {150, 255, 230, 255},
                   .glow = 0.12f, .highlight = 0.3f},
          .radius = 1.4f,
          .neonFlash = {120, 255, 240, 255},
          .neonFlashSize = 2.5f};
}

}  // namespace

const BossLooks& AllBossLooks() {
  static const BossLooks kLooks{.boss01 = Boss01(), .boss02 = Boss02(), .boss03 = Boss03(),
                                .boss04 = Boss04(), .boss05 = Boss05(), .boss07 = Boss07()};
  return kLooks;
}
