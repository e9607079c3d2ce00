#include "game/bosses/boss01/shuriken_move.h"

#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/boss_hazards.h"
#include "game/bosses/numbered_component.h"
#include "game/state/level_run.h"

void ShurikenMove::Start() {
  // If the marker is not found, the handle stays empty and the shuriken holds its place while
  // riding and on return legs.
  if (engine::GameObject* m = engine().Find(row.marker)) marker = m->GetHandle();
  StartSequence(Ride());
}

engine::Sequence ShurikenMove::Ride() {
  // The ride times differ by 0.2 s, so the three shurikens set off one after another, not
  // together.
  co_await engine::Wait(row.rideSeconds);
  attackPlayer = true;
  followGameBossAtStart = true;
}

void ShurikenMove::MoveTowards(engine::Vec2 target) {
  const GameBoss01Script* boss = GameBoss01Script::instance.Get();
  // The speed is in units per call, with no time scaling: 0.3 makes 18 units in 60 frames. The
  // constant stands in when the boss is gone.
  const float step = boss ? boss->shurikenMoveSpeed : GameBoss01Script::kShurikenMoveSpeed;
  const engine::Vec2 to = engine::MoveTowards(gameObject().Position().XY(), target, step);
  gameObject().SetPosition({to.x, to.y, gameObject().Position().z});
}

void ShurikenMove::Update() {
  if (LevelRun.pauseUnPauseGame) return;
  const engine::GameObject* home = marker.Get();
  if (!followGameBossAtStart && home) MoveTowards(home->Position().XY());
  engine::GameObject* ship = engine().Find(names::kPlayer);
  player = engine::GameObject::HandleOf(ship);
  engine::Vec3 e = gameObject().localEuler();
  gameObject().SetLocalEuler({e.x, e.y, e.z + kTurnDegrees});
  if (GameBoss01Script::Defeated()) {
    engine().Destroy(gameObject());
    return;
  }
  if (attackPlayer) {
    if (!getPlayerPositionAtThatTime) {
      // Without a ship (the boss fights on behind the lose screen) it attacks where it is.
      playerPositionAtThatTime = ship ? ship->Position().XY() : gameObject().Position().XY();
      getPlayerPositionAtThatTime = true;
      StartSequence(ReturnTimer());
    }
    MoveTowards(playerPositionAtThatTime);
  } else if (goBackToBoss) {
    if (!attackTimerStarted) {
      StartSequence(AttackTimer());
      attackTimerStarted = true;
    }
    if (home) MoveTowards(home->Position().XY());
  }
}

engine::Sequence ShurikenMove::ReturnTimer() {
  co_await engine::Wait(kLegSeconds);
  attackPlayer = false;
  goBackToBoss = true;
}

// Clearing both guard flags lets the next attack take a new position and lets each timer start
// again.
engine::Sequence ShurikenMove::AttackTimer() {
  co_await engine::Wait(kLegSeconds);
  attackPlayer = true;
  goBackToBoss = false;
  getPlayerPositionAtThatTime = false;
  attackTimerStarted = false;
}

engine::Template ShurikenTemplate(int number) {
  return {"shuriken0" + std::to_string(number), [number](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().shuriken);
            AddNumbered<ShurikenMoveOf, static_cast<int>(kShurikens.size())>(o, number);
          }};
}
