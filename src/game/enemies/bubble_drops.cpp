#include "game/enemies/bubble_drops.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/black_hole_attack_sc.h"
#include "game/enemies/attack_fan_move.h"
#include "game/enemies/bubble_sizes.h"
#include "game/enemies/death_drop_sc.h"
#include "game/state/hazard_body.h"
#include "game/state/tags.h"

namespace bubble_drops {

namespace {

using engine::GameObject;
using engine::Shape;
using engine::Vec2;

constexpr int kDropOrder = 12;

// Every piece of a drop or a fan is the hazard's own picture, in the hazard mark.
GameObject& Piece(GameObject& parent, const char* name, const Shape& shape, Vec2 size, Vec2 at = {}, float turn = 0,
                  int order = kDropOrder) {
  GameObject& p = AddHazardPicture(parent, name, shape, size, order, at);
  p.SetLocalEuler({0, 0, turn});
  return p;
}

// The enemies' heal: a crimson plus, the red bubbles' own colour, in the hazard mark, so that it
// never reads as a pickup for the ship.
Shape PlusSign() {
  const float a = 0.16f, b = 0.5f;
  return {.kind = engine::ShapeKind::Custom,
          .points = {{-a, b}, {a, b}, {a, a}, {b, a}, {b, -a}, {a, -a},
                     {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a}, {-a, a}},
          .fill = {170, 20, 40, 255}, .radialGradient = true, .centerColor = {255, 130, 140, 255}};
}

// Degrees that turn a shape pointing down (-y) to point along the velocity.
float TurnToward(Vec2 v) { return std::atan2(v.x, -v.y) * 180.0f / std::numbers::pi_v<float>; }

// Rotates an offset counterclockwise about the origin. A piece's own turn does not move its
// position, so looks made of several parts must also rotate their offsets: (0.12, 0.38) turned by
// 90 degrees becomes (-0.38, 0.12).
Vec2 Turned(Vec2 p, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// A lightning bolt: thin strokes joined in a zigzag along the flight, with a hot glow.
void LightningLook(GameObject& o, float turn) {
  const Shape stroke = NeonLook({255, 240, 80, 255}, {255, 255, 230, 255});
  constexpr Vec2 kCorners[] = {{0.12f, 0.5f}, {-0.14f, 0.14f}, {0.12f, -0.1f}, {-0.06f, -0.5f}};
  for (std::size_t i = 0; i + 1 < std::size(kCorners); ++i) {
    const Vec2 a = kCorners[i], b = kCorners[i + 1];
    const Vec2 d{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A capsule lies along its own y axis.
    const float tilt = std::atan2(-d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
    Piece(o, "bolt", stroke, {0.1f, length + 0.08f}, Turned({(a.x + b.x) / 2, (a.y + b.y) / 2}, turn), turn + tilt);
  }
}

// A blob of white glue with two drips trailing behind it: milky, never the orange of the orange
// bubbles that throw it.
void GlueLook(GameObject& o, float turn) {
  const Shape blob{.kind = engine::ShapeKind::Circle,
                   .fill = {222, 218, 200, 255}, .radialGradient = true, .centerColor = {255, 255, 248, 255},
                   .highlight = 0.5f};
  Piece(o, "blob", blob, {0.6f, 0.6f});
  Piece(o, "drip", blob, {0.26f, 0.26f}, Turned({0.12f, 0.38f}, turn));
  Piece(o, "drip", blob, {0.16f, 0.16f}, Turned({-0.08f, 0.56f}, turn));
}

// A pink dart, point first.
void PinkLook(GameObject& o, float turn) {
  const Shape dart{.kind = engine::ShapeKind::Custom, .points = {{0, -0.5f}, {0.25f, 0.3f}, {0, 0.12f}, {-0.25f, 0.3f}},
                   .fill = {255, 80, 190, 255}, .radialGradient = true, .centerColor = {255, 220, 245, 255}};
  Piece(o, "dart", dart, {0.5f, 0.8f}, {}, turn);
}

struct FanLook {
  AttackFanKind kind;
  const char* templatePrefix;  // member N's template is this followed by N
  std::string_view tag;
  float colliderRadius;
  void (*look)(GameObject&, float turn);
};

// Fan uses the enum's numeric value as the index, so the rows must follow the order of
// AttackFanKind.
constexpr FanLook kFanLooks[] = {
    {AttackFanKind::Lightning, "lightningAtt", tags::kLightning, 0.3f, LightningLook},
    {AttackFanKind::Glue, "glueAtt", tags::kGlueSplash, 0.3f, GlueLook},
    {AttackFanKind::Pink, "pinkAtt", tags::kPinkProjectile, 0.25f, PinkLook},
};

std::array<engine::Template, 5> Fan(AttackFanKind kind) {
  const FanLook& look = kFanLooks[static_cast<int>(kind)];
  std::array<engine::Template, 5> fan;
  for (int member = 1; member <= 5; ++member) {
    fan[static_cast<std::size_t>(member - 1)] = {
        look.templatePrefix + std::to_string(member), [&look, member](GameObject& o) {
          BuildHazardBody(o, {.tag = look.tag, .colliderSize = {look.colliderRadius, look.colliderRadius}});
          AddAttackFanMove(o, look.kind, member);
          look.look(o, TurnToward(kAttackFanVelocities[static_cast<std::size_t>(member - 1)]));
        }};
  }
  return fan;
}

}  // namespace

engine::Template GreenSmoke() {
  return {"greenSmoke", [](GameObject& o) {
            BuildHazardBody(o, {.tag = tags::kGreenSmoke, .colliderSize = {0.75f, 0.75f}});
            // The smoke has no motion of its own: its body carries it down to the bottom edge.
            o.GetComponent<engine::Rigidbody>()->SetVelocity({0, -2});
            o.AddComponent<GreenBubblePoisonCloudAttackSc>();
            // A murky, sickly smoke, far from the player's own bright clouds.
            const Shape puff{.kind = engine::ShapeKind::Circle,
                             .fill = {85, 110, 30, 215}, .radialGradient = true, .centerColor = {150, 175, 60, 235}};
            struct Puff {
              Vec2 at;
              float size;
            };
            constexpr Puff kPuffs[] = {{{0, 0}, 1.3f}, {{-0.5f, 0.25f}, 0.9f}, {{0.5f, 0.2f}, 1.0f}, {{0.1f, 0.5f}, 0.8f}};
            for (const Puff& p : kPuffs) Piece(o, "puff", puff, {p.size, p.size}, p.at);
          }};
}

engine::Template BlackHole() {
  return {"blackHole", [](GameObject& o) {
            // This takes the place of Body, so a change to Body does not reach the black hole.
            BuildBlackHoleBody(o);
            o.AddComponent<BlackHoleAttackSc>();
          }};
}

engine::Template CancelShockWave() {
  return {"cancelShockWave", [](GameObject& o) {
            BuildHazardBody(o, {.tag = tags::kCancelShockWave, .colliderSize = {1.6f, 1.6f}, .moves = false});
            o.AddComponent<CancelShockWaveDestroySc>();
            const Shape ring{.kind = engine::ShapeKind::Ring, .thickness = 0.1f,
                             .fill = {235, 240, 250, 230}, .radialGradient = true, .centerColor = {255, 255, 255, 255}};
            GameObject& wave = Piece(o, "wave", ring, {3.2f, 3.2f});
            // The ring spreads to the reach of the trigger and fades within the wave's one second.
            auto& anim = wave.AddComponent<engine::Animator>();
            anim.states["spread"] = {.duration = 1.0f, .fromAlpha = 1, .toAlpha = 0.25f, .fromScale = 0.2f, .toScale = 1};
            anim.defaultState = "spread";
          }};
}

engine::Template HealPlusSign() {
  return {"healPlusSign", [](GameObject& o) {
            BuildHazardBody(o, {.tag = tags::kHealPlusSign, .colliderSize = {0.45f, 0.45f}, .moves = false});
            o.AddComponent<RedBubbleHealSkillSc>();
            Piece(o, "plus", PlusSign(), {0.9f, 0.9f});
          }};
}

std::array<engine::Template, 5> LightningFan() { return Fan(AttackFanKind::Lightning); }
std::array<engine::Template, 5> GlueFan() { return Fan(AttackFanKind::Glue); }
std::array<engine::Template, 5> PinkFan() { return Fan(AttackFanKind::Pink); }

engine::Template BlueSpikes(int size) {
  const float r = field::kBubbleRadius[size];
  // Drawn under the bubble so only the points show around it.
  const HazardBody spikes{
      .tag = tags::kBlueEnemySpikes,
      .look = {.kind = engine::ShapeKind::Star, .sides = 14, .innerRatio = 0.78f, .fill = {170, 200, 230, 255},
               .outlineWidth = 0.03f},
      .size = {2.6f * r, 2.6f * r}, .order = 9, .colliderSize = {r * 1.15f, r * 1.15f}};
  return {"spikes0" + std::to_string(size), [spikes](GameObject& o) { BuildHazardBody(o, spikes); }};
}

}  // namespace bubble_drops
