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
  // What the menu's first frame settles in the progress records, in its order: the level-pass
  // counter, a new cycle once all eight slots are passed (ButtonHandler) and the level-up rule
  // (LevelText). A way to the next slot that skips the menu runs this instead.
  static void SettleProgressAsTheMenuDoes();
  void DisplayIfPlayerIsLoggedIntoGPGS();
};
