#pragma once
// Spike05Sc: boss 05's side spike. Launched from beyond an edge, it flies straight through where
// the ship was at its launch, and goes at the bottom edge or the boss's defeat.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"
#include "game/bosses/leaves_at_bottom_edge.h"

class Spike05Sc : public LeavesAtBottomEdge {
 public:
  static constexpr float kSpeed = 10;

  engine::Rigidbody* body = nullptr;
  engine::Handle<engine::GameObject> playerPos;
  float angle = 0, adjustedAngle = 0;

  void Start() override;
  void Update() override;
};

// spike: a red thorn pointing up at 0°, lethal to the ship; shots pass through it.
engine::Template Spike05Template();
