/*
 * Ends a drop by timer, by the bottom edge or by both, as its rule row says.
 */
#include "game/enemies/death_drop_sc.h"

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"

void DeathDropSc::Start() {
  // A lifetime of 0 starts no timer, so the green smoke lasts until the bottom edge.
  if (rule.lifetime > 0) engine().Destroy(gameObject(), rule.lifetime);
}

void DeathDropSc::OnTriggerEnter(engine::Collider& other) {
  if (rule.endsAtBottom && other.gameObject().tag == tags::kBottomEnemyTeleportUp) engine().Destroy(gameObject());
}
