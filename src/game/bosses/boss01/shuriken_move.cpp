#include "game/bosses/boss01/shuriken_move.h"

#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/numbered_component.h"
#include "game/state/level_run.h"

void ShurikenMove::Start() {
  if (engine::GameObject* m = engine().Find(row.marker)) marker = m->GetHandle();
  StartSequence(Ride());
}

engine::Sequence ShurikenMove::Ride() {
  co_await engine::Wait(row.rideSeconds);
  attackPlayer = true;
  followGameBossAtStart = true;
}

void ShurikenMove::MoveTowards(engine::Vec2 target) {
  const GameBoss01Script* boss = GameBoss01Script::instance.Get();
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

engine::Sequence ShurikenMove::AttackTimer() {
  co_await engine::Wait(kLegSeconds);
  attackPlayer = true;
  goBackToBoss = false;
  getPlayerPositionAtThatTime = false;
  attackTimerStarted = false;
}

engine::Template ShurikenTemplate(int number) {
  return {"shuriken0" + std::to_string(number), [number](engine::GameObject& o) {
            o.tag = std::string(tags::kShuriken);
            engine::Shape s = engine::Shape::Of(engine::ShapeKind::Star);
            s.sides = 4;
            s.innerRatio = 0.32f;
            s.fill = {200, 215, 235, 255};
            s.radialGradient = true;
            s.centerColor = {70, 80, 100, 255};
            s.outlineWidth = 0.05f;
            s.outline = {255, 255, 255, 255};
            s.glow = 0.25f;
            s.glowColor = {120, 230, 255, 120};
            o.AddComponent<engine::Sprite>(s, engine::Vec2{1.1f, 1.1f}, engine::Color{255, 255, 255, 255}, 12);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.4f, 0.4f});
            AddNumbered<ShurikenMoveOf, static_cast<int>(kShurikens.size())>(o, number);
          }};
}
