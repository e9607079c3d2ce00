#include "game/bosses/boss07/cancel_wave.h"

#include <string>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss_hazards.h"
#include "game/state/tags.h"

namespace {


}  // namespace

engine::Template CancelWaveTemplate() {
  return {"cancelWave", [](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().cancelWave);
            const float d = 2 * cancel_wave::kReach;
            engine::GameObject& ring = AddHazardPicture(o, "cancelWaveRing", BossHazards().cancelWaveRing, {d, d}, 15);
            engine::Animator& grow = ring.AddComponent<engine::Animator>();
            grow.states["grow"] = {.duration = 0.55f, .fromAlpha = 1, .toAlpha = 0.15f, .fromScale = 0.33f, .toScale = 1};
            grow.defaultState = "grow";
          }};
}
