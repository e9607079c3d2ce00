#include "game/bosses/boss01/neon_attack.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/boss_hazards.h"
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
  const NeonArrowRow& row = kNeonArrows.at(static_cast<std::size_t>(number - 1));
  return {std::string(row.name), [number](engine::GameObject& o) {
            // Drawn upright; the spawn's turn lays the side arrows flat.
            BuildHazardBody(o, BossHazards().neonArrow);
            AddNumbered<NeonAttackOf, static_cast<int>(kNeonArrows.size())>(o, number);
          }};
}
