/*
 * One flight class takes a signed sideways speed in its constructor, and a thin template on the
 * side number picks the sign. The two clouds therefore differ only in the direction of their
 * drift.
 */
#pragma once
// PoisonProjectileMove01 (right) and 02 (left): the green skill's poison clouds, which drift up
// through the enemies for a moment.

#include "engine/behaviour.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"

class PoisonCloudFlight : public engine::Behaviour {
 public:
  static constexpr double kLifetime = 0.9;
  static constexpr float kClimbSpeed = 20;
  static constexpr float kDriftSpeed = 3;

  explicit PoisonCloudFlight(float driftX) : driftX_(driftX) {}

  engine::Rigidbody* thisObject = nullptr;
  engine::Collider* colliderOnOff = nullptr;

  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override { out.Add(tags::kTopProjectileCollider); }

 private:
  float driftX_;
};

template <int Side>
class PoisonProjectileMove final : public PoisonCloudFlight {
  // Any other side fails to compile; without this the choice in the constructor would take every
  // value but 1 for left.
  static_assert(Side == 1 || Side == 2);

 public:
  PoisonProjectileMove() : PoisonCloudFlight(Side == 1 ? kDriftSpeed : -kDriftSpeed) {}
};

using PoisonProjectileMove01 = PoisonProjectileMove<1>;
using PoisonProjectileMove02 = PoisonProjectileMove<2>;
