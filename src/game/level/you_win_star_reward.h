#pragma once
// YouWinStarReward: pays up to three stars on the first win of a slot.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class YouWinStarReward : public engine::Behaviour {
 public:
  static inline engine::Handle<YouWinStarReward> instance;
  static inline int timeStore = 0;

  void GiveStarReward() {}
};

inline const StaticsReset kYouWinStarRewardReset{[] {
  YouWinStarReward::instance.Reset();
  YouWinStarReward::timeStore = 0;
}};
