/*
 * Moves the members of the black-hole fan and builds their templates. Start looks up the rigidbody
 * once, and Update gives it the row's velocity until boss 01 is defeated or gone.
 */
#include "game/bosses/boss01/black_hole.h"

#include <string>

#include "engine/engine.h"
#include "game/bosses/boss01/black_hole_attack_sc.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/numbered_component.h"
#include "game/state/tags.h"

void BlackHoleMove::Start() { body = gameObject().GetComponent<engine::Rigidbody>(); }

void BlackHoleMove::Update() {
  if (GameBoss01Script::Defeated()) {
    engine().Destroy(gameObject());
    return;
  }
  // Again every frame, so nothing deflects it.
  if (body) body->SetVelocity(row.velocity);
}

engine::Template BlackHoleFanTemplate(int number) {
  // The lambda holds the number by value because it can run after this function has returned.
  // Number 3 gives the name blackHole03 and table row 2, which falls straight down.
  return {"blackHole0" + std::to_string(number), [number](engine::GameObject& o) {
            BuildBlackHoleBody(o);
            o.AddComponent<engine::Rigidbody>();
            o.AddComponent<BlackHoleAttackSc>();
            AddNumbered<BlackHoleOf, static_cast<int>(kBlackHoles.size())>(o, number);
          }};
}
