#pragma once
// YouWinBg: the level timer.

#include "engine/behaviour.h"
#include "game/state/process_statics.h"

class YouWinBg : public engine::Behaviour {
 public:
  static inline int gameTimer = 0;
};

inline const StaticsReset kYouWinBgReset{[] { YouWinBg::gameTimer = 0; }};
