#pragma once
// PrMovement: a plain straight mover upward.

#include "engine/behaviour.h"
#include "engine/physics_world.h"

class PrMovement : public engine::Behaviour {
 public:
  engine::Rigidbody* typeProjectile = nullptr;  // its own body when left unset
  float speed = 60;

  void Start() override;
};
