#include "game/frontend/replay_start_state.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <variant>

#include "engine/bits_as.h"
#include "engine/engine.h"
#include "engine/replay.h"
#include "game/daily/watch_ad.h"
#include "game/frontend/battle_recorder.h"
#include "game/frontend/replay_start_check.h"
#include "game/dev_options.h"
#include "game/enemies/bubble_sc.h"
#include "game/enemies/enemy_move.h"
#include "game/level/level_x.h"
#include "game/level/pause_button.h"
#include "game/level/you_win_bg.h"
#include "game/level/you_win_star_reward.h"
#include "game/player/pl_destroy.h"
#include "game/player/player_shoot.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_data.h"
#include "game/state/save_data_xml.h"
#include "game/state/save_manager.h"
#include "game/tutorial/htp_pl_shoot.h"
#include "game/tutorial/tap_screen_next.h"

namespace game {

namespace {
// No row of kStartValues may use this name: the restore would take its text for the record.
constexpr std::string_view kSaveKey = "save";

// Ties a name in the replay to the global it stands for. A new or renamed row makes replays
// recorded before it unreadable, since the restore refuses missing and unknown names alike.
struct StartValue {
  std::string_view name;
  // The pointer's type picks the Text and Parse overloads, so a row needs no format of its own.
  std::variant<int*, float*, bool*> value;
};

// What the save file leaves out: the level being started and its per-level flags, the difficulty
// bases and how many passes they hold, the simulation switch, the boss of a practice run and
// where the how-to-play level stands.
const std::array<StartValue, 26> kStartValues{{
    {"levelNumber", &LevelFinishTrueFalse.levelNumber},
    {"levelXStorage", &LevelFinishTrueFalse.levelXStorage},
    {"playerFinishLevel", &LevelFinishTrueFalse.playerFinishLevel},
    {"moveMoneyScTextToMiddle", &LevelFinishTrueFalse.moveMoneyScTextToMiddle},
    {"gameBossBaseHealth", &LevelFinishTrueFalse.gameBossBaseHealth},
    {"enemyBubbleBaseHealth", &LevelFinishTrueFalse.enemyBubbleBaseHealth},
    {"poisonCloudBaseHealth", &LevelFinishTrueFalse.poisonCloudBaseHealth},
    {"playerBubbleCoinScore", &PlayerStats.playerBubbleCoinScore},
    {"playerDead", &PlayerStats.playerDead},
    {"playerDeadCheckStar", &PlayerStats.playerDeadCheckStar},
    {"levelToBeat", &LevelX::levelToBeat},
    {"gameTimer", &YouWinBg::gameTimer},
    {"timeStore", &YouWinStarReward::timeStore},
    {"pauseUnPauseGame", &PauseButton::pauseUnPauseGame},
    {"stopDeathCountdown", &WatchAd::stopDeathCountdown},
    {"moveDoubleSpeed", &EnemyMove::moveDoubleSpeed},
    {"blackHoleNumber", &BubbleSc::blackHoleNumber},
    {"glueDetected", &PlDestroy::glueDetected},
    {"destroyPlayer", &PlDestroy::destroyPlayer},
    {"playerCanMove", &PlDestroy::playerCanMove},
    {"bossDestoyedTurnOffCollider", &PlDestroy::bossDestoyedTurnOffCollider},
    {"playerCanShoot", &PlayerShoot::playerCanShoot},
    {"invulnerable", &devOptions.invulnerable},
    {"boss", &devOptions.boss},
    {"htpPlayerCanShoot", &HTPPlShoot::playerCanShoot},
    {"timesTapedSc", &TapScreenNext::timesTapedSc},
}};

std::string Text(int* v) { return std::to_string(*v); }
// Floats go by their bits: the battle must start from exactly the same number.
std::string Text(float* v) {
  char buf[16];
  // Eight hex digits with leading zeros: 1.0f becomes "3f800000". Decimal text could round.
  std::snprintf(buf, sizeof buf, "%08x", engine::BitsAs<std::uint32_t>(*v));
  return buf;
}
std::string Text(bool* v) { return *v ? "1" : "0"; }

// The whole text must be the number: "", "12x" and values beyond int are refused.
bool Parse(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
bool Parse(std::string_view s, float& out) {
  std::uint32_t bits = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), bits, 16);
  // The exact length matches what Text writes; a shortened value such as "3f8" would otherwise
  // read as a different float.
  if (s.size() != 8 || ec != std::errc() || p != s.data() + s.size()) return false;
  out = engine::BitsAs<float>(bits);
  return true;
}
bool Parse(std::string_view s, bool& out) {
  // Only the two texts that Text writes are accepted, so "true" or "2" counts as malformed.
  if (s != "0" && s != "1") return false;
  out = s == "1";
  return true;
}
}  // namespace

