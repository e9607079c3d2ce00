#include "game/online/leaderboard_top3_sc.h"

#include <array>

#include "engine/engine.h"
#include "game/state/build_settings.h"

void LeaderboardTop3Sc::Start() {
  // The answers may come after the panel is gone.
  engine().services.gameServices->LoadScores(
      std::string(build_settings::kLeaderboardId), kRows,
      [h = engine::GameObject::HandleOf(this)](std::vector<engine::LeaderboardScore> scores) {
        if (LeaderboardTop3Sc* panel = h.Get()) panel->ScoresLoaded(std::move(scores));
      });
}

void LeaderboardTop3Sc::ScoresLoaded(std::vector<engine::LeaderboardScore> scores) {
  userIds.clear();
  userScores.clear();
  for (const engine::LeaderboardScore& s : scores) {
    userIds.push_back(s.userId);
    userScores[s.userId] = s;
  }
  engine().services.gameServices->LoadUsers(
      userIds, [h = engine::GameObject::HandleOf(this)](std::vector<engine::UserProfile> profiles) {
        if (LeaderboardTop3Sc* panel = h.Get()) panel->UsersLoaded(profiles);
      });
}

void LeaderboardTop3Sc::UsersLoaded(const std::vector<engine::UserProfile>& profiles) {
  for (const engine::UserProfile& p : profiles) userNames[p.id] = p.userName;
  const std::array<engine::Label*, kRows> rows{top1Player, top2Player, top3Player};
  for (std::size_t i = 0; i < userIds.size() && i < rows.size(); ++i) {
    const auto name = userNames.find(userIds[i]);
    // A player whose profile did not come leaves this row and the ones after it as they were.
    if (name == userNames.end()) return;
    if (rows[i]) rows[i]->text = RowText(name->second, userScores[userIds[i]].value);
  }
}
