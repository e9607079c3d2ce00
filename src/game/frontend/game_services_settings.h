#pragma once
// Build settings of the game-services platform.

#include <string_view>

namespace game_services_settings {

// The leaderboard of levels passed, as the platform knows it.
inline constexpr std::string_view kLeaderboardId = "levels-passed";

}  // namespace game_services_settings
