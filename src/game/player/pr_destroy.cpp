#include "game/player/pr_destroy.h"

#include <algorithm>

#include "engine/engine.h"

void PrDestroy::Awake() { colliderOnOff = gameObject().GetComponent<engine::Collider>(); }

void PrDestroy::OnTriggerEnter(engine::Collider& other) {
  // A projectile already on its way out must not hit a second enemy in the same step.
  if (gameObject().IsDestroying()) return;
  const std::string_view tag = other.gameObject().tag;
  if (std::find(tagsThatDestroyPlayer.begin(), tagsThatDestroyPlayer.end(), tag) == tagsThatDestroyPlayer.end()) return;
  if (blueExplosion) engine().Spawn(*blueExplosion, gameObject().Position());
  engine().Destroy(gameObject());
}

void PrDestroy::OnTriggerStay(engine::Collider& other) {
  if (other.gameObject().tag != tags::kTopProjectileCollider) return;
  if (colliderOnOff) colliderOnOff->Toggle();
  engine().Destroy(gameObject(), kTopEdgeDelay);
}
