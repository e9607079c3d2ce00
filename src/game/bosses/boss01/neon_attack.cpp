/*
 * Flies boss 01's neon arrows and builds their templates. An arrow's number picks its table row,
 * which supplies the velocity that Update sets each frame and the lifetime after which the arrow
 * goes. The boss's defeat removes it sooner.
 */
#include "game/bosses/boss01/neon_attack.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/numbered_component.h"
#include "game/state/tags.h"

void NeonAttackMove::Start() { body = gameObject().GetComponent<engine::Rigidbody>(); }

void NeonAttackMove::Update() {
  if (GameBoss01Script::Defeated()) {
    engine().Destroy(gameObject());
    return;
  }
  if (body) body->SetVelocity(row.velocity);
  // The delayed removal is requested once, in the first update, so the lifetime counts from there.
  // A down arrow covers about 32 units in its 4 s, a side arrow 12 in 1.5 s.
  if (!destroyRequested_) {
    destroyRequested_ = true;
    engine().Destroy(gameObject(), row.lifetime);
  }
}

engine::Template NeonArrowTemplate(int number) {
  // Numbers start at 1; anything outside 1 to 3 makes at() throw, including 0, which wraps to a
  // huge index.
  const NeonArrowRow& row = kNeonArrows.at(static_cast<std::size_t>(number - 1));
  return {std::string(row.name), [number](engine::GameObject& o) {
            o.tag = std::string(tags::kNeonProjectile);
            // Drawn upright; the spawn's turn lays the side arrows flat.
            engine::Shape s = engine::Shape::Of(engine::ShapeKind::Capsule);
            s.fill = {255, 60, 220, 255};
            s.radialGradient = true;
            s.centerColor = {255, 235, 255, 255};
            s.glow = 0.6f;
            s.glowColor = {255, 70, 230, 150};
            o.AddComponent<engine::Sprite>(s, engine::Vec2{0.22f, 1.6f}, engine::Color{255, 255, 255, 255}, 13);
            // The hit box is slightly smaller than the drawn capsule, 0.16 x 1.5 against 0.22 x
            // 1.6, so the outermost edge does not hit.
            o.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{0.16f, 1.5f});
            o.AddComponent<engine::Rigidbody>();
            AddNumbered<NeonAttackOf, static_cast<int>(kNeonArrows.size())>(o, number);
          }};
}
