#pragma once
// What the game says about the online leaderboard, on the alert banner and the leaderboard page.

#include <string_view>

namespace online_texts {

inline constexpr std::string_view kWinNotSent = "The online leaderboard cannot be reached; this win was not counted there.";
inline constexpr std::string_view kPlaceUnknown = "The online leaderboard cannot be reached.";
inline constexpr std::string_view kPassALevel = "Pass a level to appear on the online leaderboard.";
inline constexpr std::string_view kNamePlaceholder = "Your name";

}  // namespace online_texts
