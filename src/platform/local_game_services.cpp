#include "platform/local_game_services.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/ui/overlay_panel.h"
#include "platform/leaderboard_screen.h"

namespace platform {

// A source that gives null or an empty name falls through to the next. The C strings belong to the
// system library, so returning std::string copies them out.
std::string LocalLoginName() {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  if (const char* login = ::getlogin(); login && *login) return login;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return {};
}

LocalGameServices::LocalGameServices(engine::Engine& engine, const std::string& dataDirectory, GameServicesSettings settings,
                                     std::string localUser)
    : engine_(engine),
      settings_(std::move(settings)),
      localUser_(std::move(localUser)),
      file_(dataDirectory + "/" + settings_.leaderboardFileName) {}

LocalGameServices::~LocalGameServices() {
  if (engine::GameObject* o = screen_.Get()) engine::OverlayPanel::Remove(engine_, *o, true);
}

void LocalGameServices::Log(const std::string& line) const {
  if (debugLog_) std::fprintf(stderr, "[game services] %s\n", line.c_str());
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
  const bool online = engine_.services.network->Reachability() != engine::NetworkReachability::NotReachable;
  authenticated_ = initialized_ && online && !localUser_.empty();
  Log(authenticated_ ? "signed in as " + localUser_ : "sign-in failed");
  if (done) done(authenticated_);
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, int rowCount,
                                   std::function<void(std::vector<engine::LeaderboardScore>)> done) {
  lastBoard_ = leaderboardId;
  std::vector<engine::LeaderboardScore> scores;
  if (authenticated_) scores = file_.Top(leaderboardId, rowCount);
  Log("loaded " + std::to_string(scores.size()) + " scores of " + leaderboardId);
  if (done) done(std::move(scores));
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& userIds,
                                  std::function<void(std::vector<engine::UserProfile>)> done) {
  std::vector<engine::UserProfile> profiles;
  if (authenticated_) profiles = file_.Profiles(userIds);
  if (done) done(std::move(profiles));
}

void LocalGameServices::ReportScore(long long value, const std::string& leaderboardId,
                                    std::function<void(bool)> done) {
  lastBoard_ = leaderboardId;
  std::string error;
  const bool ok = authenticated_ && file_.Report(leaderboardId, localUser_, localUser_, value, &error);
  if (!authenticated_) Log("score not reported: not signed in");
  if (!error.empty()) {
    std::fprintf(stderr, "Leaderboard not saved: %s\n", error.c_str());
    engine_.services.WriteFailed("board", error);
  }
  if (done) done(ok);
}

void LocalGameServices::ShowLeaderboardUI() {
  if (!authenticated_ || screen_) return;
  std::string board = lastBoard_;
  if (board.empty())
    if (const auto all = file_.Load(); !all.empty()) board = all.front().leaderboardId;
  const auto scores = file_.Top(board, settings_.screenRows);
  const auto profiles = file_.Profiles([&] {
    std::vector<std::string> ids;
    for (const auto& s : scores) ids.push_back(s.userId);
    return ids;
  }());
  std::vector<LeaderboardRow> rows;
  for (const auto& s : scores) {
    std::string name = s.userId;
    for (const auto& p : profiles)
      if (p.id == s.userId) name = p.userName;
    rows.push_back({s.rank, name, s.value, s.userId == localUser_});
  }
  screen_ = ShowLeaderboardScreen(engine_, rows, [this] { CloseLeaderboardUI(); }).GetHandle();
}

void LocalGameServices::CloseLeaderboardUI() {
  if (engine::GameObject* o = screen_.Get()) engine::OverlayPanel::Remove(engine_, *o);
  screen_.Reset();
}

}  // namespace platform
