/*
 * Handles a mine's single explosion and builds its template. The builder gives the mine an
 * explosion state and a separate blinking light, and stores handles to both. OnTriggerStay uses
 * them at the first contact with the ship, while Update removes the mine when boss 07 is defeated
 * or gone.
 */
#include "game/bosses/boss07/mine07_sc.h"

#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/bosses/boss_instance.h"
#include "game/state/tags.h"

void Mine07Sc::Update() {
  if (DefeatedOrGone(GameBoss07Script::instance)) engine().Destroy(gameObject());
}

void Mine07Sc::OnTriggerStay(engine::Collider& other) {
  // Contact is reported repeatedly while the ship stays inside, so the flag keeps the explosion
  // from starting over each time.
  if (other.gameObject().tag != tags::kPlayer || just1time) return;
  just1time = true;
  // The light has its own sprite and animation, so it would go on blinking over the fading mine if
  // it were left on.
  if (engine::GameObject* light = mineRedFlash.Get()) light->SetActive(false);
  if (engine::Animator* anim = mineAnim.Get()) anim->Play(kExplosionState);
}

engine::Template Mine07Template() {
  return {"mine", [](engine::GameObject& o) {
            o.tag = std::string(tags::kBoss07Mine);
            engine::Shape s = engine::Shape::Of(engine::ShapeKind::Star);
            s.sides = 10;
            s.innerRatio = 0.72f;
            s.fill = {70, 70, 85, 255};
            s.radialGradient = true;
            s.centerColor = {150, 150, 170, 255};
            s.outlineWidth = 0.05f;
            s.outline = {200, 200, 215, 255};
            o.AddComponent<engine::Sprite>(s, engine::Vec2{0.9f, 0.9f}, engine::Color{255, 255, 255, 255}, 12);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.35f, 0.35f});
            engine::Animator& anim = o.AddComponent<engine::Animator>();
            // The 0.9 wide picture grows to about 2.2 while it fades out. No default state is set,
            // so the explosion waits for OnTriggerStay to play it by name.
            anim.states[Mine07Sc::kExplosionState] = {.duration = 0.4f, .fromAlpha = 1, .toAlpha = 0, .fromScale = 1,
                                                      .toScale = 2.4f};
            Mine07Sc& mine = o.AddComponent<Mine07Sc>();
            mine.mineAnim = engine::GameObject::HandleOf(&anim);

            engine::GameObject& light = o.AddChild("mineRedFlash");
            engine::Shape l = engine::Shape::Of(engine::ShapeKind::Circle);
            l.fill = {255, 40, 40, 255};
            l.radialGradient = true;
            l.centerColor = {255, 220, 220, 255};
            l.glow = 0.6f;
            l.glowColor = {255, 30, 30, 160};
            // Layer 13 puts the light in front of the mine's body on 12.
            light.AddComponent<engine::Sprite>(l, engine::Vec2{0.32f, 0.32f}, engine::Color{255, 255, 255, 255}, 13);
            engine::Animator& blink = light.AddComponent<engine::Animator>();
            blink.states["blink"] = {.duration = 0.4f, .fromAlpha = 1, .toAlpha = 0.1f, .loop = true};
            // As the default state, the blink needs no call to Play, unlike the explosion.
            blink.defaultState = "blink";
            mine.mineRedFlash = light.GetHandle();
          }};
}
