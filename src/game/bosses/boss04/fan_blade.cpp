#include "game/bosses/boss04/fan_blade.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss04/game_boss04_script.h"
#include "game/bosses/boss_instance.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

void SpecialAttMove::Start() {
  body = gameObject().GetComponent<engine::Rigidbody>();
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
            // A spinning blade reads as the shurikens do, and is as lethal.
            o.tag = std::string(tags::kShuriken);
            engine::Shape s = engine::Shape::Of(engine::ShapeKind::Star);
            s.sides = 3;
            s.innerRatio = 0.3f;
            s.fill = {255, 190, 60, 255};
            s.radialGradient = true;
            s.centerColor = {255, 250, 210, 255};
            s.outlineWidth = 0.05f;
            s.outline = {255, 120, 30, 255};
            s.glow = 0.3f;
            s.glowColor = {255, 150, 40, 120};
            o.AddComponent<engine::Sprite>(s, engine::Vec2{0.8f, 0.8f}, engine::Color{255, 255, 255, 255}, 12);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.28f, 0.28f});
            o.AddComponent<engine::Rigidbody>();
            AddNumbered<SpecialAttOf, static_cast<int>(kSpecialAtts.size())>(o, number);
          }};
}
