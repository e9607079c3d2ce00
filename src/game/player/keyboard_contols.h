#pragma once
// KeyboardContols: steers the ship with the raw arrow-key axes.

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics_world.h"

class KeyboardContols : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 15;
  static constexpr float kGluedSpeed = 8;

  float moveSpeed = kSpeed;
  engine::Vec2 moveDirection;
  engine::Rigidbody* player = nullptr;

  void Start() override;
  void Update() override;
};
