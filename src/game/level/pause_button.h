#pragma once
// PauseButton: pauses and resumes the battle.

#include "engine/behaviour.h"
#include "game/state/process_statics.h"

class PauseButton : public engine::Behaviour {
 public:
  static inline bool pauseUnPauseGame = false;
};

inline const StaticsReset kPauseButtonReset{[] { PauseButton::pauseUnPauseGame = false; }};
