#pragma once
// TapScreenNext: counts the taps on the tutorial's tap-to-continue button and runs the stage of
// each count.

#include "engine/behaviour.h"
#include "game/state/process_statics.h"

class TapScreenNext : public engine::Behaviour {
 public:
  // Kept across scene loads; only leaving through the skip button sets it back.
  static inline int timesTapedSc = 0;

  void NextStep();
};

inline const StaticsReset kTapScreenNextReset{[] { TapScreenNext::timesTapedSc = 0; }};
