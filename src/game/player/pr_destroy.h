#pragma once
// PrDestroy: ends a blue or red projectile at an enemy (with an impact effect) or above the screen.

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"

class PrDestroy : public engine::Behaviour {
 public:
  // Past the top edge the projectile lingers this long with its collider off.
  static constexpr double kTopEdgeDelay = 0.04;

  const engine::Template* blueExplosion = nullptr;
  engine::Collider* colliderOnOff = nullptr;
  std::array<std::string_view, 18> tagsThatDestroyPlayer = tags::kTagsThatDestroyProjectile;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override {
    out.AddAll(tagsThatDestroyPlayer);
    out.Add(tags::kTopProjectileCollider);
  }
};
