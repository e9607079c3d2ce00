#pragma once
// ShootTowardsPlayer: boss 02's aimed shot. It takes aim once, at where the ship is when it is
// fired, flies straight at 10 units a second and goes after 2 s.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"

class ShootTowardsPlayer : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 10;
  static constexpr double kLifeSeconds = 2;

  engine::Rigidbody* body = nullptr;
  engine::Handle<engine::GameObject> playerPos;
  float angle = 0, adjustedAngle = 0;  // degrees

  void Start() override;
  void Update() override;
};

// The aimed shot: a neon bolt with a glow, tagged "neonProjectile".
engine::Template AimedShotTemplate();
