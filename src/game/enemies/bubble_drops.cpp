#include "game/enemies/bubble_drops.h"

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/enemies/bubble_sizes.h"
#include "game/state/tags.h"

namespace bubble_drops {

namespace {

// The drops and fans have no behaviours of their own yet: until they do, a velocity and a
// lifetime keep them from piling up in the field.
struct DropLook {
  std::string_view name;
  std::string_view tag;
  engine::Shape shape;
  float drawRadius;
  float colliderRadius;
  engine::Vec2 velocity;
  double lifetime;
};

engine::Template Make(DropLook look) {
  return {std::string(look.name), [look](engine::GameObject& o) {
            o.tag = std::string(look.tag);
            o.AddComponent<engine::Sprite>(look.shape, engine::Vec2{2 * look.drawRadius, 2 * look.drawRadius},
                                           engine::Color{255, 255, 255, 255}, 12);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                             engine::Vec2{look.colliderRadius, look.colliderRadius});
            o.AddComponent<engine::Rigidbody>().SetVelocity(look.velocity);
            if (look.lifetime > 0) o.engine().Destroy(o, look.lifetime);
          }};
}

engine::Shape Glowing(engine::ShapeKind kind, engine::Color fill, engine::Color centre, engine::Color glow) {
  engine::Shape s = engine::Shape::Of(kind);
  s.fill = fill;
  s.radialGradient = true;
  s.centerColor = centre;
  s.glow = 0.25f;
  s.glowColor = glow;
  return s;
}

// A plus sign, star-shaped around its centre.
engine::Shape PlusSign() {
  engine::Shape s = Glowing(engine::ShapeKind::Custom, {60, 220, 90, 255}, {220, 255, 220, 255}, {90, 255, 120, 110});
  const float a = 0.16f, b = 0.5f;
  s.points = {{-a, b}, {a, b}, {a, a}, {b, a}, {b, -a}, {a, -a}, {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a}, {-a, a}};
  s.outlineWidth = 0.05f;
  s.outline = {255, 255, 255, 255};
  return s;
}

// Member N of a fan flies at this velocity: outer members at 45 degrees, the middle one straight down.
constexpr std::array<engine::Vec2, 5> kFanVelocities{{{20, -20}, {10, -20}, {0, -20}, {-10, -20}, {-20, -20}}};

std::array<engine::Template, 5> Fan(std::string_view prefix, std::string_view tag, const engine::Shape& shape,
                                    float radius) {
  std::array<engine::Template, 5> fan;
  for (std::size_t i = 0; i < fan.size(); ++i) {
    const std::string name = std::string(prefix) + std::to_string(i + 1);
    fan[i] = Make({name, tag, shape, radius, radius, kFanVelocities[i], 2.0});
  }
  return fan;
}

}  // namespace

engine::Template GreenSmoke() {
  engine::Shape s = Glowing(engine::ShapeKind::Circle, {70, 200, 60, 150}, {170, 255, 120, 190}, {80, 220, 60, 80});
  s.glow = 0.4f;
  return Make({"greenSmoke", tags::kGreenSmoke, s, 0.9f, 0.75f, {0, -2}, 12.0});
}

engine::Template BlackHole() {
  engine::Shape s = Glowing(engine::ShapeKind::Circle, {20, 0, 40, 255}, {0, 0, 0, 255}, {150, 60, 255, 140});
  s.outlineWidth = 0.08f;
  s.outline = {190, 120, 255, 255};
  s.glow = 0.5f;
  return Make({"blackHole", tags::kBlackHoleMiddle, s, 0.8f, 0.35f, {}, 5.0});
}

engine::Template CancelShockWave() {
  engine::Shape s = Glowing(engine::ShapeKind::Ring, {120, 240, 255, 220}, {255, 255, 255, 255}, {120, 240, 255, 100});
  s.thickness = 0.12f;
  return Make({"cancelShockWave", tags::kCancelShockWave, s, 1.6f, 1.6f, {}, 1.0});
}

engine::Template HealPlusSign() { return Make({"healPlusSign", tags::kHealPlusSign, PlusSign(), 0.45f, 0.45f, {}, 20.0}); }

std::array<engine::Template, 5> LightningFan() {
  engine::Shape s = Glowing(engine::ShapeKind::Star, {255, 245, 90, 255}, {255, 255, 255, 255}, {140, 230, 255, 140});
  s.sides = 4;
  s.innerRatio = 0.3f;
  return Fan("lightningAtt", tags::kLightning, s, 0.35f);
}

std::array<engine::Template, 5> GlueFan() {
  engine::Shape s = Glowing(engine::ShapeKind::Circle, {230, 140, 30, 255}, {255, 220, 140, 255}, {255, 160, 40, 100});
  return Fan("glueAtt", tags::kGlueSplash, s, 0.3f);
}

std::array<engine::Template, 5> PinkFan() {
  engine::Shape s = Glowing(engine::ShapeKind::Circle, {255, 80, 190, 255}, {255, 220, 245, 255}, {255, 90, 200, 120});
  return Fan("pinkAtt", tags::kPinkProjectile, s, 0.25f);
}

engine::Template BlueSpikes(int size) {
  const float r = field::kBubbleRadius[size];
  engine::Shape s = engine::Shape::Of(engine::ShapeKind::Star);
  s.sides = 14;
  s.innerRatio = 0.78f;
  s.fill = {170, 200, 230, 255};
  s.outlineWidth = 0.02f;
  s.outline = {60, 90, 140, 255};
  const std::string name = "spikes0" + std::to_string(size);
  engine::Template t = Make({name, tags::kBlueEnemySpikes, s, r * 1.3f, r * 1.15f, {}, 0});
  // Drawn under the bubble so only the points show around it.
  auto build = t.build;
  t.build = [build](engine::GameObject& o) {
    build(o);
    o.GetComponent<engine::Sprite>()->sortingOrder = 9;
  };
  return t;
}

}  // namespace bubble_drops
