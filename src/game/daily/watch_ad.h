#pragma once
// WatchAd: the second-life button of the battle scene.

#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "game/state/level_run.h"

class WatchAd : public engine::Behaviour {
 public:
  static inline bool& stopDeathCountdown = LevelRun.stopDeathCountdown;
  // The button's object, which the built-in pilot looks for on screen.
  static constexpr std::string_view kButtonName = "StayAliveButton";

  engine::Handle<engine::GameObject> stayAliveText;

  // The second life is given at the press, whether or not the advert is then watched.
  void WatchAdButton();
};
