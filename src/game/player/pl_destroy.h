#pragma once
// PlDestroy: the ship's contact handling, effects, second-life offer and death.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class PlDestroy : public engine::Behaviour {
 public:
  // The ship's shared state; reset when a level is chosen or retried.
  static inline bool glueDetected = false;
  static inline bool destroyPlayer = false;
  static inline bool playerCanMove = true;
  static inline bool bossDestoyedTurnOffCollider = false;
};

inline const StaticsReset kPlDestroyReset{[] {
  PlDestroy::glueDetected = false;
  PlDestroy::destroyPlayer = false;
  PlDestroy::playerCanMove = true;
  PlDestroy::bossDestoyedTurnOffCollider = false;
}};
