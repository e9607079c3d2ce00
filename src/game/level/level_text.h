#pragma once
// LevelText: shows the player level and turns collected XP into levels.

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"

class LevelText : public engine::Behaviour {
 public:
  engine::Label* levelText = nullptr;
  float targetXpTimesNumber = 0;

  void Start() override;
  void Update() override;
};
