#pragma once
// Settings of the local advertising service and game-services platform (not the game's ids:
// those the game hands over when it calls them).

#include <string>

namespace platform {

struct AdvertisingSettings {
  std::string rewardedPlacementId = "rewardedVideo";  // the one placement that has adverts
  double loadSeconds = 1.0;     // real time from initialising (or the last advert) to ready
  double advertSeconds = 5.0;   // real time an advert plays before it counts as watched
};

struct GameServicesSettings {
  std::string leaderboardFileName = "leaderboard.txt";  // in the data folder
  int screenRows = 10;  // rows on the full leaderboard screen
};

}  // namespace platform
