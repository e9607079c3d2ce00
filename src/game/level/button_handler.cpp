#include "game/level/button_handler.h"

#include "game/state/level_finish_true_false.h"
#include "game/state/level_run_elements.h"

void ButtonHandler::ButtonPress(ButtonName button) {
  const int slot = static_cast<int>(button) + 1;
  if (slot < 1 || slot > 8) return;
  if (slot > 1 && !LevelPassedFlag(slot - 1)) return;
  ChooseLevel(slot);
}

void ButtonHandler::ChooseLevel(int slot) {
  ResetLevelBeforeStart();
  LevelFinishTrueFalse.levelNumber = slot;
  LevelFinishTrueFalse.levelXStorage = LevelDisplayNumber(slot);
}

void ButtonHandler::ResetLevelBeforeStart() {
  for (const LevelRunElement& element : LevelRunElements())
    if (element.atLevelButton == AtLevelButton::Cleared) SetToLaunchValue(element);
}

void ButtonHandler::StartNewCycleIfAllPassed() {
  for (int slot = 1; slot <= 8; ++slot)
    if (!LevelPassedFlag(slot)) return;
  for (int slot = 1; slot <= 8; ++slot) {
    LevelDisplayNumber(slot) += 8;
    LevelPassedFlag(slot) = false;
  }
}
