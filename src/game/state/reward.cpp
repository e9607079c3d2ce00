#include "game/state/reward.h"

#include "game/state/dev_options.h"
#include "game/state/player_stats.h"

void Pay(engine::Engine& engine, Reward what, double amount, std::string_view source) {
  PlayerStatsRecord& p = PlayerStats;
  const char* name = "coins";
  switch (what) {
    case Reward::Coins:
      p.playerBubbleCoin += static_cast<float>(amount);
      break;
    case Reward::Gemstones:
      p.playerBlueGemstone += static_cast<float>(amount);
      name = "gemstones";
      break;
    case Reward::Stars:
      // Stars are whole, so the cast drops a fraction: 2.9 adds 2, while the event below reports
      // 2.9.
      p.playerStars += static_cast<int>(amount);
      name = "stars";
      break;
    case Reward::Xp:
      p.playerXp += static_cast<float>(amount);
      name = "xp";
      break;
  }
  game::Events().Write(engine, "reward", {{"what", name}, {"amount", amount}, {"source", source}});
}
