#include "platform/local_game_services.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/ui/overlay_panel.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"

namespace platform {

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
  constexpr engine::Color kText{235, 240, 255, 255};
  constexpr int kBack = engine::kOverlayLayer + 1, kFront = engine::kOverlayLayer + 2;
  engine::GameObject& root = engine::OverlayPanel::Create(engine_, "LeaderboardScreen", {8, 10, 28, 235});
  AddImageObject(root, "LeaderboardCard", {0, 0}, {900, 1500}, {34, 44, 92, 255}, kBack);
  AddLabelObject(root, "LeaderboardTitle", "Leaderboard", {0, 640}, 80, kFront, {255, 214, 92, 255}, true);
  std::string board = lastBoard_;
  if (board.empty())
    if (const auto all = file_.Load(); !all.empty()) board = all.front().leaderboardId;
  const auto scores = file_.Top(board, settings_.screenRows);
  const auto profiles = file_.Profiles([&] {
    std::vector<std::string> ids;
    for (const auto& s : scores) ids.push_back(s.userId);
    return ids;
  }());
  if (scores.empty()) AddLabelObject(root, "LeaderboardEmpty", "No scores yet", {0, 300}, 52, kFront, kText);
  for (std::size_t i = 0; i < scores.size(); ++i) {
    std::string name = scores[i].userId;
    for (const auto& p : profiles)
      if (p.id == scores[i].userId) name = p.userName;
    const float y = 480.0f - 105.0f * static_cast<float>(i);
    const engine::Color c = scores[i].userId == localUser_ ? engine::Color{120, 220, 255, 255} : kText;
    const std::string row = std::to_string(scores[i].rank) + ".  " + name + "   " + std::to_string(scores[i].value);
    AddLabelObject(root, "LeaderboardRow", row, {0, y}, 50, kFront, c, i == 0);
  }
  engine::Button& close = AddButtonObject(root, "LeaderboardClose", "Close", {0, -640}, {420, 130}, {200, 60, 80, 255}, kBack, kText);
  close.AddListener([this] { CloseLeaderboardUI(); });
  screen_ = root.GetHandle();
}

void LocalGameServices::CloseLeaderboardUI() {
  if (engine::GameObject* o = screen_.Get()) engine::OverlayPanel::Remove(engine_, *o);
  screen_.Reset();
}

}  // namespace platform
