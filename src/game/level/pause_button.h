#pragma once
// PauseButton: pauses and resumes the battle.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class PauseButton : public engine::Behaviour {
 public:
  static inline bool pauseUnPauseGame = false;

  bool buttonState = false;
  engine::Handle<engine::GameObject> pauseBackground;

  void PressButton();
};

inline const StaticsReset kPauseButtonReset{[] { PauseButton::pauseUnPauseGame = false; }};
