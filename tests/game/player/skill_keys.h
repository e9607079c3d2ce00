#pragma once
// The three skill keys, the button each presses and the flag its skill sets.

#include "engine/input_state.h"
#include "game/state/player_stats.h"

namespace skilltest {

struct SkillKeyCase {
  engine::Key key;
  const char* button;
  bool PlayerStatsRecord::*flag;
};

inline constexpr SkillKeyCase kSkillKeyCases[] = {
    {engine::Key::Alpha1, "RedPrButton", &PlayerStatsRecord::prRedShoot},
    {engine::Key::Alpha2, "GreenPrButton", &PlayerStatsRecord::prGreenShoot},
    {engine::Key::Alpha3, "ShieldPrButton", &PlayerStatsRecord::shieldDeploy}};

}  // namespace skilltest
