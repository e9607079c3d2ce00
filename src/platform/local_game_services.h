#pragma once
// A game-services platform that runs on the device: the local user is the operating system's
// login name, the leaderboards live in a file in the data folder, and the leaderboard screen
// is an in-game overlay. Callbacks run at once, on the caller's thread.

#include <string>

#include "engine/handle.h"
#include "platform/leaderboard_file.h"
#include "platform/platform_settings.h"
#include "engine/services.h"

#include "engine/engine_fwd.h"

namespace platform {

// The login name of the user running the game; empty when the system does not say.
std::string LocalLoginName();

class LocalGameServices : public engine::IGameServices {
 public:
  LocalGameServices(engine::Engine& engine, const std::string& dataDirectory, GameServicesSettings settings = {},
                    std::string localUser = LocalLoginName());
  ~LocalGameServices() override;

  void Initialize() override { initialized_ = true; }
  void SetDebugLog(bool on) override { debugLog_ = on; }
  void Activate() override { active_ = true; }
  // Succeeds once initialised, with a login name, while the network is reachable.
  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string LocalUserId() const override { return authenticated_ ? localUser_ : std::string(); }
  void LoadScores(const std::string& leaderboardId, int rowCount,
                  std::function<void(std::vector<engine::LeaderboardScore>)> done) override;
  void LoadUsers(const std::vector<std::string>& userIds,
                 std::function<void(std::vector<engine::UserProfile>)> done) override;
  void ReportScore(long long value, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void ShowLeaderboardUI() override;

  const std::string& LocalUser() const { return localUser_; }
  const LeaderboardFile& File() const { return file_; }
  bool IsActive() const { return active_; }
  bool IsShowingLeaderboard() const { return static_cast<bool>(screen_); }
  void CloseLeaderboardUI();

 private:
  void Log(const std::string& line) const;

  engine::Engine& engine_;
  GameServicesSettings settings_;
  std::string localUser_;
  LeaderboardFile file_;
  std::string lastBoard_;  // the board the full screen shows
  bool initialized_ = false;
  bool active_ = false;
  bool debugLog_ = false;
  bool authenticated_ = false;
  engine::Handle<engine::GameObject> screen_;
};

}  // namespace platform
