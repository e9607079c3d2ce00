#pragma once
// EnemyMove: a bubble's constant velocity, changed only by the four edges of the play field.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/physics_world.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

class EnemyMove : public engine::Behaviour {
 public:
  float speed1 = 0;  // vertical, positive is up
  static inline bool& moveDoubleSpeed = LevelRun.moveDoubleSpeed;
  engine::Handle<engine::GameObject> spawnPos1;  // a fallen bubble comes back at this height
  engine::Rigidbody* enemy = nullptr;
  float xPos = 0;  // sideways, positive is right

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override { out.AddAll(tags::kFieldEdgesForEnemies); }

  void MoveLeftOrRight();
  void PushToRight();
  void PushToLeft();

  static constexpr float kRiseSpeed = 5, kRiseSpeedDouble = 8;
  static constexpr float kFallSpeed = -3, kFallSpeedDouble = -6;

 private:
  void ApplyVelocity();
};
