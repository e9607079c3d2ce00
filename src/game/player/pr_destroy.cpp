#include "game/player/pr_destroy.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/state/dev_options.h"

void PrDestroy::Awake() { colliderOnOff = gameObject().GetComponent<engine::Collider>(); }

void PrDestroy::OnTriggerEnter(engine::Collider& other) {
  // No check for a pending destroy here: the enemy's own handler may already have destroyed the
  // projectile in this contact (it runs first when it is the older object), and the hit still shows.
  const std::string_view tag = other.gameObject().tag;
  if (std::find(tagsThatDestroyPlayer.begin(), tagsThatDestroyPlayer.end(), tag) == tagsThatDestroyPlayer.end()) return;
  if (blueExplosion) engine().Spawn(*blueExplosion, gameObject().Position());
  game::Events().Write(engine(), "impact", {{"on", tag}});
  engine().Destroy(gameObject());
}

void PrDestroy::OnTriggerStay(engine::Collider& other) {
  if (other.gameObject().tag != tags::kTopProjectileCollider) return;
  if (colliderOnOff) colliderOnOff->Toggle();
  engine().Destroy(gameObject(), kTopEdgeDelay);
}
