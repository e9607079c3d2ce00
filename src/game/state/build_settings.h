#pragma once
// Identifiers the game hands to the platform services.

#include <string_view>

namespace build_settings {

// The game's version. Replays carry it, and a replay of another version is refused: its battle
// would not play the same. Raise it whenever a change can alter how a battle plays.
inline constexpr std::string_view kGameVersion = "0.19.0";

// The leaderboard of levels passed on the game-services platform.
inline constexpr std::string_view kLeaderboardId = "leaderboard_levels_passed";
// The advertising service's game identifier, and whether adverts run in test mode.
inline constexpr std::string_view kAdvertisingGameId = "3627416";
inline constexpr bool kAdvertisingTestMode = true;
// The rewarded-video placement of every advert offer.
inline constexpr std::string_view kRewardedVideoPlacement = "rewardedVideo";

}  // namespace build_settings
