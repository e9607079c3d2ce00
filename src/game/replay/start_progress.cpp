#include "game/replay/start_progress.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "game/state/dev_options.h"
#include "game/enemies/bubble_sc.h"
#include "game/level/button_handler.h"
#include "game/replay/replay_start_state.h"
#include "game/level/level_x.h"
#include "game/level/you_win_star_reward.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/tutorial/tap_screen_next.h"

namespace game {

namespace {
constexpr int kSlots = 8;

// The difficulty bases after `climbs` passes, added up the way LevelX climbs them.
struct Bases {
  float enemyBubble = LevelFinishTrueFalseRecord{}.enemyBubbleBaseHealth;
  float gameBoss = LevelFinishTrueFalseRecord{}.gameBossBaseHealth;
  float poisonCloud = LevelFinishTrueFalseRecord{}.poisonCloudBaseHealth;
};
Bases Climbed(long long climbs) {
  Bases b;
  for (long long i = 0; i < climbs; ++i) {
    b.enemyBubble += 1.5f;
    b.gameBoss += 60;
    b.poisonCloud += 0.5f;
  }
  return b;
}

bool Fail(std::string& why, std::string text) {
  why = std::move(text);
  return false;
}

// The rest of the frame that leaves a battle runs after the reset: a death can set these again
// (the next battle starts with its ship dying) and the battle clock can count one more second.
// Either way they only hinder the next battle.
constexpr std::string_view kAnyCount = "any count";
struct Hindrance {
  std::string_view name, value;
};
constexpr Hindrance kMayHinder[] = {
    {"destroyPlayer", "1"},   {"glueDetected", "1"},    {"playerDead", "1"}, {"playerDeadCheckStar", "1"},
    {"playerCanMove", "0"},   {"playerCanShoot", "0"},  {"moveDoubleSpeed", "1"},
    {"gameTimer", kAnyCount},
};
bool Hinders(const std::pair<std::string, std::string>& value) {
  for (const Hindrance& h : kMayHinder) {
    if (value.first != h.name) continue;
    if (h.value != kAnyCount) return value.second == h.value;
    int n = -1;
    const auto [end, ec] = std::from_chars(value.second.data(), value.second.data() + value.second.size(), n);
    return ec == std::errc() && end == value.second.data() + value.second.size() && n >= 0;
  }
  return false;
}

// Every way into a battle passes through the per-level reset, so its values must already be
// what the reset leaves, or hinder. Compares before and after a reset, then puts the records back.
bool PerLevelValuesAsAStartLeavesThem(std::string& why) {
  const StartState before = CaptureStartState();
  ButtonHandler::ResetLevelBeforeStart();
  const StartState after = CaptureStartState();
  std::string ignored;
  RestoreStartState(before, ignored);
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] == after[i] || Hinders(before[i])) continue;
    // The first entry is the saved record as a whole.
    if (i == 0) return Fail(why, "its saved record holds per-level values no level start leaves");
    return Fail(why, "its starting value '" + before[i].first + "' is not what a level start leaves");
  }
  return true;
}
}  // namespace

bool RealGameCouldStart(StartProgress& out, std::string& why) {
  const LevelFinishTrueFalseRecord& lf = LevelFinishTrueFalse;
  if (devOptions.invulnerable) return Fail(why, "it was played invulnerable");
  if (PracticeRun()) return Fail(why, "it is a boss practice");
  const int slot = lf.levelNumber;
  if (slot < 1 || slot > kSlots) return Fail(why, "its slot " + std::to_string(slot) + " is no level");

  // Each new cycle adds eight to every slot's number.
  const int first = LevelDisplayNumber(1);
  if (first < 1 || (first - 1) % kSlots != 0) return Fail(why, "its level numbers are not those of any cycle");
  const int cycle = (first - 1) / kSlots;
  for (int s = 1; s <= kSlots; ++s)
    if (LevelDisplayNumber(s) != s + kSlots * cycle) return Fail(why, "its level numbers are not those of any cycle");
  if (lf.levelXStorage != LevelDisplayNumber(slot)) return Fail(why, "its level number is not its slot's");

  // Slot N opens once slot N-1 is passed, so the passed slots of a cycle are always the first ones.
  if (LevelPassedFlag(slot)) return Fail(why, "its slot " + std::to_string(slot) + " was passed already");
  for (int s = 1; s <= kSlots; ++s)
    if (LevelPassedFlag(s) != (s < slot))
      return Fail(why, "its slot " + std::to_string(slot) + " is not the one its game is due to pass next");

  const long long passes = static_cast<long long>(kSlots) * cycle + (slot - 1);
  // A new player's count holds a placeholder 1 until the first pass.
  const long long count = lf.totalLevelPassCount;
  if (count != passes && !(count == passes + 1 && lf.totalLevelPassCountNotZero))
    return Fail(why, "its passed-level count does not match its passed slots");

  // The bases climb once per pass, up to the count, and one more before the menu lowers a
  // placeholder.
  if (LevelX::levelToBeat < 0 || LevelX::levelToBeat > count + 1)
    return Fail(why, "its difficulty climb is beyond its passed-level count");
  const Bases b = Climbed(LevelX::levelToBeat);
  if (lf.enemyBubbleBaseHealth != b.enemyBubble || lf.gameBossBaseHealth != b.gameBoss ||
      lf.poisonCloudBaseHealth != b.poisonCloud)
    return Fail(why, "its difficulty bases are not those of its climb");

  if (YouWinStarReward::timeStore < 0 || BubbleSc::blackHoleNumber < 0 || TapScreenNext::timesTapedSc < 0)
    return Fail(why, "it holds a negative counter");
  if (!PerLevelValuesAsAStartLeavesThem(why)) return false;

  out = {slot, cycle, passes};
  return true;
}

}  // namespace game