StartState CaptureStartState() {
  SaveData record;
  // Starts from the active save, so whatever CopyStaticsToSave does not overwrite keeps its saved
  // value. Without a manager a default record is used.
  if (SaveManager* m = SaveManager::instance.Get()) record = m->activeSave;
  CopyStaticsToSave(record);
  StartState state{{std::string(kSaveKey), SaveDataToXml(record)}};
  for (const StartValue& v : kStartValues)
    state.emplace_back(std::string(v.name), std::visit([](auto* p) { return Text(p); }, v.value));
  return state;
}

bool RestoreStartState(const StartState& state, std::string& why) {
  const std::string* saveXml = nullptr;
  std::vector<const std::string*> texts(kStartValues.size(), nullptr);
  for (const auto& [name, text] : state) {
    if (name == kSaveKey) {
      saveXml = &text;
      continue;
    }
    bool known = false;
    for (std::size_t i = 0; i < kStartValues.size(); ++i)
      if (kStartValues[i].name == name) {
        texts[i] = &text;
        known = true;
      }
    if (!known) {
      why = "it holds an unknown starting value '" + name + "'";
      return false;
    }
  }
  if (!saveXml) {
    why = "it lacks the saved record";
    return false;
  }
  std::string error;
  const std::optional<SaveData> record = SaveDataFromXml(*saveXml, &error, OutOfRangeInts::Refuse);
  if (!record) {
    why = "its saved record does not read: " + error;
    return false;
  }
  // Check every value before changing any.
  std::vector<std::variant<int, float, bool>> parsed;
  for (std::size_t i = 0; i < kStartValues.size(); ++i) {
    if (!texts[i]) {
      why = "it lacks the starting value '" + std::string(kStartValues[i].name) + "'";
      return false;
    }
    const bool ok = std::visit(
        [&](auto* p) {
          std::remove_pointer_t<decltype(p)> v{};
          if (!Parse(*texts[i], v)) return false;
          parsed.emplace_back(v);
          return true;
        },
        kStartValues[i].value);
    if (!ok) {
      why = "its starting value '" + std::string(kStartValues[i].name) + "' is malformed";
      return false;
    }
  }
  std::vector<StartValueRead> read;
  for (std::size_t i = 0; i < kStartValues.size(); ++i) read.emplace_back(kStartValues[i].name, parsed[i]);
  if (!CheckStartValues(read, why)) return false;
  if (SaveManager* m = SaveManager::instance.Get()) m->activeSave = *record;
  CopySaveToStatics(*record);
  for (std::size_t i = 0; i < kStartValues.size(); ++i)
    std::visit([&](auto* p) { *p = std::get<std::remove_pointer_t<decltype(p)>>(parsed[i]); }, kStartValues[i].value);
  return true;
}

// False means the scene was not loaded, and why says the reason.
bool BeginReplayedBattle(engine::Engine& engine, const engine::Replay& replay, std::string& why) {
  // The scene has to exist in the engine and also count as a battle; a menu scene is refused.
  if (!engine.scenes().Find(replay.scene) || !IsBattleScene(replay.scene)) {
    why = "its battle scene '" + replay.scene + "' is not in this game";
    return false;
  }
  // Made before the restore, which fills activeSave only when a manager exists.
  if (!SaveManager::instance.Get()) engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  if (!RestoreStartState(replay.startState, why)) return false;
  // Loaded last, so the scene's objects start with the restored values in place.
  engine.LoadScene(replay.scene);
  return true;
}

}  // namespace game
