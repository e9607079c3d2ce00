/*
 * Gives the body, assigned or found, one upward velocity at start.
 */
#include "game/player/pr_movement.h"

#include "engine/game_object.h"

void PrMovement::Start() {
  if (!typeProjectile) typeProjectile = gameObject().GetComponent<engine::Rigidbody>();
  if (typeProjectile) typeProjectile->SetVelocity({0, speed});
}
