#pragma once
// The messages shown through the alert banner, exactly as the player reads them.

#include <string_view>

namespace alert_texts {

inline constexpr std::string_view kUpgraded = "Upgraded.";
inline constexpr std::string_view kNotEnoughBubbleCoin = "You dont have enough Bubble coin.";
inline constexpr std::string_view kMaximumUpgradeLevel = "You have reached Maximum upgrade level.";
inline constexpr std::string_view kCollected = "Collected.";
inline constexpr std::string_view kNotEnoughBlueGemstones = "You don't game enough Blue gemstones.";
inline constexpr std::string_view kNotEnoughStarsExchange =
    "Unfortunately you dont have enough Stars. Complete more levels to gain more Stars";
inline constexpr std::string_view kSkinApplied = "Skin has been applied.";
inline constexpr std::string_view kSkinAlreadyUsed = "You already using this skin.";
inline constexpr std::string_view kNotEnoughStarsSkin =
    "You don't have enough Stars to buy this spaceship. Pass more Levels to gain more stars.";
inline constexpr std::string_view kRewardAlreadyClaimed = "You already claimed todays reward.";
inline constexpr std::string_view kQuestNotFinished = "Reward will be available to collect after you finish the quest.";
inline constexpr std::string_view kX2RewardAlreadyClaimed = "You already claimed todays x2 reward.";
inline constexpr std::string_view kNoAdsAvailable = "There is no Ads available at the momment please try again later.";
inline constexpr std::string_view kCheckInternet = "Check your internet connection.";
inline constexpr std::string_view kOutOf5Ads = "You ran out of 5Ads to watch for today it will reset tomorrow.";
inline constexpr std::string_view kCensusGoalNotReached = "Reward will be given after you reach the goal.";
inline constexpr std::string_view kLevelLocked = "Access denied! Complete level/levels before this one.";
inline constexpr std::string_view kSignInForLeaderboard = "You have to sign in into Google Play to view leaderboard.";
inline constexpr std::string_view kAlreadySignedIn = "You already signed in into Google Play.";
inline constexpr std::string_view kSignInFailedHint = "You can disable Google Play sing in\nin the settings page.";

// Our own: progress that could not be read or kept.
inline constexpr std::string_view kSaveRestored = "Your last save was damaged. An earlier save was loaded.";
inline constexpr std::string_view kSaveLost = "Your save was damaged and could not be loaded. A new game was started.";
inline constexpr std::string_view kSaveNotWritten = "Your progress could not be saved.";
inline constexpr std::string_view kBoardNotWritten = "The leaderboard could not be saved.";
inline constexpr std::string_view kScreenshotNotWritten = "The screenshot could not be saved.";
inline constexpr std::string_view kPreferencesNotWritten = "Your settings could not be saved.";

}  // namespace alert_texts
