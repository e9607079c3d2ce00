#include "game/feedback/doubled_reward_notice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/feedback/game_alerts.h"
#include "game/state/dev_options.h"

namespace {
// Whole numbers with thousands separated: 1234567 reads "1,234,567".
std::string Grouped(double v) {
  std::string digits = std::to_string(static_cast<long long>(std::llround(std::max(v, 0.0))));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}
}  // namespace

void DoubledRewardNotice::Post(double coins, double xp) { doubledWin = {.pending = true, .coins = coins, .xp = xp}; }

std::string DoubledRewardNotice::Message(const DoubledWin& d) {
  return "Doubled! +" + Grouped(d.coins) + " coins and +" + Grouped(d.xp) + " XP";
}

void DoubledRewardNotice::Start() {
  if (!doubledWin.pending) return;
  const DoubledWin d = std::exchange(doubledWin, {});
  const std::string message = Message(d);
  game::Events().Write(engine(), "reward_doubled", {{"coins", d.coins}, {"xp", d.xp}, {"message", message}});
  GameAlerts::ShowOrHold(message);
}
