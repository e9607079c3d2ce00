#pragma once
// PoisonCloudSc: one of boss 02's poison clouds, an enemy of its own: it drifts after the ship at
// 0.1 units a frame, takes hits and poison like a bubble, and shows its health on PoisonHealthBar.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"

class PoisonHealthBar;

class PoisonCloudSc : public engine::Behaviour {
 public:
  static constexpr float kDriftStep = 0.1f;  // units per frame, not scaled by the frame time
  static constexpr float kRadius = 0.8f;
  static constexpr float kPoisonTickSeconds = 1;

  engine::Handle<PoisonHealthBar> poisonHealthBar;
  engine::Handle<engine::GameObject> player;
  float maxHealth = 0, currentHealth = 0;
  bool just1Time = false;  // the cloud has died
  bool activatePoison = false;
  float greenPrDoDmgTimer = 0, greenPrActiveTimer = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override { out.AddAll(tags::kPlayerShots); }
  void CheckHealth();

 private:
  void Damage(int damage);
};

// The cloud: soft green puffs, its bar above them, the lethal collider and PoisonCloudSc.
engine::Template PoisonCloudTemplate();
