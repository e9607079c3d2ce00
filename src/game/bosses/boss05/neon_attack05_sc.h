#pragma once
// NeonAttack05Sc: a bundle of three neon lines dropped by boss 05's flashes. It falls at 15 units
// a second while its lines swing 3° per physics step, the middle one against the outer two.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"
#include "game/bosses/leaves_at_bottom_edge.h"

class NeonAttack05Sc : public LeavesAtBottomEdge {
 public:
  static constexpr engine::Vec2 kVelocity{0, -15};
  static constexpr float kSwingStep = 3;
  static constexpr float kSwingEnd = 21;

  engine::Rigidbody* body = nullptr;
  engine::Handle<engine::GameObject> neonLine01, neonLine02, neonLine03;
  float angle = 0;
  bool turnLeftRight = false;

  void Start() override;
  void FixedUpdate() override;
};

// neonLines: the three lines, each a lethal neon bar.
engine::Template NeonLines05Template();
