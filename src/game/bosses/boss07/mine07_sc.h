#pragma once
// Mine07Sc: a mine of boss 07's fields. Its red light blinks until the ship touches it; then the
// light goes out and the explosion plays, once. It goes at the boss's defeat.

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/state/tags.h"

class Mine07Sc : public engine::Behaviour {
 public:
  static constexpr const char* kExplosionState = "Mine07AnimExplosion";

  engine::Handle<engine::Animator> mineAnim;
  engine::Handle<engine::GameObject> mineRedFlash;
  bool just1time = false;  // the mine has gone off

  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override { out.Add(tags::kPlayer); }
};

// mine: a dark spiked ball with a blinking red light, lethal to the ship.
engine::Template Mine07Template();
