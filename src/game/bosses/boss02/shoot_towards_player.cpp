#include "game/bosses/boss02/shoot_towards_player.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss02/game_boss02_script.h"
#include "game/bosses/boss_hazards.h"
#include "game/state/tags.h"

void ShootTowardsPlayer::Start() {
  body = gameObject().GetComponent<engine::Rigidbody>();
  engine::GameObject* ship = engine().Find(names::kPlayer);
  if (ship) playerPos = ship->GetHandle();
  // Without a ship (the boss fights on behind the lose screen) the shot goes straight down.
  engine::Vec2 d = ship ? (ship->Position().XY() - gameObject().Position().XY()).Normalized() : engine::Vec2{};
  if (d == engine::Vec2{}) d = {0, -1};
  // The picture points down at 0°; a ship level with the shot gives a quarter turn.
  angle = d.y != 0 ? std::atan(d.x / d.y) * 180 / 3.1415927f : (d.x > 0 ? 90.0f : -90.0f);
  // For a direction of (0.6, -0.8) the angle is about -36.9°, and the negated value turns the
  // downward picture towards the lower right, along the flight.
  adjustedAngle = -angle;
  gameObject().SetEuler({0, 0, adjustedAngle});
  if (body) body->SetVelocity(d * kSpeed);
  // The removal is booked at once, so a shot that hits nothing still goes, after at most 20 units
  // of flight.
  engine().Destroy(gameObject(), kLifeSeconds);
}

void ShootTowardsPlayer::Update() {
  if (GameBoss02Script::Defeated()) engine().Destroy(gameObject());
}

engine::Template AimedShotTemplate() {
  return {"neonAttack", [](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().aimedShot);
            o.AddComponent<ShootTowardsPlayer>();
          }};
}
