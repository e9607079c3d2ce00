#include "app/game_app.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_files.h"
#include "app/leftover_files.h"
#include "app/owned_files.h"
#include "app/page_visibility.h"
#include "app/platform_services.h"
#include "app/replay_pacer.h"
#include "app/run_end.h"
#include "engine/engine.h"
#include "engine/frame_stats.h"
#include "engine/headless_driver.h"
#include "engine/replay_recorder.h"
#include "engine/scripted_input.h"
#include "game/state/dev_options.h"
#include "game/replay/battle_recorder.h"
#include "game/replay/replay_library.h"
#include "game/replay/replay_start_state.h"
#include "game/replay/replays_page.h"
#include "game/feedback/write_failure_alerts.h"
#include "game/dev/start_level_directly.h"
#include "game/dev/soak_sampler.h"
#include "game/online/win_submission.h"
#include "game/state/preferences_file.h"
#include "game/state/save_manager.h"
#include "game/scenes/scene_catalog.h"
#include "platform/quit_signals.h"

#if BS_HAVE_SDL
#include "platform/sdl/sdl_platform.h"
#endif

extern char** environ;

namespace app {

void SetUpGame(engine::Engine& engine, const Options& options) {
  game::devOptions.level = options.level;
  game::devOptions.boss = options.boss;
  // A practice run opens slot 4 unless --level 8 asks for slot 8's numbers.
  if (options.boss >= 0 && options.level == 0) game::devOptions.level = 4;
  game::devOptions.autoplay = options.autoplay;
  game::devOptions.campaign = options.campaign;
  game::devOptions.invulnerable = options.invulnerable;
  game::devOptions.headless = options.headless;
  game::RegisterScenes(engine);
  game::ShowWriteFailures(engine);
  if (options.campaign) engine.CreateObject("SoakSampler").AddComponent<SoakSampler>();
}

namespace {
// How long the background load of the first menu takes in a window, so the loading screen is
// seen; headless runs load it after the first frame.
constexpr double kWindowSceneLoadSeconds = 0.8;

// --stats: times the engine's frames from construction and prints the line at Report.
class StatsReport {
 public:
  // The engine is given a pointer into this object, so the report must stay at one address and end
  // before the engine does. That is why copying is deleted and the destructor detaches it.
  StatsReport(engine::Engine& engine, bool on) : engine_(engine), on_(on) {
    if (on_) engine_.stats = &stats_;
  }
  ~StatsReport() {
    // Clears the pointer only if it is still ours, so that stats attached later by someone else
    // are left in place.
    if (engine_.stats == &stats_) engine_.stats = nullptr;
  }
  StatsReport(const StatsReport&) = delete;
  StatsReport& operator=(const StatsReport&) = delete;
  void Report() const {
    if (!on_) return;
    // Wall time counts from construction, through the initialiser of started_, while the other
    // figure is the engine's own unscaled clock.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    std::printf("%s\n", stats_.Line(engine_.time.unscaledTime, wall).c_str());
  }

