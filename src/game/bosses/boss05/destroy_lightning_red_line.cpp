#include "game/bosses/boss05/destroy_lightning_red_line.h"

#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss_instance.h"
#include "game/state/hazard_body.h"
#include "game/state/look_marks.h"
#include "game/state/tags.h"

void DestroyLightningRedLine::Update() {
  if (DefeatedOrGone(GameBoss05Script::instance)) engine().Destroy(gameObject());
}

namespace {

// A ray from the object's place along its up direction, so the spawn's turn aims it.
engine::Template Ray(const char* name, engine::Color fill, float width, bool lightning) {
  return {name, [fill, width, lightning](engine::GameObject& o) {
            o.AddComponent<DestroyLightningRedLine>();
            engine::GameObject& ray = o.AddChild("ray");
            ray.SetLocalPosition({0, kLightningRayLength / 2});
            // The warning line only shows the way; the ray itself wears the hazard mark.
            const engine::Shape line{.kind = engine::ShapeKind::Capsule, .fill = fill,
                                     .glow = 0.2f, .glowColor = {fill.r, fill.g, fill.b, 140}};
            const engine::Vec2 size{width, kLightningRayLength};
            const engine::Shape s = lightning ? marks::HazardMark(NeonLook(fill, {255, 255, 255, 255}, 0.8f), size) : line;
            ray.AddComponent<engine::Sprite>(s, size,
                                             engine::Color{255, 255, 255, 255}, lightning ? 14 : 9);
            if (!lightning) return;
            ray.tag = std::string(tags::kLightning);
            ray.AddComponent<engine::Collider>(engine::ColliderShape::Box,
                                               engine::Vec2{0.6f * width, kLightningRayLength});
          }};
}

}  // namespace

engine::Template RedLine05Template() { return Ray("redLine", {255, 40, 40, 150}, 0.08f, false); }

engine::Template Lightning05Template() { return Ray("lightning", {255, 70, 90, 255}, 0.35f, true); }
