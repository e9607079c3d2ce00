#pragma once
// Records every battle of a run into the data folder's replays: a take starts when a battle
// scene is about to be built and ends when the next scene is (or the run ends).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/replay_recorder.h"

namespace game {

// Scenes that are battles; every one of them is recorded.
inline constexpr std::array<std::string_view, 2> kBattleScenes{"Scenes/Game", "Scenes/HowToPlay"};
bool IsBattleScene(std::string_view path);

class BattleRecorder {
 public:
  // Takes over the engine's scene-build hook.
  BattleRecorder(engine::Engine& engine, std::string dataDirectory, std::uint64_t seed);
  // Ends a battle still running as "left".
  ~BattleRecorder();
  BattleRecorder(const BattleRecorder&) = delete;
  BattleRecorder& operator=(const BattleRecorder&) = delete;

  // Ends and saves the take now, if one runs.
  void Finish();
  // The file the last take went to (empty until one is saved).
  const std::string& LastSaved() const { return lastSaved_; }
  // Called once a take, with the take up to the frame of a level's first win (its every answer
  // included), as soon as that frame has run.
  std::function<void(const engine::Replay&)> onFirstWin;

 private:
  void OnSceneBuild(const std::string& path);
  void NoteOutcome(engine::Replay& take);

  engine::Engine& engine_;
  engine::ReplayRecorder recorder_;
  std::string dataDirectory_;
  std::uint64_t seed_;
  std::string lastSaved_;
  int watchedSlot_ = 0;  // a level slot not passed yet when its take began; 0: none
};

}  // namespace game
