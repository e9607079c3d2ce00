#include "game/bosses/boss_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss_frame.h"
#include "game/feedback/flash_calm.h"
#include "game/state/hazard_body.h"
#include "game/state/look_marks.h"
#include "game/state/tags.h"

namespace {

// Makes an effect throb: its scale swings around 1 at its own pace.
// With reduced flashing it throbs no faster than twice a second.
class EffectPulse : public engine::Behaviour {
 public:
  EffectPulse(float rate, float depth) : rate_(rate), depth_(depth) {}
  void Update() override {
    age_ += engine().time.deltaTime;
    const float s = 1 + depth_ * std::sin(age_ * CalmThrobPace(rate_, 2 * std::numbers::pi_v<float>));
    gameObject().SetLocalScale({s, s, 1});
  }

 private:
  float rate_, depth_;
  float age_ = 0;
};

// Grows from a flash to a wide fading ring, then goes.
class FinalExplosionBloom : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.9f;
  // The removal is scheduled with the same length as the animation, so the object goes when its
  // alpha reaches 0. Change both through kSeconds.
  void Start() override { engine().Destroy(gameObject(), kSeconds); }
  void Update() override {
    age_ += engine().time.deltaTime;
    // Held at 1 because a frame may land past the end; a larger t would make the alpha below
    // negative, which does not fit its unsigned byte.
    const float t = std::min(1.0f, age_ / kSeconds);
    // From 0.4 at the start through 1.5 at half time to 2.6 at the end.
    const float s = 0.4f + 2.2f * t;
    gameObject().SetLocalScale({s, s, 1});
    for (engine::Sprite* sp : {gameObject().GetComponent<engine::Sprite>(),
                               gameObject().GetComponentInChildren<engine::Sprite>()})
      if (sp) sp->color.a = static_cast<std::uint8_t>(255 * (1 - t));
  }

 private:
  float age_ = 0;
};

engine::Shape Burst(engine::Color fill, engine::Color centre, engine::Color glow, int points) {
  return {.kind = engine::ShapeKind::Star, .sides = points, .innerRatio = 0.45f,
          .fill = fill, .radialGradient = true, .centerColor = centre, .glow = 0.35f, .glowColor = glow};
}

engine::GameObject& Part(engine::GameObject& boss, const std::string& name, engine::Vec2 at, const engine::Shape& look,
                         float size, int order) {
  engine::GameObject& o = engine::AddSpriteChild(boss, name, look, {size, size}, order, at);
  o.SetActive(false);
  return o;
}

// Where explosion01 … 010 sit, as fractions of the body's radius.
constexpr std::array<engine::Vec2, 10> kExplosionSpots{{{-0.55f, 0.35f},
                                                        {0.5f, 0.5f},
                                                        {0.05f, -0.6f},
                                                        {0.6f, -0.25f},
                                                        {-0.15f, 0.1f},
                                                        {-0.7f, -0.3f},
                                                        {0.25f, 0.75f},
                                                        {-0.35f, -0.7f},
                                                        {0.75f, 0.15f},
                                                        {-0.3f, 0.7f}}};

}  // namespace

void BuildBossFrameParts(engine::GameObject& boss, BossFrame& frame, float radius) {
  // The player's poison on the boss, in the player's mark.
  const float d = 2.3f * radius;
  const engine::Shape drop =
      marks::OwnMark({.kind = engine::ShapeKind::Ring, .thickness = 0.06f, .fill = marks::kOwnPoison}, {d, d});
  frame.poisonEnemyImage = Part(boss, "poisonEnemyImage", {0, 0}, drop, d, 14).GetHandle();

  engine::GameObject& fire = Part(boss, "fireBallParticles", {0, 0},
                                  Burst({255, 110, 20, 200}, {255, 230, 120, 230}, {255, 90, 0, 110}, 12),
                                  1.9f * radius, 14);
  fire.AddComponent<EffectPulse>(11.0f, 0.12f);
  frame.fireBallParticles = fire.GetHandle();

  for (std::size_t i = 0; i < frame.explosions.size(); ++i) {
    const engine::Vec2 at = kExplosionSpots[i] * radius;
    const bool white = i % 3 == 0;
    engine::GameObject& e =
        Part(boss, "explosion0" + std::to_string(i + 1), at,
             Burst(white ? engine::Color{255, 240, 200, 255} : engine::Color{255, 150, 30, 255}, {255, 255, 255, 255},
                   {255, 120, 20, 140}, 8),
             0.9f + 0.15f * static_cast<float>(i % 4), 15);
    e.AddComponent<EffectPulse>(18.0f + 2.0f * static_cast<float>(i), 0.3f);
    frame.explosions[i] = e.GetHandle();
  }
  frame.finalExplosion = BossFinalExplosion();
}

void BuildBossBody(engine::GameObject& boss, const engine::Shape& hull, float radius) {
  BuildHazardBody(boss, {.tag = tags::kGameBoss01, .look = hull, .size = {2 * radius, 2 * radius}, .order = 10,
                         .colliderSize = {0.85f * radius, 0.85f * radius}, .moves = false});
  // The hit blink recolours the hull through it.
  boss.AddComponent<CalmTint>().sprite = engine::HandleTo(*boss.GetComponent<engine::Sprite>());
}

void BuildNeonFlash(engine::GameObject& boss, BossFrame& frame, float diameter, engine::Color colour) {
  const engine::Shape s{.kind = engine::ShapeKind::Ring, .thickness = 0.08f, .fill = colour,
                        .glow = 0.5f, .glowColor = {colour.r, colour.g, colour.b, 170}};
  engine::GameObject& glow = engine::AddSpriteChild(boss, "neonFlash", s, {diameter, diameter}, 11);
  glow.SetActive(false);
  AddCalmFlash(glow);
  frame.neonFlash = glow.GetHandle();
}

engine::Template BossFinalExplosion() {
  return {"finalExplosion", [](engine::GameObject& o) {
            const engine::Shape flash{.kind = engine::ShapeKind::Circle,
                                      .fill = {255, 160, 40, 255}, .radialGradient = true,
                                      .centerColor = {255, 255, 230, 255},
                                      .glow = 0.4f, .glowColor = {255, 120, 30, 150}};
            o.AddComponent<engine::Sprite>(flash, engine::Vec2{3, 3}, engine::Color{255, 255, 255, 255}, 16);
            const engine::Shape ring{.kind = engine::ShapeKind::Ring, .thickness = 0.06f, .fill = {255, 240, 200, 255}};
            engine::AddSpriteChild(o, "shockRing", ring, {4.2f, 4.2f}, 17);
            o.AddComponent<FinalExplosionBloom>();
          }};
}
