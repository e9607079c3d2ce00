#pragma once
// PlayerTypeSc: in the battle scene, shows the equipped skin as the ship that flies.

#include <array>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class PlayerTypeSc : public engine::Behaviour {
 public:
  std::array<engine::Handle<engine::GameObject>, 6> playerTypes;  // playerType01 … 06, the ship models

  void Start() override;
  // The model to show: the equipped skin, or skin 1 when the saved number is out of range.
  static int ShownSkin();
};
