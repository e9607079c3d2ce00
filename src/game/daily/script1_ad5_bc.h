#pragma once
// Script1Ad5Bc: the +5 gemstone advert panel, at most five adverts a day; the allowance comes back
// on the first frame of a weekday whose flag is false.

#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/build_settings.h"

class Script1Ad5Bc : public engine::Behaviour {
 public:
  static constexpr std::string_view myPlacementId = build_settings::kRewardedVideoPlacement;
  static constexpr int kAdsPerDay = 5;

  engine::Handle<engine::Label> max5AdsText;
  engine::Handle<engine::GameObject> collectButton, collectButtonGrey;

  void Update() override;
  // The grey button: why no advert can be watched now.
  void AlertMessage();
};
