#include "game/bosses/boss05/spike05_sc.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss_hazards.h"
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
            BuildHazardBody(o, BossHazards().spike);
            o.AddComponent<Spike05Sc>();
          }};
}
