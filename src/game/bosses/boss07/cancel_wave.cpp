/*
 * Builds the wave as two objects: a parent with the tag and a collider of fixed size, and a child
 * ring that carries the picture and its animation.
 */
#include "game/bosses/boss07/cancel_wave.h"

#include <string>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/state/tags.h"

engine::Template CancelWaveTemplate() {
  return {"cancelWave", [](engine::GameObject& o) {
            o.tag = std::string(tags::kCancelShockWave);
            engine::Shape s = engine::Shape::Of(engine::ShapeKind::Ring);
            s.fill = {120, 255, 255, 255};
            s.thickness = 0.07f;
            s.glow = 0.35f;
            s.glowColor = {80, 230, 255, 150};
            // The sprite is sized by diameter, the collider by radius: a reach of 3.2 gives a ring
            // 6.4 wide.
            const float d = 2 * cancel_wave::kReach;
            // The reach is the grown ring's from the start (the wave is brief); only the picture grows.
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                             engine::Vec2{cancel_wave::kReach, cancel_wave::kReach});
            engine::GameObject& ring = o.AddChild("cancelWaveRing");
            ring.AddComponent<engine::Sprite>(s, engine::Vec2{d, d}, engine::Color{255, 255, 255, 255}, 15);
            engine::Animator& grow = ring.AddComponent<engine::Animator>();
            // The ring grows from about 2.1 units across to 6.4 while it fades. The 0.55 s equals
            // kCancelWaveLifetime, after which boss 07 destroys the wave, so change both together.
            grow.states["grow"] = {.duration = 0.55f, .fromAlpha = 1, .toAlpha = 0.15f, .fromScale = 0.33f, .toScale = 1};
            grow.defaultState = "grow";
          }};
}
