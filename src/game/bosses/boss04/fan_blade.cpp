#include "game/bosses/boss04/fan_blade.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss04/game_boss04_script.h"
#include "game/bosses/boss_hazards.h"
#include "game/bosses/boss_instance.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

void SpecialAttMove::Start() {
  body = gameObject().GetComponent<engine::Rigidbody>();
  // The boss may fall between the spawn and this first frame, and Update does not look at it
  // again.
  if (DefeatedOrGone(GameBoss04Script::instance)) engine().Destroy(gameObject());
}

void SpecialAttMove::Update() {
  if (LevelRun.pauseUnPauseGame) {
    if (body) body->SetVelocity({0, 0});
    return;
  }
  engine::Vec3 e = gameObject().localEuler();
  gameObject().SetLocalEuler({e.x, e.y, e.z + row.turnDegrees});
  if (body) body->SetVelocity(row.velocity);
}

engine::Template SpecialAttTemplate(int number) {
  return {"SpBoss040" + std::to_string(number), [number](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().fanBlade);
            AddNumbered<SpecialAttOf, static_cast<int>(kSpecialAtts.size())>(o, number);
          }};
}
