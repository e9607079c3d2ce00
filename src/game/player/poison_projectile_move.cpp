/*
 * Sends a cloud upward with its own sideways drift, removes it after a fixed lifetime, and toggles
 * its collider on contact with the top projectile collider.
 */
#include "game/player/poison_projectile_move.h"

#include "engine/engine.h"
#include "game/state/tags.h"

void PoisonCloudFlight::Start() {
  thisObject = gameObject().GetComponent<engine::Rigidbody>();
  colliderOnOff = gameObject().GetComponent<engine::Collider>();
  if (thisObject) thisObject->SetVelocity({driftX_, kClimbSpeed});
  engine().Destroy(gameObject(), kLifetime);
}

void PoisonCloudFlight::OnTriggerStay(engine::Collider& other) {
  if (other.gameObject().tag == tags::kTopProjectileCollider && colliderOnOff) colliderOnOff->Toggle();
}
