#include "game/replay/win_verdict.h"

#include "engine/engine.h"
#include "engine/replay.h"
#include "engine/replay_recorder.h"
#include "game/state/dev_options.h"
#include "game/state/build_settings.h"
#include "game/replay/replay_start_state.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/process_statics.h"
#include "game/state/save_manager.h"

namespace game {

namespace {
// Where it began and what entered it, frame by frame, up to `frames`.
std::string BattleOf(const engine::Replay& r, std::uint64_t frames) {
  engine::Replay b;
  b.gameVersion = r.gameVersion;
  b.seed = r.seed;
  b.scene = r.scene;
  b.screenWidth = r.screenWidth;
  b.screenHeight = r.screenHeight;
  b.clock = r.clock;
  b.random = r.random;
  b.startState = r.startState;
  b.result = "won";
  b.frames.assign(r.frames.begin(), r.frames.begin() + static_cast<std::ptrdiff_t>(frames));
  return engine::EncodeReplay(b);
}

WinVerdict Refuse(WinVerdict::Kind kind, std::string why) {
  WinVerdict v;
  v.kind = kind;
  v.why = std::move(why);
  return v;
}
}  // namespace

WinVerdict JudgeWinReplay(std::string_view bytes, const std::string& scratchFolder,
                          void (*registerScenes)(engine::Engine&)) {
  using Kind = WinVerdict::Kind;
  engine::Replay replay;
  std::string why;
  if (!engine::DecodeReplay(bytes, replay, why)) return Refuse(Kind::Unreadable, why);
  if (replay.gameVersion != build_settings::kGameVersion)
    return Refuse(Kind::Unreadable, "it was recorded by game version " + replay.gameVersion + ", the board plays version " +
                                        std::string(build_settings::kGameVersion));

  ResetProcessStatics();
  if (replay.scene != LevelFinishTrueFalse.sceneGame) return Refuse(Kind::NotALevel, "it is not a level battle");
  engine::Engine engine(replay.seed);
  engine.services.dataDirectory = scratchFolder;
  SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
  devOptions = {};
  devOptions.headless = true;
  registerScenes(engine);
  engine::ReplayPlayer player(engine, replay);
  player.Begin();

  engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  // Missing, malformed or out of the save's ranges: values no real game could have either.
  if (!RestoreStartState(replay.startState, why)) return Refuse(Kind::Impossible, why);
  WinVerdict verdict;
  if (!RealGameCouldStart(verdict.start, why)) return Refuse(Kind::Impossible, why);
  engine.LoadScene(replay.scene);

  // The slot's flag turns on at the first win and at nothing else.
  const int slot = verdict.start.slot;
  verdict.kind = Kind::NotAWin;
  verdict.why = "it ends without a first win of slot " + std::to_string(slot);
  while (!player.Finished()) {
    player.Step();
    if (player.OutOfStep()) {
      verdict.kind = Kind::OutOfStep;
      verdict.why = "it went out of step with the game after frame " + std::to_string(player.FramesPlayed());
      break;
    }
    if (LevelPassedFlag(slot)) {
      verdict.kind = Kind::FirstWin;
      verdict.why.clear();
      break;
    }
  }
  verdict.frames = player.FramesPlayed();
  if (verdict.kind == Kind::FirstWin) verdict.battle = BattleOf(replay, verdict.frames);
  return verdict;
}

}  // namespace game
