#include "game/bosses/boss03/neon_circle_move.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss03/game_boss03_script.h"
#include "game/bosses/boss_hazards.h"
#include "game/state/field_layout.h"

void NeonCircleMove::Start() {
  neonCircle = gameObject().GetComponent<engine::Rigidbody>();
  engine::GameObject* target = engine().Find(pointName);
  if (!target) return;
  point = target->GetHandle();
  const GameBoss03Script* boss = GameBoss03Script::instance.Get();
  // If the boss is already gone, the class constant stands in for its speed, so the piece still
  // flies.
  const float speed = static_cast<float>(boss ? boss->neonCircleMoveSpeed : GameBoss03Script::kNeonCircleMoveSpeed);
  const engine::Vec3 d = target->Position() - gameObject().Position();
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // A piece spawned exactly on its point has no direction; leaving here avoids a division by zero.
  if (length <= 0) return;
  // For an offset of (3, 4, 0) the length is 5 and the velocity (0.6, 0.8) times the speed. The
  // capsule is drawn upright, hence the 90 degrees taken off below: a flight straight up gives 90
  // - 90 = 0.
  const engine::Vec2 v{d.x / length * speed, d.y / length * speed};
  if (neonCircle) neonCircle->SetVelocity(v);
  // The segment lies along its flight.
  gameObject().SetEuler({0, 0, std::atan2(v.y, v.x) / engine::kDegToRad - 90});
}

void NeonCircleMove::Update() {
  if (GameBoss03Script::Defeated()) {
    engine().Destroy(gameObject());
    return;
  }
  // Pieces that leave upwards or sideways would otherwise pile up for the rest of the fight.
  const engine::Vec3 p = gameObject().Position();
  if (std::abs(p.x) > field::kHalfWidth + kGoneMargin || p.y > field::kHalfHeight + kGoneMargin)
    engine().Destroy(gameObject());
}

engine::Template NeonCircleTemplate(int number) {
  return {"neonCircle" + std::string(number < 10 ? "0" : "") + std::to_string(number), [number](engine::GameObject& o) {
            // Drawn upright; the piece turns itself along its flight.
            BuildHazardBody(o, BossHazards().neonCircle);
            AddNumbered<NeonCircleMoveOf, static_cast<int>(kNeonCirclePoints.size())>(o, number);
          }};
}
