#pragma once
// GameBoss03BombAttack: one of boss 03's bombs. It hangs at the release point for 1 s, falls at
// 4 units a second and explodes for 0.6 s as soon as it is lower than the ship.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"

class GameBoss03BombAttack : public engine::Behaviour {
 public:
  static constexpr double kReleaseSeconds = 1;
  static constexpr float kFallSpeed = 4;
  static constexpr float kStickStep = 1;  // units per frame towards the release point
  static constexpr double kExplosionSeconds = 0.6;

  engine::Rigidbody* body = nullptr;
  engine::Handle<engine::GameObject> player;
  engine::Handle<engine::GameObject> bombRealesePoint;
  bool releaseBombFromBombPoint = false;
  engine::Handle<engine::GameObject> bombExplosion;
  engine::Handle<engine::Sprite> renderer;
  bool bombColliderOnOff = false;  // the bomb has exploded

  void Start() override;
  void Update() override;

 private:
  engine::Sequence ReleaseTimer();
};

// The bomb: a dark shell with a glowing fuse, and its explosion, hidden until it goes off.
engine::Template GameBoss03BombTemplate();
