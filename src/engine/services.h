#pragma once
// Device and platform services the game calls, each behind a small interface.
// The engine starts with harmless null services; a backend or a test installs real or fake ones.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IAudioDevice;

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class IClock {
 public:
  virtual ~IClock() = default;
  virtual DayOfWeek Today() const = 0;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class INetwork {
 public:
  virtual ~INetwork() = default;
  virtual NetworkReachability Reachability() const = 0;
};

class IVibration {
 public:
  virtual ~IVibration() = default;
  virtual void Vibrate() = 0;
};

// Rewarded-video advertising service.
enum class ShowResult { Failed, Skipped, Finished };

class IAdvertisingListener {
 public:
  virtual ~IAdvertisingListener() = default;
  virtual void OnAdsReady(const std::string& /*placementId*/) {}
  virtual void OnAdsDidStart(const std::string& /*placementId*/) {}
  virtual void OnAdsDidError(const std::string& /*message*/) {}
  virtual void OnAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

class IAdvertising {
 public:
  virtual ~IAdvertising() = default;
  virtual void AddListener(IAdvertisingListener* listener) = 0;
  virtual void RemoveListener(IAdvertisingListener* listener) = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId) = 0;
  // Advances the service by one frame of real time (load times, the playing advert).
  virtual void Tick(double /*unscaledDt*/) {}
};

// Game-services platform (sign-in and leaderboard).
struct LeaderboardScore {
  std::string userId;
  long long value = 0;
  int rank = 0;
};
struct UserProfile {
  std::string id;
  std::string userName;
};
// What an online board answered to a submitted win.
struct WinAnswer {
  enum class Result { Accepted, Refused, Offline, SignedOut };
  Result result = Result::Offline;
  int status = 0;               // the HTTP status; 0 when no answer came
  std::string message;          // why it was refused, or what went wrong
  long long levelsPassed = 0;   // the player's count on the board after an accepted win
};
// A player's place on a board: rank 1 is the best; `players` is how many the board holds.
struct BoardPlace {
  std::string userId;
  std::string userName;
  long long value = 0;
  long long rank = 0;
  long long players = 0;
};

class IGameServices {
 public:
  virtual ~IGameServices() = default;
  virtual void Initialize() = 0;
  virtual void SetDebugLog(bool on) = 0;
  virtual void Activate() = 0;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // The signed-in user's identifier; empty when nobody is signed in.
  virtual std::string LocalUserId() const = 0;
  virtual void LoadScores(const std::string& leaderboardId, int rowCount,
                          std::function<void(std::vector<LeaderboardScore>)> done) = 0;
  virtual void LoadUsers(const std::vector<std::string>& userIds,
                         std::function<void(std::vector<UserProfile>)> done) = 0;
  virtual void ReportScore(long long value, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
  virtual void ShowLeaderboardUI() = 0;

  // An online board takes each first win as the battle's replay and checks it by playing it; the
  // platform stand-ins take none.
  virtual bool TakesWins() const { return false; }
  virtual void SubmitWin(std::string /*replayBytes*/, std::function<void(WinAnswer)> done) {
    if (done) done({});
  }
  // The signed-in player's place; nullopt when there is none.
  virtual void LoadLocalPlace(std::function<void(std::optional<BoardPlace>)> done) {
    if (done) done(std::nullopt);
  }
  // The name the first sign-in registers this player with.
  virtual void SetPlayerName(const std::string& /*name*/) {}
  // Why the last sign-in failed, in words for the player; empty when there is nothing to say.
  virtual std::string SignInProblem() const { return {}; }
  // Delivers the answers that came since the last frame; the engine calls it once a frame.
  virtual void Tick() {}
};

// Signed out, and every request answered empty: what a run without the platform sees.
class NullGameServices : public IGameServices {
 public:
  void Initialize() override {}
  void SetDebugLog(bool) override {}
  void Activate() override {}
  void Authenticate(std::function<void(bool)> done) override {
    if (done) done(false);
  }
  bool IsAuthenticated() const override { return false; }
  std::string LocalUserId() const override { return {}; }
  void LoadScores(const std::string&, int, std::function<void(std::vector<LeaderboardScore>)> done) override {
    if (done) done({});
  }
  void LoadUsers(const std::vector<std::string>&, std::function<void(std::vector<UserProfile>)> done) override {
    if (done) done({});
  }
  void ReportScore(long long, const std::string&, std::function<void(bool)> done) override {
    if (done) done(false);
  }
  void ShowLeaderboardUI() override {}
};

// What the engine hands to the game. Pointers are never null: null objects stand in.
struct Services {
  Services();
  IAudioDevice* audio;
  IClock* clock;
  INetwork* network;
  IVibration* vibration;
  IAdvertising* advertising;
  IGameServices* gameServices;
  int vibrationCount = 0;  // every vibration request, device or not (tests read it)
  std::string dataDirectory = ".";  // the application's private data folder, set at start-up

  void Vibrate() {
    ++vibrationCount;
    vibration->Vibrate();
  }
  // A file the player would miss could not be written (`what`: "save", "board", "screenshot"
  // or "preferences"; `why`: one line). The writer has printed it already; the game shows it.
  std::function<void(std::string_view what, std::string_view why)> onWriteFailed;
  void WriteFailed(std::string_view what, std::string_view why) {
    if (onWriteFailed) onWriteFailed(what, why);
  }
  // Keeps an owned service alive as long as the engine.
  template <class T>
  T* Own(std::unique_ptr<T> s) {
    T* raw = s.get();
    owned_.push_back(std::shared_ptr<void>(std::move(s)));
    return raw;
  }

 private:
  std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace engine
