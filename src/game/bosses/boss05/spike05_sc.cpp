#include "game/bosses/boss05/spike05_sc.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss_instance.h"
#include "game/state/field_layout.h"
#include "game/state/tags.h"

void Spike05Sc::Start() {
  body = gameObject().GetComponent<engine::Rigidbody>();
  engine::GameObject* ship = engine().Find(names::kPlayer);
  playerPos = engine::GameObject::HandleOf(ship);
  // Without a ship it flies at the ship's usual place.
  const engine::Vec2 target = ship ? ship->Position().XY() : engine::Vec2{0, field::kShipStartY};
  const engine::Vec2 from = gameObject().Position().XY();
  const engine::Vec2 d = (target - from).Normalized();
  angle = AimDegrees(d);
  adjustedAngle = target.y < from.y ? 180 - angle : -angle;
  gameObject().SetLocalEuler({0, 0, adjustedAngle});
  if (body) body->SetVelocity(d * kSpeed);
}

void Spike05Sc::Update() {
  if (DefeatedOrGone(GameBoss05Script::instance)) engine().Destroy(gameObject());
}

engine::Template Spike05Template() {
  return {"spike", [](engine::GameObject& o) {
            o.tag = std::string(tags::kBoss05Spike);
            engine::Shape s = engine::Shape::Of(engine::ShapeKind::Custom);
            s.points = {{0, 0.5f}, {0.22f, -0.3f}, {0, -0.5f}, {-0.22f, -0.3f}};
            s.fill = {230, 40, 60, 255};
            s.radialGradient = true;
            s.centerColor = {255, 200, 200, 255};
            s.outlineWidth = 0.04f;
            s.outline = {255, 230, 230, 255};
            s.glow = 0.3f;
            s.glowColor = {255, 40, 60, 120};
            o.AddComponent<engine::Sprite>(s, engine::Vec2{0.5f, 1.3f}, engine::Color{255, 255, 255, 255}, 12);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{0.25f, 1.0f});
            o.AddComponent<engine::Rigidbody>();
            o.AddComponent<Spike05Sc>();
          }};
}