 private:
  engine::Engine& engine_;
  bool on_;
  engine::FrameStats stats_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

#if BS_HAVE_SDL
using Window = std::unique_ptr<platform::SdlPlatform>;
#else
// Lets the shared code test `if (window)` in a build without SDL; it is always false there, so the
// headless branches run.
struct Window {
  explicit operator bool() const { return false; }
};
#endif

// The window, unless headless; false (with the message printed) when one is needed and cannot open.
bool OpenWindow(const Options& options, const GameFiles& files, Window& window) {
  if (options.headless) return true;
#if BS_HAVE_SDL
  platform::SdlPlatformOptions settings;
  settings.soundsDir = files.Sounds();
  settings.iconFile = files.WindowIcon();
  std::string why;
  const std::optional<platform::FontFiles> fonts = platform::FindFontFiles(why);
  if (!fonts) {
    std::fprintf(stderr, "bubble-siege: %s\n", why.c_str());
    return false;
  }
  settings.fonts = *fonts;
  window = platform::SdlPlatform::Create(settings, why);
  if (!window) {
    std::fprintf(stderr, "bubble-siege: no display to open a window on (%s); run with --headless to play without one\n",
                 why.c_str());
    return false;
  }
  return true;
#else
  (void)files;
  (void)window;
  std::fprintf(stderr, "bubble-siege: this build has no window backend; run with --headless\n");
  return false;
#endif
}

// The player's data folder, ready for a run of any mode: created when missing, --events and
// --screenshot held off every file the game keeps there (by any name), what cut-off runs left
// removed, and the player's preferences read (a replay, too, is drawn as the player chose).
// Empty, with the message printed and `status` set, when the run cannot go on; nothing is
// written then.
std::string ReadyDataFolder(const Options& options, int& status) {
  std::string error;
  const std::string dataDirectory = PrepareDataFolder(options, error);
  if (dataDirectory.empty()) {
    std::fprintf(stderr, "bubble-siege: cannot use the data folder: %s\n", error.c_str());
    status = 1;
    return {};
  }
  for (const auto& [option, file] : {std::pair{"--events", &options.eventsFile}, {"--screenshot", &options.screenshot}}) {
    if (file->empty() || !NamesAnOwnedFile(*file, dataDirectory)) continue;
    std::fprintf(stderr, "bubble-siege: %s %s names a file the game keeps in %s; choose another file\n%s", option,
                 file->c_str(), dataDirectory.c_str(), Usage().c_str());
    status = 2;
    return {};
  }
  RemoveLeftoverFiles(dataDirectory);
  Preferences = preferences_file::Read(dataDirectory);
  return dataDirectory;
}

// A replay chosen on the Replays page plays in a window of its own, in a process of its own, so
// it can never touch this run's progress; the menu waits underneath.
bool LaunchReplayWindow(const std::string& path, const std::string& dataDirectory, std::string& why) {
  // Reap replays that have ended.
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  // Starts the same binary that is running now, wherever it was launched from; "bubble-siege"
  // below is only the name shown as argv[0].
  std::string exe = "/proc/self/exe";
  std::vector<std::string> args{"bubble-siege", "--replay", path, "--data-dir", dataDirectory};
  // These pointers lead into the strings of args, so args must not change before the spawn. The
  // list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number instead of setting errno. Zero means only that the
  // process started: if the child then refuses the replay, it says so on its own stderr, not in
  // why. The child is not waited for here; a later launch reaps it.
  const int err = ::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    why = std::string("the replay window did not open (") + std::strerror(err) + ")";
    return false;
  }
  return true;
}

int RunReplay(const Options& options, const GameFiles& files) {
  engine::Replay replay;
  std::string why;
  if (!game::LoadReplay(options.replay, replay, why)) {
    std::fprintf(stderr, "bubble-siege: replay %s refused: %s\n", options.replay.c_str(), why.c_str());
    return 1;
  }
  // The player's folder: screenshots go there rather than into the scratch folder.
  int status = 0;
  const std::string data = ReadyDataFolder(options, status);
  if (data.empty()) return status;
  engine::Engine engine(replay.seed);
  if (!options.eventsFile.empty() && !game::Events().Open(options.eventsFile)) return 1;
  Window window;
  if (!OpenWindow(options, files, window)) return 1;
  // A folder of its own for the replay's save manager, so a replay never writes the player's save.
  const std::string scratch = MakeReplayScratchFolder();
  if (scratch.empty()) {
    std::fprintf(stderr, "bubble-siege: no temporary folder to play the replay in\n");
    return 1;
  }
  struct Cleanup {
    std::string dir;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  } cleanup{scratch};
  InstallServices(engine, options, scratch);
#if BS_HAVE_SDL
  if (window) {
    window->Attach(engine);
    window->screenshotFolder = data + "/screenshots";
  }
#endif
  // The scratch save is nobody's business.
  SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
  Options game = options;
  game.level = 0;
  game.autoplay = false;
  SetUpGame(engine, game);
  // Nor is a scratch save that could not be written: the player's own files are all that is told.
  engine.services.onWriteFailed = [shown = engine.services.onWriteFailed](std::string_view what, std::string_view why) {
    if (what != "save") shown(what, why);
  };
  engine::ReplayPlayer player(engine, replay);
  player.Begin();
  if (!game::BeginReplayedBattle(engine, replay, why)) {
    std::fprintf(stderr, "bubble-siege: replay %s refused: %s\n", options.replay.c_str(), why.c_str());
    return 1;
  }
  const std::uint64_t limit = options.frames.value_or(UINT64_MAX);
  const StatsReport stats(engine, options.stats);
#if BS_HAVE_SDL
  if (window) {
    ReplayPacer pacer(player);
    window->frameRunner = [&pacer](engine::Engine& e, double) {
      QuitWhenAsked(e);
      if (!e.quitRequested) pacer.Tick(e);
    };
    window->Run(options.frames, options.screenshot);
    window->Detach();
  }
#endif
  if (!window)
    for (std::uint64_t i = 0; i < limit && !player.Finished() && (QuitWhenAsked(engine), !engine.quitRequested); ++i)
      player.Step();
  stats.Report();
  if (player.OutOfStep()) {
    std::fprintf(stderr, "bubble-siege: replay %s went out of step with this game after frame %zu\n",
                 options.replay.c_str(), player.FramesPlayed());
    return EndRun(1);
  }
  return EndRun(0);
}
}  // namespace

int RunGame(const Options& options) {
  platform::CatchQuitSignals();
  std::string error;
  const std::optional<GameFiles> files = FindGameFiles(ExecutableFolder(), error);
  if (!files) {
    std::fprintf(stderr, "bubble-siege: %s\n", error.c_str());
    return 1;
  }
  if (!options.replay.empty()) return RunReplay(options, *files);
  engine::Engine engine(options.seed);
  Window window;
  if (!OpenWindow(options, *files, window)) return 1;
  int status = 0;
  const std::string dataDirectory = ReadyDataFolder(options, status);
  if (dataDirectory.empty()) return status;
  if (!options.eventsFile.empty() && !game::Events().Open(options.eventsFile)) return 1;
  InstallServices(engine, options, dataDirectory);
#if BS_HAVE_SDL
  if (window) {
    window->Attach(engine);
    engine.asyncLoadSeconds = kWindowSceneLoadSeconds;
  }
#endif
  game::BattleRecorder recorder(engine, dataDirectory, options.seed);
  recorder.onFirstWin = [&engine](const engine::Replay& upToTheWin) { game::SendFirstWin(engine, upToTheWin); };
  if (window)
    ReplaysPage::launch = [dataDirectory](const std::string& path, std::string& why) {
      return LaunchReplayWindow(path, dataDirectory, why);
    };
  SetUpGame(engine, options);
  WritePendingSaveWhenThePageHides();
  engine::ScriptedInput presses(options.presses);
  presses.warn = [](const std::string& what) { std::fprintf(stderr, "bubble-siege: warning: %s\n", what.c_str()); };
  if (!options.presses.empty()) presses.Install(engine);
  engine.LoadScene(game::kFirstScene);
  if (game::devOptions.level > 0) game::StartLevelDirectly(engine, game::devOptions.level);
  const StatsReport stats(engine, options.stats);
  if (options.allPairs) engine.physics().SetLayerFilter(false);
#if BS_HAVE_SDL
  if (window) {
    window->frameRunner = [](engine::Engine& e, double dt) {
      QuitWhenAsked(e);
      if (!e.quitRequested) e.Frame(dt);
    };
    window->Run(options.frames, options.screenshot);
    recorder.Finish();
    stats.Report();
    const int ended = EndRun(0);
    window->Detach();
    return ended;
  }
#endif
  const std::uint64_t frames = options.frames.value_or(UINT64_MAX);
  engine::HeadlessDriver::Run(engine, frames, [](engine::Engine& e, std::uint64_t) { QuitWhenAsked(e); });
  stats.Report();
  return EndRun(0);
}

}  // namespace app
