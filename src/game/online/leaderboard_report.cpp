#include "game/online/leaderboard_report.h"

#include <string>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/build_settings.h"
#include "game/state/level_finish_true_false.h"

void ReportLevelsPassed(engine::Engine& engine) {
  engine::IGameServices* services = engine.services.gameServices;
  if (!services->IsAuthenticated()) return;
  const int score = LevelFinishTrueFalse.totalLevelPassCount;
  game::Events().Write(engine, "leaderboard_report", {{"score", score}});
  // What the platform answers changes nothing in the game.
  services->ReportScore(score, std::string(build_settings::kLeaderboardId), [](bool) {});
}
