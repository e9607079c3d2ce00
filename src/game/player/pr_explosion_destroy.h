#pragma once
// PrExplosionDestroy: removes a projectile's impact effect shortly after it appears.

#include "engine/behaviour.h"

class PrExplosionDestroy : public engine::Behaviour {
 public:
  static constexpr double kLifetime = 0.4;

  void Awake() override;
};
