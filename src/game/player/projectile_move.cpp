/*
 * Launches a projectile with the angle and velocity its number has in the player's level band,
 * then turns it straight up once it has climbed past the fan height.
 */
#include "game/player/projectile_move.h"

#include "engine/game_object.h"
#include "game/state/player_stats.h"

void ProjectileFlight::Start() {
  typeProjectile = gameObject().GetComponent<engine::Rigidbody>();
  const ProjectileLaunch launch = LaunchOf(number_, PlayerStats.playerLevel);
  if (launch.used) {
    if (launch.turns) gameObject().SetLocalEuler({0, 0, launch.angle});
    if (typeProjectile) typeProjectile->SetVelocity({launch.vx, launch.vy});
  }
  storeInstantiatePos = gameObject().Position().XY();
}

void ProjectileFlight::Update() {
  // This stays true for the rest of the climb, so angle and velocity are set again each frame.
  if (gameObject().Position().y > storeInstantiatePos.y + kProjectileFanHeight) {
    gameObject().SetLocalEuler({0, 0, 0});
    if (typeProjectile) typeProjectile->SetVelocity({0, kProjectileClimbSpeed});
  }
}
