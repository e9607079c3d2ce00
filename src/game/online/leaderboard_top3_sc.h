#pragma once
// LeaderboardTop3Sc: the top-three panel. Before its first frame it loads the three best scores
// and their players' names and writes them as "name/score"; it is not reloaded afterwards.

#include <map>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/services.h"
#include "engine/ui/widgets.h"

class LeaderboardTop3Sc : public engine::Behaviour {
 public:
  static constexpr int kRows = 3;

  engine::Label* top1Player = nullptr;
  engine::Label* top2Player = nullptr;
  engine::Label* top3Player = nullptr;
  std::vector<std::string> userIds;
  std::map<std::string, engine::LeaderboardScore> userScores;
  std::map<std::string, std::string> userNames;

  void Start() override;

  static std::string RowText(const std::string& userName, long long score) {
    return userName + "/" + std::to_string(score);
  }

 private:
  void ScoresLoaded(std::vector<engine::LeaderboardScore> scores);
  void UsersLoaded(const std::vector<engine::UserProfile>& profiles);
};
