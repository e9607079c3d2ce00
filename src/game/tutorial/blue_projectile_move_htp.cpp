/*
 * Fires the shot upward at 30 from where it starts, then, once it is more than 2 units higher,
 * straightens it and holds it at 60.
 */
#include "game/tutorial/blue_projectile_move_htp.h"

#include "engine/game_object.h"

void BlueProjectileMoveHTP::Start() {
  typeProjectile = gameObject().GetComponent<engine::Rigidbody>();
  if (typeProjectile) typeProjectile->SetVelocity({0, kLaunchSpeed});
  storeInstantiatePos = gameObject().Position().XY();
}

void BlueProjectileMoveHTP::Update() {
  if (gameObject().Position().y <= storeInstantiatePos.y + kLaunchDistance) return;
  gameObject().SetEuler({});
  if (typeProjectile) typeProjectile->SetVelocity({0, kCruiseSpeed});
}
