#include "game/bosses/boss07/mine07_sc.h"

#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/bosses/boss_hazards.h"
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

namespace {


}  // namespace

engine::Template Mine07Template() {
  return {"mine", [](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().mine);
            engine::Animator& anim = o.AddComponent<engine::Animator>();
            anim.states[Mine07Sc::kExplosionState] = {.duration = 0.4f, .fromAlpha = 1, .toAlpha = 0, .fromScale = 1,
                                                      .toScale = 2.4f};
            Mine07Sc& mine = o.AddComponent<Mine07Sc>();
            mine.mineAnim = engine::GameObject::HandleOf(&anim);

            engine::GameObject& light = engine::AddSpriteChild(o, "mineRedFlash", BossHazards().mineLight, {0.32f, 0.32f}, 13);
            engine::Animator& blink = light.AddComponent<engine::Animator>();
            blink.states["blink"] = {.duration = 0.4f, .fromAlpha = 1, .toAlpha = 0.1f, .loop = true};
            blink.defaultState = "blink";
            mine.mineRedFlash = light.GetHandle();
          }};
}
