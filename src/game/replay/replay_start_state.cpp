#include "game/replay/replay_start_state.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <span>
#include <variant>

#include "engine/bits_as.h"
#include "engine/engine.h"
#include "engine/replay.h"
#include "game/replay/battle_recorder.h"
#include "game/replay/replay_start_check.h"
#include "game/state/level_run_elements.h"
#include "game/state/save_data.h"
#include "game/state/save_data_xml.h"
#include "game/state/save_manager.h"

namespace game {

namespace {
constexpr std::string_view kSaveKey = "save";

std::string Text(int* v) { return std::to_string(*v); }
// Floats go by their bits: the battle must start from exactly the same number.
std::string Text(float* v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", engine::BitsAs<std::uint32_t>(*v));
  return buf;
}
std::string Text(bool* v) { return *v ? "1" : "0"; }

bool Parse(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
bool Parse(std::string_view s, float& out) {
  std::uint32_t bits = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), bits, 16);
  if (s.size() != 8 || ec != std::errc() || p != s.data() + s.size()) return false;
  out = engine::BitsAs<float>(bits);
  return true;
}
bool Parse(std::string_view s, bool& out) {
  if (s != "0" && s != "1") return false;
  out = s == "1";
  return true;
}
}  // namespace

StartState CaptureStartState() {
  SaveData record;
  if (SaveManager* m = SaveManager::instance.Get()) record = m->activeSave;
  CopyStaticsToSave(record);
  StartState state{{std::string(kSaveKey), SaveDataToXml(record)}};
  for (const LevelRunElement& e : LevelRunElements())
    state.emplace_back(std::string(e.name), std::visit([](const auto& f) { return Text(f.value); }, e.field));
  return state;
}

bool RestoreStartState(const StartState& state, std::string& why) {
  const std::span<const LevelRunElement> elements = LevelRunElements();
  const std::string* saveXml = nullptr;
  std::vector<const std::string*> texts(elements.size(), nullptr);
  for (const auto& [name, text] : state) {
    if (name == kSaveKey) {
      saveXml = &text;
      continue;
    }
    bool known = false;
    for (std::size_t i = 0; i < elements.size(); ++i)
      if (elements[i].name == name) {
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
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!texts[i] && elements[i].inReplay == InReplay::Always) {
      why = "it lacks the starting value '" + std::string(elements[i].name) + "'";
      return false;
    }
    const bool ok = std::visit(
        [&](const auto& f) {
          decltype(f.launch) v = f.launch;
          if (texts[i] && !Parse(*texts[i], v)) return false;
          parsed.emplace_back(v);
          return true;
        },
        elements[i].field);
    if (!ok) {
      why = "its starting value '" + std::string(elements[i].name) + "' is malformed";
      return false;
    }
  }
  std::vector<StartValueRead> read;
  for (std::size_t i = 0; i < elements.size(); ++i) read.emplace_back(elements[i].name, parsed[i]);
  if (!CheckStartValues(read, why)) return false;
  if (SaveManager* m = SaveManager::instance.Get()) m->activeSave = *record;
  CopySaveToStatics(*record);
  for (std::size_t i = 0; i < elements.size(); ++i)
    std::visit([&](const auto& f) { *f.value = std::get<decltype(f.launch)>(parsed[i]); }, elements[i].field);
  return true;
}

bool BeginReplayedBattle(engine::Engine& engine, const engine::Replay& replay, std::string& why) {
  if (!engine.scenes().Find(replay.scene) || !IsBattleScene(replay.scene)) {
    why = "its battle scene '" + replay.scene + "' is not in this game";
    return false;
  }
  if (!SaveManager::instance.Get()) engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  if (!RestoreStartState(replay.startState, why)) return false;
  engine.LoadScene(replay.scene);
  return true;
}

}  // namespace game
