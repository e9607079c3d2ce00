#include "game/bosses/boss04/neon_attack04.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss04/game_boss04_script.h"
#include "game/bosses/boss_frame.h"
#include "game/bosses/boss_hazards.h"
#include "game/bosses/boss_instance.h"
#include "game/state/level_run.h"

void NeonAttack04Move::Start() {
  auto find = [this](std::string_view name) { return engine::GameObject::HandleOf(engine().Find(name)); };
  for (std::size_t i = 0; i < route.size(); ++i) neonAttackPos[i] = find(route[i].waypoint);
  player = find(names::kPlayer);
  boss04 = find(names::kGameBoss04Clone);
  body = gameObject().GetComponent<engine::Rigidbody>();
}

void NeonAttack04Move::RunLeg() {
  // Past the last waypoint leg_ stays at 8, so this branch runs each frame until the arrow darts
  // or is destroyed.
  if (leg_ >= static_cast<int>(route.size())) {
    moveDown = true;
    if (body) body->SetVelocity(kFallVelocity);
    return;
  }
  const auto i = static_cast<std::size_t>(leg_);
  const engine::GameObject* target = neonAttackPos[i].Get();
  if (!target) {
    leg_ += 1;  // a missing waypoint is skipped
    return;
  }
  // The target is read every frame, so the arrow follows a ladder that moves with the boss.
  // Crossing the 8 units between the sides takes 54 frames at 0.15 while the boss stands still.
  const engine::Vec2 to = engine::MoveTowards(gameObject().Position().XY(), target->Position().XY(), moveSpeed);
  gameObject().SetPosition({to.x, to.y, gameObject().Position().z});
  // The arrow's own depth is put into the target, so only x and y decide the arrival.
  if (!BossFrame::SamePlace(gameObject().Position(), {target->Position().x, target->Position().y,
                                                       gameObject().Position().z}))
    return;
  gameObject().SetLocalEuler({0, 0, route[i].arrivalDegrees});
  // Reaching waypoint 0 sets flags 0 and 1; reaching waypoint 1 sets flag 2 and clears flag 1.
  // Flag 0 stays set, and after the last waypoint no leg is marked.
  if (i == 0) moveTowardsPos[0] = true;
  if (i + 1 < route.size()) moveTowardsPos[i + 1] = true;
  if (i > 0) moveTowardsPos[i] = false;
  leg_ += 1;
}

void NeonAttack04Move::Dart(engine::Vec2 ship) {
  // Stops RunLeg from moving the arrow again and keeps Update from starting a second dart. The aim
  // is taken once, so the arrow does not follow a ship that moves away.
  attackPlayer = true;
  const engine::Vec2 d = (ship - gameObject().Position().XY()).Normalized();
  angle = AimDegrees(d);
  adjustedAngle = 180 - angle;
  gameObject().SetLocalEuler({0, 0, adjustedAngle});
  if (body) body->SetVelocity(d * kDartSpeed);
  engine().Destroy(gameObject(), kDartLifetime);
}

void NeonAttack04Move::Update() {
  if (LevelRun.pauseUnPauseGame) return;
  if (!attackPlayer) RunLeg();
  if (DefeatedOrGone(GameBoss04Script::instance)) engine().Destroy(gameObject());
  // Without the ship or the boss there is nothing to dart at.
  const engine::GameObject* ship = player.Get();
  const engine::GameObject* boss = boss04.Get();
  if (!attackPlayer && ship && boss && ship->Position().y > boss->Position().y - kDartReach)
    Dart(ship->Position().XY());
}

engine::Template NeonAttack04Template(int number) {
  return {number == 1 ? "neonArrowLeft" : "neonArrowRight", [number](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().neonArrow04);
            AddNumbered<NeonAttack04Of, static_cast<int>(kNeonAttack04Routes.size())>(o, number);
          }};
}
