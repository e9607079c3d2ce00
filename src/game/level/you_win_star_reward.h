#pragma once
// YouWinStarReward: pays up to three stars on the first win of a slot.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "game/state/level_run.h"
#include "game/state/process_statics.h"

class YouWinStarReward : public engine::Behaviour {
 public:
  static inline engine::Handle<YouWinStarReward> instance;
  static inline int& timeStore = LevelRun.timeStore;

  engine::Handle<engine::GameObject> star1;
  engine::Handle<engine::GameObject> star2;
  engine::Handle<engine::GameObject> star3;
  bool just1time1 = false;  // star 1
  bool just1time2 = false;  // star 2 for a clean run
  bool just1time3 = false;  // star 2 through time, after a lethal contact
  bool just1time4 = false;  // star 3 through time

  void Awake() override;
  void GiveStarReward();
};

inline const StaticsReset kYouWinStarRewardReset{[] { YouWinStarReward::instance.Reset(); }};
