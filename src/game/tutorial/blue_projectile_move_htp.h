#pragma once
// BlueProjectileMoveHTP: the tutorial's blue shot leaves slowly and speeds up two units out.

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics_world.h"

class BlueProjectileMoveHTP : public engine::Behaviour {
 public:
  static constexpr float kLaunchSpeed = 30;
  static constexpr float kCruiseSpeed = 60;
  static constexpr float kLaunchDistance = 2;

  engine::Rigidbody* typeProjectile = nullptr;
  engine::Vec2 storeInstantiatePos;

  void Start() override;
  void Update() override;
};
