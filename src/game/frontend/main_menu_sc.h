#pragma once
// MainMenuSc: the main menu's own bookkeeping: the level-pass counter and the sign-in indicator.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class MainMenuSc : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> GPGSOnline;
  engine::Handle<engine::GameObject> GPGSOffline;

  void Start() override;
  void Update() override;

  // Holds a new player's count at 1 until a level is passed, then brings it back to the true count.
  static void CheckTotalLevelPassCont();
  void DisplayIfPlayerIsLoggedIntoGPGS();
};
