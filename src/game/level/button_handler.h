#pragma once
// ButtonHandler: a level button press chooses the slot to play and clears the per-level state;
// when all eight slots are passed a new cycle with higher difficulty numbers begins.

#include "engine/behaviour.h"

enum class ButtonName : int { Level1 = 0, Level2, Level3, Level4, Level5, Level6, Level7, Level8 };

class ButtonHandler : public engine::Behaviour {
 public:
  void Update() override { StartNewCycleIfAllPassed(); }

  // Level 1 always; level N only once level N-1 is passed.
  void ButtonPress(ButtonName button);
  static void ResetLevelBeforeStart();
  // The bookkeeping of a press without the lock check: the reset, the slot and its number.
  static void ChooseLevel(int slot);
  // All eight passed: every slot's number grows by 8 and the flags clear.
  static void StartNewCycleIfAllPassed();
};
