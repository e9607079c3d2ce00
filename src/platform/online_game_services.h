#pragma once
// The game-services platform on our own online leaderboard server: sign-in registers the player
// once under the name they chose and keeps the token in the credentials file; the board counts
// only wins it has checked by playing their replays, so reported numbers are not sent. Requests
// answer later; their callbacks run in Tick, on the game's thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/handle.h"
#include "engine/services.h"
#include "platform/http_transport.h"
#include "platform/online_credentials.h"

#include "engine/engine_fwd.h"

namespace platform {

class OnlineGameServices : public engine::IGameServices {
 public:
  // `server` is the board's address ("http://host:port"; empty: the page's own, in the browser).
  OnlineGameServices(engine::Engine& engine, std::string server, const std::string& dataDirectory,
                     std::unique_ptr<HttpTransport> transport);
  ~OnlineGameServices() override;

  void Initialize() override { initialized_ = true; }
  void SetDebugLog(bool on) override { debugLog_ = on; }
  void Activate() override {}
  // With credentials for this board: asks the board who they are. Without: registers under the
  // chosen name, or, with none chosen yet, stays signed out without asking.
  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string LocalUserId() const override { return authenticated_ ? credentials_->playerId : std::string(); }
  void LoadScores(const std::string& leaderboardId, int rowCount,
                  std::function<void(std::vector<engine::LeaderboardScore>)> done) override;
  // Answers from the names the last scores came with.
  void LoadUsers(const std::vector<std::string>& userIds,
                 std::function<void(std::vector<engine::UserProfile>)> done) override;
  void ReportScore(long long value, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void ShowLeaderboardUI() override;
  bool TakesWins() const override { return true; }
  void SubmitWin(std::string replayBytes, std::function<void(engine::WinAnswer)> done) override;
  void LoadLocalPlace(std::function<void(std::optional<engine::BoardPlace>)> done) override;
  void SetPlayerName(const std::string& name) override { playerName_ = name; }
  void Tick() override { transport_->Poll(waitForAnswers); }
  // Why the last sign-in failed, in words for the player; empty when it just found no name.
  std::string SignInProblem() const override { return signInProblem_; }

  // Headless runs are simulations: each answer arrives by the next frame, so runs repeat.
  bool waitForAnswers = false;

  bool IsShowingLeaderboard() const { return static_cast<bool>(screen_); }
  void CloseLeaderboardUI();

 private:
  void Send(const std::string& method, const std::string& path, std::string body, std::string contentType,
            std::function<void(const HttpResponse&)> done);
  void Log(const std::string& line) const;
  void SignedIn(OnlineCredentials c);

  engine::Engine& engine_;
  std::string server_;
  OnlineCredentialsFile file_;
  std::unique_ptr<HttpTransport> transport_;
  std::optional<OnlineCredentials> credentials_;
  std::string playerName_;
  std::string signInProblem_;
  std::vector<engine::UserProfile> knownNames_;
  bool initialized_ = false;
  bool debugLog_ = false;
  bool authenticated_ = false;
  bool signingIn_ = false;
  engine::Handle<engine::GameObject> screen_;
};

}  // namespace platform
