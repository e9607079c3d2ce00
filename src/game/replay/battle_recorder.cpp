#include "game/replay/battle_recorder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/build_settings.h"
#include "game/replay/replay_library.h"
#include "game/replay/replay_start_state.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"

namespace game {

bool IsBattleScene(std::string_view path) {
  return std::find(kBattleScenes.begin(), kBattleScenes.end(), path) != kBattleScenes.end();
}

BattleRecorder::BattleRecorder(engine::Engine& engine, std::string dataDirectory, std::uint64_t seed)
    : engine_(engine), recorder_(engine), dataDirectory_(std::move(dataDirectory)), seed_(seed) {
  engine.onSceneBuild = [this](engine::Engine&, const std::string& path) { OnSceneBuild(path); };
  recorder_.onFrame = [this](engine::Replay& take) { NoteOutcome(take); };
  // The replay ends where the recording stopped: its result and score are those of that frame.
  recorder_.onCut = [this](engine::Replay& take) {
    Events().Write(engine_, "replay_cut", {{"frames", static_cast<std::uint64_t>(take.frames.size())}});
  };
}

BattleRecorder::~BattleRecorder() {
  Finish();
  engine_.onSceneBuild = nullptr;
}

// The outcome is read every frame: the buttons that leave a battle reset these flags first.
void BattleRecorder::NoteOutcome(engine::Replay& take) {
  take.score = static_cast<long long>(PlayerStats.playerBubbleCoinScore);
  if (LevelFinishTrueFalse.playerFinishLevel)
    take.result = "won";
  else if (LevelRun.destroyPlayer || PlayerStats.playerDead)
    take.result = "lost";
  // The win happened in the frame before this one, whose input the take holds already.
  if (watchedSlot_ && LevelPassedFlag(watchedSlot_)) {
    watchedSlot_ = 0;
    if (!onFirstWin) return;
    engine::Replay upToTheWin = take;
    upToTheWin.frames.pop_back();
    onFirstWin(upToTheWin);
  }
}

void BattleRecorder::OnSceneBuild(const std::string& path) {
  Finish();
  if (!IsBattleScene(path)) return;
  recorder_.Begin(path);
  engine::Replay& take = recorder_.Take();
  take.gameVersion = build_settings::kGameVersion;
  take.seed = seed_;
  take.startState = CaptureStartState();
  take.title = path == LevelFinishTrueFalse.sceneHowToPlay ? std::string("How to play")
                : PracticeRun()                             ? "Boss " + std::to_string(devOptions.boss)
                                                            : "Slot " + std::to_string(LevelFinishTrueFalse.levelNumber);
  take.result = "left";
  take.recordedAt = static_cast<long long>(std::time(nullptr));
  const int slot = LevelFinishTrueFalse.levelNumber;
  const bool firstWinPossible = path == LevelFinishTrueFalse.sceneGame && !PracticeRun() && slot >= 1 && slot <= 8;
  watchedSlot_ = firstWinPossible && !LevelPassedFlag(slot) ? slot : 0;
}

void BattleRecorder::Finish() {
  if (!recorder_.Recording()) return;
  std::optional<engine::Replay> take = recorder_.End();
  if (take->frames.empty()) return;
  std::string error;
  lastSaved_ = SaveReplay(dataDirectory_, *take, error);
  if (lastSaved_.empty()) std::fprintf(stderr, "bubble-siege: the replay was not saved: %s\n", error.c_str());
}

}  // namespace game
