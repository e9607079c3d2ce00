#pragma once
// Stand-ins for the six bosses of the director's boss table until the bosses themselves exist:
// a tagged target that comes into view, takes the player's hits and goes at zero health.

#include <vector>

#include "engine/behaviour.h"
#include "engine/object_template.h"

class GameBossPlaceholder : public engine::Behaviour {
 public:
  float health = 0;
  float homeY = 5;  // it glides down to this height

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static constexpr float kGlideSpeed = 3;
};

// The director's boss table: index 0 … 4 for bosses 01 … 05, index 5 for boss 07.
std::vector<engine::Template> GameBossTable();
