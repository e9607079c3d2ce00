#pragma once
// Identifiers the game hands to the platform services.

#include <string_view>

namespace build_settings {

// The leaderboard of levels passed on the game-services platform.
inline constexpr std::string_view kLeaderboardId = "leaderboard_levels_passed";
// The advertising service's game identifier, and whether adverts run in test mode.
inline constexpr std::string_view kAdvertisingGameId = "3627416";
inline constexpr bool kAdvertisingTestMode = true;
// The rewarded-video placement of every advert offer.
inline constexpr std::string_view kRewardedVideoPlacement = "rewardedVideo";

}  // namespace build_settings
