#pragma once
// The full leaderboard screen the game-services stand-ins show: an overlay over the game with
// one row per player and a Close button.

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"

#include "engine/engine_fwd.h"

namespace platform {

struct LeaderboardRow {
  long long rank = 0;
  std::string name;
  long long value = 0;
  bool mine = false;  // the signed-in player's row stands out
};

engine::GameObject& ShowLeaderboardScreen(engine::Engine& engine, const std::vector<LeaderboardRow>& rows, std::function<void()> onClose);

}  // namespace platform
