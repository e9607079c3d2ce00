#pragma once
// The base of every falling attack piece that is gone once it reaches the bottom edge.

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"

class LeavesAtBottomEdge : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().tag == tags::kBottomEnemyTeleportUp) engine().Destroy(gameObject());
  }
  void ListTriggerTags(engine::TriggerTags& out) const override { out.Add(tags::kBottomEnemyTeleportUp); }
};
