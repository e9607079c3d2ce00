#pragma once
// TapScreenNext: counts the taps on the tutorial's tap-to-continue button and runs the stage of
// each count.

#include "engine/behaviour.h"
#include "game/state/level_run.h"

class TapScreenNext : public engine::Behaviour {
 public:
  static inline int& timesTapedSc = LevelRun.timesTapedSc;

  void NextStep();
};
