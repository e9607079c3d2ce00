#pragma once
// WatchAd: the second-life button of the battle scene.

#include "engine/behaviour.h"
#include "game/state/process_statics.h"

class WatchAd : public engine::Behaviour {
 public:
  static inline bool stopDeathCountdown = false;
};

inline const StaticsReset kWatchAdReset{[] { WatchAd::stopDeathCountdown = false; }};
