#pragma once
// PauseButton: pauses and resumes the battle (the button, the pad's Start, or focus loss).

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "game/state/level_run.h"

class PauseButton : public engine::Behaviour {
 public:
  static inline bool& pauseUnPauseGame = LevelRun.pauseUnPauseGame;

  bool buttonState = false;
  engine::Handle<engine::GameObject> pauseBackground;

  // A window that loses focus or is minimised pauses the battle, as the button does; it stays
  // paused until the player resumes.
  void Update() override;
  void PressButton();
};
