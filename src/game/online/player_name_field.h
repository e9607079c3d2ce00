#pragma once
// PlayerNameField: on the leaderboard page, with an online leaderboard, the name the player
// signs in with the first time. It hands every change to the game services and hides once the
// player is signed in.

#include <string>

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"

class PlayerNameField : public engine::Behaviour {
 public:
  engine::InputField* field = nullptr;

  void Start() override;
  void Update() override;

 private:
  std::string handedOver_;
};
